/*
 * Stacks a custom thrust row, the jump point tables and the transit section, all fed by one
 * SystemTravel. A universe change that asks for a full redraw goes to showSystem, which rebuilds
 * the jump groups and refills the pickers. Thrust and campaign changes take the lighter path
 * through showJumpPoints and showResults, which keeps the widgets where it can. Times pressed in
 * either part end in addTravelTime. jumpHeadings_ and jumpGrids_ run in parallel, one entry per
 * group.
 */
#include "ui/travel/SystemTravelWindow.h"

#include "ui/app/DecimalStepper.h"
#include "ui/app/QtText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travel/CustomThrustRow.h"
#include "ui/travel/TransitSection.h"
#include "ui/travel/TravelTimeGrid.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// Plain text format keeps a body or star name that looks like markup from being rendered as rich
// text.
QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// An example of the formula: for D = 981,000,000 m at 1 G, D∕a is 100,000,000 and t is 2 × 10,000
// = 20,000 s, about five and a half hours. The escapes are read back with fromUtf8 in the
// constructor.
const char* const kHelp =
    "Constant-thrust \u201Cflip and burn\u201D at the given acceleration (t = 2\u221A(D\u2215a), with 1 G = "
    "9.81 m/s\u00B2). Jump points clear the body\u2019s own 100 diameters and every star\u2019s 100 D shadow "
    "\u2014 the ship burns outward and the governing star is named. Interplanetary distances use closest "
    "approach between the two bodies; for bodies orbiting different stars the stars\u2019 separation comes "
    "from the companion\u2019s orbit. Satellites use their planet\u2019s orbit.";

}  // namespace

// The universe is moved into the base class, so travel_ is built from the inherited universe_.
// travel_ must also be declared before thrust_, whose first value comes from it.
SystemTravelWindow::SystemTravelWindow(std::shared_ptr<VelmariUniverse> universe, Gamemastering& campaigns,
                                       std::optional<GalacticCoordinates> coordinates, QWidget* parent)
    : TravelWindowFrame(std::move(universe), campaigns, 420, parent),
      travel_(std::make_unique<SystemTravel>(*universe_, campaigns_, coordinates)),
      thrust_(new CustomThrustRow(travel_->transit().customThrust(), content())) {
    setObjectName(QStringLiteral("systemTravel"));
    column()->addWidget(thrust_);
    column()->addWidget(divider(content()));
    buildJumpSection();
    column()->addWidget(divider(content()));
    transit_ = new TransitSection(travel_->transit(), content());
    column()->addWidget(transit_);
    finishContent(QString::fromUtf8(kHelp));

    // The new thrust has to be stored before the two redraws, since both the jump tables and the
    // transit results are computed from the travel object.
    connect(thrust_, &CustomThrustRow::thrustEdited, this, [this](double thrust) {
        travel_->transit().setCustomThrust(thrust);
        showJumpPoints();
        transit_->showResults();
    });
    connect(transit_, &TransitSection::timePressed, this,
            [this](double seconds) { confirmIf(travel_->addTravelTime(seconds)); });
    follow(
        [this](const UniverseChange& change) {
            if (travel_->universeChanged(change) == SystemTravel::Redraw::everything)
                showSystem();
        },
        [this] { showCampaign(); });
    // Comes last because showSystem needs the jump widgets and transit_ to exist.
    showSystem();
}

SystemTravelWindow::~SystemTravelWindow() = default;

void SystemTravelWindow::buildJumpSection() {
    auto* jumps = new QVBoxLayout;
    jumps->setSpacing(12);
    auto* headline = plainLabel(tr("Jump Points (100 D)"), content());
    headline->setFont(textStyle::bold(font()));
    jumps->addWidget(headline);
    noSurface_ = plainLabel(tr("No body in this system has a surface to depart from."), content());
    noSurface_->setFont(textStyle::callout());
    noSurface_->setWordWrap(true);
    textStyle::makeSecondary(noSurface_);
    jumps->addWidget(noSurface_);
    jumpGroups_ = new QWidget(content());
    jumpColumn_ = new QVBoxLayout(jumpGroups_);
    jumpColumn_->setContentsMargins(0, 0, 0, 0);
    jumpColumn_->setSpacing(12);
    jumps->addWidget(jumpGroups_);
    column()->addLayout(jumps);
}

// Asks for isHidden rather than isVisible, which would also be false while the window itself is
// not on screen.
bool SystemTravelWindow::showsNoSurface() const {
    return !noSurface_->isHidden();
}

// A group without a heading yields an empty string, so index i here still matches jumpGrids_[i].
QStringList SystemTravelWindow::jumpHeadings() const {
    QStringList headings;
    for (QLabel* heading : jumpHeadings_)
        headings << (heading ? heading->text() : QString());
    return headings;
}

void SystemTravelWindow::showSystem() {
    if (!travel_->hex())
        return showNotFound();
    // The default bodies are chosen before transit_->showSystem, which reads the choices to set
    // its pickers and results.
    travel_->transit().chooseDefaultBodies();
    rebuildJumpGroups(travel_->jumpGroups());
    transit_->showSystem();
    showHeader(travel_->systemName(), travel_->subtitle());
}

// Updating in place touches the tables but not the headings, so it suits changes that leave the
// stars alone, such as thrust or campaign. With two groups and two grids the cells stay; with
// three groups against two grids everything is rebuilt.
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
    // The loops find their end by the null that cell returns outside the table. The chain runs row
    // by row: stepper, (0,0), (0,1) and on to the row's last cell, then (1,0), and from one grid
    // into the next.
    for (TravelTimeGrid* grid : jumpGrids_)
        for (int r = 0; grid->cell(r, 0); ++r)
            for (int c = 0; QToolButton* cell = grid->cell(r, c); ++c) {
                setTabOrder(previous, cell);
                previous = cell;
            }
}

void SystemTravelWindow::rebuildJumpGroups(const std::vector<JumpPointGroup>& groups) {
    while (QLayoutItem* item = jumpColumn_->takeAt(0)) {
        // takeAt hands over the layout item but not its widget, so both are deleted. Deleting the
        // box takes its heading, divider and grid along, which leaves the pointers in the two
        // vectors dangling until they are cleared below.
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
        connect(grid, &TravelTimeGrid::timePressed, this,
                [this](double seconds) { confirmIf(travel_->addTravelTime(seconds)); });
        column->addWidget(grid, 0, Qt::AlignLeft);
        jumpColumn_->addWidget(box);
        // Pushed even when null, to keep the headings in step with the grids.
        jumpHeadings_.push_back(heading);
        jumpGrids_.push_back(grid);
    }
    // A hidden container takes no room in the layout, so no gap is left when there are no groups.
    jumpGroups_->setVisible(!groups.empty());
    orderJumpCells();
}

// The cells are refreshed as well as the subtitle, because a campaign change can alter whether a
// time may be added.
void SystemTravelWindow::showCampaign() {
    if (!travel_->hex())
        return;
    showSubtitle(travel_->subtitle());
    showJumpPoints();
    transit_->showResults();
}

void SystemTravelWindow::showEvent(QShowEvent* event) {
    TravelWindowFrame::showEvent(event);
    // Shown again: empty selections are filled, made ones stay.
    if (!travel_->hex())
        return;
    // Filling the choices comes first, then the pickers, then the results, as each step reads what
    // the one before has set.
    travel_->transit().chooseDefaultBodies();
    transit_->showSelections();
    transit_->showResults();
}

}  // namespace orv
