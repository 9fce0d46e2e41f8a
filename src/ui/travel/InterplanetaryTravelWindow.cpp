#include "ui/travel/InterplanetaryTravelWindow.h"

#include "core/campaign/Gamemastering.h"
#include "core/universe/VelmariUniverse.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/DecimalNumberField.h"
#include "ui/app/DecimalStepper.h"
#include "ui/app/ElidingComboBox.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WrappingText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travel/TravelTimeGrid.h"
#include "ui/travel/TravelTimeSound.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kBodyRole = Qt::UserRole + 1;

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

}  // namespace

InterplanetaryTravelWindow::InterplanetaryTravelWindow(std::shared_ptr<VelmariUniverse> universe,
                                                       Gamemastering& campaigns,
                                                       std::optional<InterplanetaryTravelTarget> target,
                                                       QWidget* parent)
    : QWidget(parent),
      confirmationSound(playTravelTimeSound),
      universe_(std::move(universe)),
      campaigns_(campaigns),
      travel_(std::make_unique<InterplanetaryTravel>(*universe_, campaigns_, std::move(target))),
      stack_(new QStackedLayout(this)),
      notFound_(new ContentUnavailableView(tr("System Not Found"), "questionmark.circle", QString(), this)),
      scroll_(new QScrollArea(this)) {
    setObjectName(QStringLiteral("interplanetaryTravel"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setMinimumSize(520, 320);
    stack_->addWidget(notFound_);
    stack_->addWidget(scroll_);
    buildContent();

    connectSignal(this, universe_->changed, [this](const UniverseChange& change) {
        if (travel_->universeChanged(change) == InterplanetaryTravel::Redraw::everything)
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

InterplanetaryTravelWindow::~InterplanetaryTravelWindow() = default;

void InterplanetaryTravelWindow::buildContent() {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    name_ = plainLabel(QString(), content);
    name_->setObjectName(QStringLiteral("systemName"));
    name_->setFont(textStyle::title(1.3));
    name_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    subtitle_ = plainLabel(QString(), content);
    subtitle_->setObjectName(QStringLiteral("subtitle"));
    subtitle_->setFont(textStyle::mono(textStyle::caption()));
    textStyle::makeSecondary(subtitle_);
    header->addWidget(name_);
    header->addWidget(subtitle_);
    column->addLayout(header);

    auto* thrust = new QHBoxLayout;
    thrust->setSpacing(8);
    auto* thrustLabel = plainLabel(tr("Custom thrust"), content);
    thrustLabel->setFont(textStyle::callout());
    thrustField_ = new DecimalNumberField(3, content);
    thrustField_->setObjectName(QStringLiteral("customThrust"));
    thrustField_->setPlaceholderText(tr("G"));
    thrustField_->setAccessibleName(tr("Custom thrust in G"));
    thrustField_->setFixedWidth(60);
    thrustField_->setFont(textStyle::callout());
    thrustField_->setValue(travel_->customThrust());
    thrustLabel->setBuddy(thrustField_);
    thrustStepper_ = new DecimalStepper(kCustomThrustSteps, content);
    thrustStepper_->setAccessibleName(tr("Custom thrust"));
    thrustStepper_->setValue(travel_->customThrust());
    auto* unit = plainLabel(tr("G"), content);
    unit->setFont(textStyle::callout());
    textStyle::makeSecondary(unit);
    thrust->addWidget(thrustLabel);
    thrust->addWidget(thrustField_);
    thrust->addWidget(thrustStepper_);
    thrust->addWidget(unit);
    thrust->addStretch(1);
    column->addLayout(thrust);
    connect(thrustField_, &DecimalNumberField::valueEdited, this, &InterplanetaryTravelWindow::thrustEdited);
    connect(thrustStepper_, &DecimalStepper::valueEdited, this, &InterplanetaryTravelWindow::thrustEdited);

    column->addWidget(divider(content));

    auto* results = new QVBoxLayout;
    results->setSpacing(8);
    auto* headline = plainLabel(tr("Interplanetary"), content);
    headline->setFont(textStyle::bold(font()));
    results->addWidget(headline);

    bodies_ = new QWidget(content);
    auto* bodies = new QVBoxLayout(bodies_);
    bodies->setContentsMargins(0, 0, 0, 0);
    bodies->setSpacing(8);
    auto* pickers = new QHBoxLayout;
    pickers->setSpacing(16);
    entries_ = new QStandardItemModel(this);
    from_ = new ElidingComboBox(18, bodies_);
    from_->setObjectName(QStringLiteral("from"));
    to_ = new ElidingComboBox(18, bodies_);
    to_->setObjectName(QStringLiteral("to"));
    from_->setModel(entries_);
    to_->setModel(entries_);
    for (auto [label, picker] : {std::pair{tr("From"), from_}, std::pair{tr("To"), to_}}) {
        auto* pair = new QHBoxLayout;
        pair->setSpacing(6);
        QLabel* text = plainLabel(label, bodies_);
        text->setBuddy(picker);
        pair->addWidget(text);
        picker->setMaximumWidth(420);  // a wide window does not stretch a name over its width
        pair->addWidget(picker, 1);
        pair->addStretch(0);  // takes what the picker does not
        pickers->addLayout(pair, 1);
    }
    connect(from_, &QComboBox::activated, this, [this] { chosen(from_, true); });
    connect(to_, &QComboBox::activated, this, [this] { chosen(to_, false); });
    bodies->addLayout(pickers);
    distance_ = new WrappingText(bodies_);  // long names wrap, never cut off
    distance_->setObjectName(QStringLiteral("distance"));
    bodies->addWidget(distance_);
    grid_ = new TravelTimeGrid(bodies_);
    connect(grid_, &TravelTimeGrid::timePressed, this, [this](double seconds) {
        if (travel_->addTravelTime(seconds) && confirmationSound)
            confirmationSound();
    });
    bodies->addWidget(grid_, 0, Qt::AlignLeft);
    results->addWidget(bodies_);

    tooFew_ = plainLabel(tr("At least two bodies are needed to compute a transit."), content);
    tooFew_->setFont(textStyle::callout());
    tooFew_->setWordWrap(true);
    textStyle::makeSecondary(tooFew_);
    results->addWidget(tooFew_);
    column->addLayout(results);

    column->addWidget(divider(content));
    auto* footnote = new WrappingText(content);
    footnote->setText(
        QStringLiteral("Constant-thrust \u201Cflip and burn\u201D at the given acceleration (t = 2\u221A(D\u2215a), "
                       "with 1 G = 9.81 m/s\u00B2). Interplanetary distances use closest approach between the two "
                       "bodies; for bodies orbiting different stars the stars\u2019 separation comes from the "
                       "companion\u2019s orbit. Satellites use their planet\u2019s orbit."));
    QFont small = textStyle::caption();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    footnote->setFont(small);
    footnote->setColor(textStyle::secondary(palette().color(QPalette::WindowText)));
    column->addWidget(footnote);
    column->addStretch(1);
    scroll_->setWidget(content);
}

bool InterplanetaryTravelWindow::showsSystem() const {
    return stack_->currentWidget() == scroll_;
}

QString InterplanetaryTravelWindow::systemName() const {
    return name_->text();
}
QString InterplanetaryTravelWindow::subtitle() const {
    return subtitle_->text();
}
QString InterplanetaryTravelWindow::distanceLine() const {
    return distance_->text();
}
bool InterplanetaryTravelWindow::showsTooFewBodies() const {
    return !tooFew_->isHidden();
}

void InterplanetaryTravelWindow::showSystem() {
    if (!travel_->hex()) {
        stack_->setCurrentWidget(notFound_);
        return;
    }
    travel_->chooseDefaultBodies();
    name_->setText(toQString(travel_->systemName()));
    subtitle_->setText(toQString(travel_->subtitle()));
    const bool enough = travel_->hasEnoughBodies();
    bodies_->setVisible(enough);
    tooFew_->setVisible(!enough);
    fillPickers();
    showResults();
    stack_->setCurrentWidget(scroll_);
}

void InterplanetaryTravelWindow::fillPickers() {
    const QSignalBlocker blockFrom(from_);
    const QSignalBlocker blockTo(to_);
    entries_->clear();
    rowOfBody_.clear();
    if (!travel_->hasEnoughBodies())
        return;
    const std::vector<BodyPickerSection> sections = travel_->pickerSections();
    QFont headingFont = font();
    headingFont.setBold(true);
    const QColor secondary = textStyle::secondary(palette().color(QPalette::WindowText));
    for (const BodyPickerSection& section : sections) {
        if (!section.heading.empty()) {
            // A heading is passed over by the arrow keys and cannot be chosen.
            auto* heading = new QStandardItem(toQString(section.heading));
            heading->setFlags(Qt::NoItemFlags);
            heading->setFont(headingFont);
            heading->setForeground(secondary);
            entries_->appendRow(heading);
        }
        for (const BodyPickerEntry& entry : section.entries) {
            const QString id = toQString(entry.id.toString());
            auto* item = new QStandardItem(toQString(entry.text));
            item->setData(id, kBodyRole);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            rowOfBody_.insert(id, entries_->rowCount());
            entries_->appendRow(item);
        }
    }
    showSelections();
}

void InterplanetaryTravelWindow::showSelections() {
    const QSignalBlocker blockFrom(from_);
    const QSignalBlocker blockTo(to_);
    const auto rowOf = [this](const std::optional<Uuid>& id) {
        return id ? rowOfBody_.value(toQString(id->toString()), -1) : -1;
    };
    // A body that is not in this system (a world of another hex) shows as no choice.
    from_->setCurrentIndex(rowOf(travel_->fromID()));
    to_->setCurrentIndex(rowOf(travel_->toID()));
}

void InterplanetaryTravelWindow::showResults() {
    if (!travel_->hasEnoughBodies())
        return;
    const InterplanetaryTravel::Results results = travel_->results();
    distance_->setText(toQString(results.distanceLine));
    grid_->setTable(results.table);
}

void InterplanetaryTravelWindow::showCampaign() {
    if (!travel_->hex())
        return;
    subtitle_->setText(toQString(travel_->subtitle()));
    showResults();
}

void InterplanetaryTravelWindow::chosen(QComboBox* picker, bool from) {
    const std::optional<Uuid> id = Uuid::parse(picker->currentData(kBodyRole).toString().toStdString());
    if (!id)
        return;
    if (from)
        travel_->setFromID(id);
    else
        travel_->setToID(id);
    showResults();
}

void InterplanetaryTravelWindow::thrustEdited(double thrust) {
    travel_->setCustomThrust(thrust);
    thrustField_->setValue(thrust);
    thrustStepper_->setValue(thrust);
    showResults();
}

void InterplanetaryTravelWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again: empty selections are filled, made ones stay.
    if (!travel_->hex())
        return;
    travel_->chooseDefaultBodies();
    showSelections();
    showResults();
}

}  // namespace orv
