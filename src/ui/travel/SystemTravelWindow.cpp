#include "ui/travel/SystemTravelWindow.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/DecimalStepper.h"
#include "ui/app/ElidedText.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WrappingText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travel/CustomThrustRow.h"
#include "ui/travel/TransitSection.h"
#include "ui/travel/TravelTimeGrid.h"
#include "ui/travel/TravelTimeSound.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

const char* const kHelp =
    "Constant-thrust \u201Cflip and burn\u201D at the given acceleration (t = 2\u221A(D\u2215a), with 1 G = "
    "9.81 m/s\u00B2). Jump points clear the body\u2019s own 100 diameters and every star\u2019s 100 D shadow "
    "\u2014 the ship burns outward and the governing star is named. Interplanetary distances use closest "
    "approach between the two bodies; for bodies orbiting different stars the stars\u2019 separation comes "
    "from the companion\u2019s orbit. Satellites use their planet\u2019s orbit.";

}  // namespace

SystemTravelWindow::SystemTravelWindow(std::shared_ptr<VelmariUniverse> universe, Gamemastering& campaigns,
                                       std::optional<GalacticCoordinates> coordinates, QWidget* parent)
    : QWidget(parent),
      confirmationSound(playTravelTimeSound),
      universe_(std::move(universe)),
      campaigns_(campaigns),
      travel_(std::make_unique<SystemTravel>(*universe_, campaigns_, coordinates)),
      stack_(new QStackedLayout(this)),
      notFound_(new ContentUnavailableView(tr("System Not Found"), "questionmark.circle", QString(), this)),
      scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("systemTravel"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setMinimumSize(520, 420);
    stack_->addWidget(notFound_);
    stack_->addWidget(scroll_);
    buildContent();

    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (travel_->universeChanged(change) == SystemTravel::Redraw::everything)
            showSystem();
    });
    // The subtitle and the cells follow the selected campaign and its date.
    connectSignal(this, campaigns_.changed, [this](const CampaignChange& change) {
        if (change.selection || change.loaded || change.touchesField(CampaignField::date) ||
            change.touchesField(CampaignField::code))
            showCampaign();
    });
    showSystem();
}

SystemTravelWindow::~SystemTravelWindow() = default;

void SystemTravelWindow::buildContent() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    name_ = new ElidedText(content);  // a long name elides, whole in its tool tip
    name_->setObjectName(QStringLiteral("systemName"));
    name_->setFont(textStyle::title(1.3));
    subtitle_ = plainLabel(QString(), content);
    subtitle_->setObjectName(QStringLiteral("subtitle"));
    subtitle_->setFont(textStyle::mono(textStyle::caption()));
    textStyle::makeSecondary(subtitle_);
    header->addWidget(name_);
    header->addWidget(subtitle_);
    column->addLayout(header);

    thrust_ = new CustomThrustRow(travel_->transit().customThrust(), content);
    connect(thrust_, &CustomThrustRow::thrustEdited, this, [this](double thrust) {
        travel_->transit().setCustomThrust(thrust);
        showJumpPoints();
        transit_->showResults();
    });
    column->addWidget(thrust_);
    column->addWidget(divider(content));

    auto* jumps = new QVBoxLayout;
    jumps->setSpacing(12);
    auto* jumpHeadline = plainLabel(tr("Jump Points (100 D)"), content);
    jumpHeadline->setFont(textStyle::bold(font()));
    jumps->addWidget(jumpHeadline);
    noSurface_ = plainLabel(tr("No body in this system has a surface to depart from."), content);
    noSurface_->setFont(textStyle::callout());
    noSurface_->setWordWrap(true);
    textStyle::makeSecondary(noSurface_);
    jumps->addWidget(noSurface_);
    jumpGroups_ = new QWidget(content);
    jumpColumn_ = new QVBoxLayout(jumpGroups_);
    jumpColumn_->setContentsMargins(0, 0, 0, 0);
    jumpColumn_->setSpacing(12);
    jumps->addWidget(jumpGroups_);
    column->addLayout(jumps);
    column->addWidget(divider(content));

    transit_ = new TransitSection(travel_->transit(), content);
    connect(transit_, &TransitSection::timePressed, this, &SystemTravelWindow::timePressed);
    column->addWidget(transit_);
    column->addWidget(divider(content));

    auto* help = new WrappingText(content);
    help->setText(QString::fromUtf8(kHelp));
    QFont small = textStyle::caption();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    help->setFont(small);
    help->setColor(textStyle::secondary(palette().color(QPalette::WindowText)));
    column->addWidget(help);
    column->addStretch(1);
    scroll_->setWidget(content);
}

bool SystemTravelWindow::showsSystem() const {
    return stack_->currentWidget() == scroll_;
}

QString SystemTravelWindow::systemName() const {
    return name_->text();
}

QString SystemTravelWindow::subtitle() const {
    return subtitle_->text();
}

bool SystemTravelWindow::showsNoSurface() const {
    return !noSurface_->isHidden();
}

QStringList SystemTravelWindow::jumpHeadings() const {
    QStringList headings;
    for (QLabel* heading : jumpHeadings_)
        headings << (heading ? heading->text() : QString());
    return headings;
}

void SystemTravelWindow::showSystem() {
    if (!travel_->hex()) {
        stack_->setCurrentWidget(notFound_);
        return;
    }
    travel_->transit().chooseDefaultBodies();
    name_->setText(toQString(travel_->systemName()));
    subtitle_->setText(toQString(travel_->subtitle()));
    rebuildJumpGroups(travel_->jumpGroups());
    transit_->showSystem();
    stack_->setCurrentWidget(scroll_);
}

void SystemTravelWindow::showJumpPoints() {
    const std::vector<JumpPointGroup> groups = travel_->jumpGroups();
    if (groups.size() != jumpGrids_.size())
        return rebuildJumpGroups(groups);
    // Same groups: each grid replaces its texts in place (or its cells, when its rows changed).
    for (std::size_t i = 0; i < groups.size(); ++i)
        jumpGrids_[i]->setTable(groups[i].table);
    orderJumpCells();
}

void SystemTravelWindow::orderJumpCells() {
    // Cells made after the transit section's controls would come last on Tab: put them where
    // they are shown, after the thrust and before the pickers.
    QWidget* previous = thrust_->stepper();
    for (TravelTimeGrid* grid : jumpGrids_)
        for (int r = 0; grid->cell(r, 0); ++r)
            for (int c = 0; QToolButton* cell = grid->cell(r, c); ++c) {
                setTabOrder(previous, cell);
                previous = cell;
            }
}

void SystemTravelWindow::rebuildJumpGroups(const std::vector<JumpPointGroup>& groups) {
    while (QLayoutItem* item = jumpColumn_->takeAt(0)) {
        if (QWidget* widget = item->widget())
            delete widget;
        delete item;
    }
    jumpHeadings_.clear();
    jumpGrids_.clear();
    noSurface_->setVisible(!travel_->hasBodiesWithDiameter());
    QFont headingFont = textStyle::callout();
    headingFont.setBold(true);
    for (const JumpPointGroup& group : groups) {
        auto* box = new QWidget(jumpGroups_);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        QLabel* heading = nullptr;
        if (!group.heading.empty()) {
            heading = plainLabel(toQString(group.heading), box);
            heading->setFont(headingFont);
            textStyle::makeSecondary(heading);
            column->addWidget(heading);
            column->addWidget(divider(box));
        }
        auto* grid = new TravelTimeGrid(box);
        grid->setTable(group.table);
        connect(grid, &TravelTimeGrid::timePressed, this, &SystemTravelWindow::timePressed);
        column->addWidget(grid, 0, Qt::AlignLeft);
        jumpColumn_->addWidget(box);
        jumpHeadings_.push_back(heading);
        jumpGrids_.push_back(grid);
    }
    jumpGroups_->setVisible(!groups.empty());
    orderJumpCells();
}

void SystemTravelWindow::showCampaign() {
    if (!travel_->hex())
        return;
    subtitle_->setText(toQString(travel_->subtitle()));
    showJumpPoints();
    transit_->showResults();
}

void SystemTravelWindow::timePressed(double seconds) {
    if (travel_->addTravelTime(seconds) && confirmationSound)
        confirmationSound();
}

void SystemTravelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again: empty selections are filled, made ones stay.
    if (!travel_->hex())
        return;
    travel_->transit().chooseDefaultBodies();
    transit_->showSelections();
    transit_->showResults();
}

}  // namespace orv
