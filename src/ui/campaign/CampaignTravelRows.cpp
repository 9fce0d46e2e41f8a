/*
 * Builds the jump, refuel, tank and upkeep rows plus the power plant gauge, and hands them to the
 * travel block. Control runs one way: a press or an edit calls the actions object or the session,
 * and the widgets are redrawn by refresh when the session or the campaigns report a change.
 * Refresh reads everything anew from the ship, the manifest and the session, so no handler updates
 * a label itself. The refreshing_ flag separates values written by refresh from values entered by
 * the user.
 */
#include "ui/campaign/CampaignTravelRows.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/JumpFuel.h"
#include "core/campaign/screen/JumpSequence.h"
#include "core/campaign/screen/PowerPlantFuel.h"
#include "core/campaign/screen/TravelBlock.h"
#include "ui/app/IconToolButton.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/campaign/CampaignControlsPanel.h"
#include "ui/campaign/CampaignView.h"
#include "ui/campaign/FuelBoxView.h"
#include "ui/campaign/MonthsOwedBadge.h"
#include "ui/campaign/SegmentedGauge.h"
#include "ui/campaign/TravelBlockView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace orv {
namespace {

using Tank = ShipManifest::AuxiliaryTank;

// Rows and nested boxes get no margins of their own, so boxes within a row line up with the
// controls beside them.
QHBoxLayout* rowLayout(QWidget* row, int spacing = 6) {
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// An empty help text leaves the button without a tooltip; refresh can still set one later, as it
// does for Jettison.
QPushButton* iconButton(std::string_view symbol, const QString& text, std::string_view help, QWidget* parent) {
    auto* button = new QPushButton(Icons::icon(symbol), text, parent);
    if (!help.empty())
        button->setToolTip(toQString(help));
    return button;
}

QColor accent(const QWidget* widget) { return widget->palette().color(QPalette::Highlight); }

// The return after the switch covers a value outside the listed colours, which C++ allows an enum
// to hold.
QColor gaugeColour(GaugeColour colour) {
    switch (colour) {
    case GaugeColour::red: return Theme::red();
    case GaugeColour::orange: return Theme::orange();
    case GaugeColour::green: return QColor(52, 168, 83);
    }
    return Theme::red();
}

// Tank values serve directly as positions in tanks_ and levels_, so a new kind needs room in both
// arrays.
std::size_t index(Tank kind) { return static_cast<std::size_t>(kind); }

// A press that disables its own button (a full tank, a finished jump) leaves the keyboard in the
// button's row: Qt would hand it to the next button, which the next Space would press, and that
// may be a payment.
void enable(QWidget* button, bool enabled) {
    // The focus has to move before setEnabled, because Qt passes it on by itself as soon as the
    // focused widget is disabled.
    if (!enabled && button->hasFocus())
        button->parentWidget()->setFocus(Qt::OtherFocusReason);
    button->setEnabled(enabled);
}

}  // namespace

// All rows and the power plant are built before the signals are connected and refresh first runs,
// since refresh uses the widgets without null checks. The block is this object's parent and so
// deletes it; the session is held by reference and must outlive it.
CampaignTravelRows::CampaignTravelRows(CampaignScreenSession& session, TravelBlockView& block)
    : QObject(&block), session_(session), block_(block), actions_(session) {
    block_.setRow(TravelBlockRow::jump, buildJumpRow());
    block_.setRow(TravelBlockRow::jumpRoll, buildJumpRollRow());
    block_.setRow(TravelBlockRow::refuel, buildRefuelRow());
    block_.setRow(TravelBlockRow::dropTank, buildTankRow(Tank::dropTank));
    block_.setRow(TravelBlockRow::collapsibleTank, buildTankRow(Tank::collapsibleTank));
    block_.setRow(TravelBlockRow::container, buildTankRow(Tank::container));
    block_.setRow(TravelBlockRow::upkeep, buildUpkeepRow());
    buildPowerPlant();
    sessionConnection_ = session_.changed.connect([this](const CampaignScreenChange&) { refresh(); });
    // The manifest and credits change from other screens too (the trade screen's fuel).
    campaignsConnection_ = session_.campaigns().changed.connect([this](const CampaignChange&) { refresh(); });
    refresh();
}

// Both handlers capture this, so they are cut off here before the object goes and a later change
// can no longer reach it.
CampaignTravelRows::~CampaignTravelRows() {
    sessionConnection_.disconnect();
    campaignsConnection_.disconnect();
}

// Lays out both the version with a ship and the one without; refresh then shows either the fuel
// line or the warning, and hides the distance box during a jump. Texts that depend on the state,
// such as Depart or Arrive, are left empty until then.
QWidget* CampaignTravelRows::buildJumpRow() {
    auto* row = new QWidget;
    QHBoxLayout* layout = rowLayout(row);
    hundredD_ = iconButton("arrow.left.arrow.right.square", QString(), kHundredDiameterHelp, row);
    connect(hundredD_, &QPushButton::clicked, this, [this] { actions_.advanceHundredDiameterTime(); });
    layout->addWidget(hundredD_);

    distanceBox_ = new QWidget(row);
    QHBoxLayout* distance = rowLayout(distanceBox_);
    distance->addWidget(new QLabel(QStringLiteral("Jump"), distanceBox_));
    distance_ = new QSpinBox(distanceBox_);
    distance_->setSuffix(QStringLiteral(" PC"));
    distance_->setAccessibleName(QStringLiteral("Jump distance"));
    distanceBox_->setToolTip(toQString(jumpDistanceHelp()));
    // A spin box emits valueChanged for setValue and for a narrowed range as well, so without this
    // test a refresh would write its own values into the session as if they were typed.
    connect(distance_, &QSpinBox::valueChanged, this, [this](int parsecs) {
        if (!refreshing_)
            session_.setJumpDistance(parsecs);
    });
    distance->addWidget(distance_);
    layout->addWidget(distanceBox_);

    depart_ = new QPushButton(row);
    // One button serves both ends of the jump; the actions object decides which applies, while
    // refresh only changes its text and tooltip.
    connect(depart_, &QPushButton::clicked, this, [this] { actions_.departOrArrive(); });
    layout->addWidget(depart_);

    noShip_ = new QLabel(toQString(kNoShipFuelText), row);
    QPalette orange = noShip_->palette();
    orange.setColor(QPalette::WindowText, Theme::orange());
    noShip_->setPalette(orange);
    // A narrow travel column wraps the warning rather than cutting it off.
    noShip_->setWordWrap(true);
    // Wrapping lets a label shrink a great deal, so the minimum width keeps the opening words of
    // the warning together on one line.
    noShip_->setMinimumWidth(noShip_->fontMetrics().horizontalAdvance(QStringLiteral("No ship selected \u2014")));
    layout->addWidget(noShip_, 1);

    fuelLine_ = new QWidget(row);
    QHBoxLayout* fuel = rowLayout(fuelLine_, 4);
    fuel->setContentsMargins(6, 0, 0, 0);
    // Burns jump fuel without departing; its tooltip names the current distance and is therefore
    // set in refresh.
    burn_ = iconToolButton("j.square", QString(), fuelLine_);
    connect(burn_, &QToolButton::clicked, this, [this] { actions_.burnJumpFuelWithoutDeparting(); });
    fuel->addWidget(burn_);
    jumps_ = new SegmentedGauge(fuelLine_);
    fuel->addWidget(jumps_);
    fuel->addSpacing(10);
    fuelBox_ = new FuelBoxView(fuelLine_);
    fuel->addWidget(fuelBox_);
    layout->addWidget(fuelLine_);
    layout->addStretch(0);  // an expanding space of no stretch: the warning, when shown, takes the width first
    return row;
}

// The roll can be typed or rolled. Typing stores it in the session, while Roll goes through the
// actions object and shows up here at the next refresh. Adding the jump time is a separate press.
QWidget* CampaignTravelRows::buildJumpRollRow() {
    auto* row = new QWidget;
    QHBoxLayout* layout = rowLayout(row);
    layout->addWidget(new QLabel(QStringLiteral("Jump Roll (6D)"), row));
    roll_ = new QSpinBox(row);
    roll_->setRange(static_cast<int>(kJumpRollMin), static_cast<int>(kJumpRollMax));
    roll_->setAccessibleName(QStringLiteral("6D"));
    roll_->setAlignment(Qt::AlignCenter);
    // The clamp repeats the limits of the spin box's own range, so the session gets a value within
    // them even if the two were to drift apart.
    connect(roll_, &QSpinBox::valueChanged, this, [this](int roll) {
        if (!refreshing_)
            session_.setJumpRoll(clampJumpRoll(roll));
    });
    layout->addWidget(roll_);
    rollButton_ = new QPushButton(QStringLiteral("Roll"), row);
    connect(rollButton_, &QPushButton::clicked, this, [this] { actions_.rollJumpDuration(); });
    layout->addWidget(rollButton_);
    logNote_ = new QCheckBox(QStringLiteral("Log note"), row);
    // setChecked emits toggled when the state changes, so the checkbox needs the same guard as the
    // spin boxes.
    connect(logNote_, &QCheckBox::toggled, this, [this](bool logs) {
        if (!refreshing_)
            session_.setJumpTimeLogsNote(logs);
    });
    layout->addWidget(logNote_);
    addJumpTime_ = new QPushButton(row);
    connect(addJumpTime_, &QPushButton::clicked, this, [this] { actions_.addJumpTime(); });
    layout->addWidget(addJumpTime_);
    layout->addStretch(1);
    return row;
}

// The order in refuel_ is refined, unrefined, scoop, process, and refresh enables the buttons by
// these positions; changing one side means changing the other.
QWidget* CampaignTravelRows::buildRefuelRow() {
    auto* row = new QWidget;
    QHBoxLayout* layout = rowLayout(row);
    refuel_[0] = iconButton("fuelpump", QStringLiteral("Refined"), kRefinedHelp, row);
    refuel_[1] = iconButton("fuelpump.and.filter", QStringLiteral("Unrefined"), kUnrefinedHelp, row);
    refuel_[2] = iconButton("circle.dotted.circle", QStringLiteral("Scoop"), kScoopHelp, row);
    refuel_[3] = iconButton("fuel.filter.water", QStringLiteral("Process Fuel"), kProcessHelp, row);
    connect(refuel_[0], &QPushButton::clicked, this, [this] { actions_.refuelMainTanks(FuelPurchase::refined); });
    connect(refuel_[1], &QPushButton::clicked, this, [this] { actions_.refuelMainTanks(FuelPurchase::unrefined); });
    connect(refuel_[2], &QPushButton::clicked, this, [this] { actions_.refuelMainTanks(FuelPurchase::scooped); });
    connect(refuel_[3], &QPushButton::clicked, this, [this] { actions_.processFuel(); });
    for (QPushButton* button : refuel_)
        layout->addWidget(button);
    layout->addStretch(1);
    return row;
}

// Called once per tank kind, with kind copied into each handler. The first three buttons are alike
// for all kinds; the fourth is Jettison for a drop tank and a transfer to the main tanks for the
// others. Position 3 is what refresh addresses as the last button, so it must stay there.
QWidget* CampaignTravelRows::buildTankRow(Tank kind) {
    auto* row = new QWidget;
    QHBoxLayout* layout = rowLayout(row);
    // A reference, not a copy: the assignments below fill the member array that refresh and
    // tankButtons read.
    auto& buttons = tanks_[index(kind)];
    buttons[0] = iconButton("fuelpump", QStringLiteral("Refined"), {}, row);
    buttons[1] = iconButton("fuelpump.and.filter", QStringLiteral("Unrefined"), {}, row);
    buttons[2] = iconButton("circle.dotted.circle", QStringLiteral("Scoop"), {}, row);
    connect(buttons[0], &QPushButton::clicked, this,
            [this, kind] { actions_.refuelAuxiliaryTank(kind, FuelPurchase::refined); });
    connect(buttons[1], &QPushButton::clicked, this,
            [this, kind] { actions_.refuelAuxiliaryTank(kind, FuelPurchase::unrefined); });
    connect(buttons[2], &QPushButton::clicked, this,
            [this, kind] { actions_.refuelAuxiliaryTank(kind, FuelPurchase::scooped); });
    if (kind == Tank::dropTank) {
        // Created without help, because the jettison text depends on the ship and is set in
        // refresh.
        buttons[3] = iconButton("xmark.bin", QStringLiteral("Jettison"), {}, row);
        connect(buttons[3], &QPushButton::clicked, this, [this] { actions_.jettisonDropTank(); });
    } else {
        buttons[3] = iconButton("arrow.right.circle", QStringLiteral("Transfer to Main"), kTransferHelp, row);
        connect(buttons[3], &QPushButton::clicked, this, [this, kind] { actions_.transferTankFuelToMain(kind); });
    }
    for (QPushButton* button : buttons)
        layout->addWidget(button);
    // The level takes the row's spare width, which keeps the buttons packed to the left.
    levels_[index(kind)] = new QLabel(row);
    layout->addWidget(levels_[index(kind)], 1);
    return row;
}

QWidget* CampaignTravelRows::buildUpkeepRow() {
    auto* row = new QWidget;
    QHBoxLayout* layout = rowLayout(row);
    // Takes the member pointers by reference so that one body can create both pairs. The click
    // handler copies kind, as it runs long after this function has returned; pair itself is used
    // only here, so it may capture by reference.
    const auto pair = [&](Upkeep kind, QPushButton*& button, MonthsOwedBadge*& badge) {
        auto* box = new QWidget(row);
        QHBoxLayout* inner = rowLayout(box, 4);
        button = iconButton(upkeepButtonIcon(kind), QString(), upkeepButtonHelp(kind), box);
        connect(button, &QPushButton::clicked, this, [this, kind] { actions_.pay(kind); });
        badge = new MonthsOwedBadge(box);
        inner->addWidget(button);
        inner->addWidget(badge);
        layout->addWidget(box);
    };
    pair(Upkeep::maintenance, maintenance_, maintenanceBadge_);
    pair(Upkeep::lifeSupport, lifeSupport_, lifeSupportBadge_);
    layout->addStretch(1);
    return row;
}

// Unlike the rows, this goes into a slot the block already has, and it is appended to the slot's
// layout, which must therefore exist.
void CampaignTravelRows::buildPowerPlant() {
    QWidget* slot = block_.powerPlantSlot();
    auto* box = new QWidget(slot);
    QHBoxLayout* layout = rowLayout(box, 4);
    auto* bolt = new QLabel(box);
    // The icon is drawn once in the highlight colour of this moment; refresh does not redraw it.
    bolt->setPixmap(Icons::icon("bolt.ring.closed", accent(box)).pixmap(16, 16));
    layout->addWidget(bolt);
    week_ = iconToolButton("w.square", QStringLiteral("Burn a week of power plant fuel"), box);
    connect(week_, &QToolButton::clicked, this, [this] { actions_.burnPowerPlantWeek(); });
    layout->addWidget(week_);
    weeks_ = new SegmentedGauge(box);
    layout->addWidget(weeks_);
    slot->layout()->addWidget(box);
}

const std::array<QPushButton*, 4>& CampaignTravelRows::tankButtons(Tank kind) const { return tanks_[index(kind)]; }

QLabel* CampaignTravelRows::tankLevel(Tank kind) const { return levels_[index(kind)]; }

// Brings every widget in line with the current state, from top to bottom, after any change. It
// must run to its end, because refreshing_ is cleared on the last line: an early return would
// leave the flag set, and edits to the distance, the roll or the note checkbox would no longer
// reach the session.
void CampaignTravelRows::refresh() {
    refreshing_ = true;
    const ShipDesign* ship = actions_.ship();
    const ShipManifest& manifest = actions_.manifest();
    const TravelState state = actions_.travelState();
    const bool jumping = state == TravelState::hyperspace;
    const std::int64_t parsecs = session_.jumpDistance();

    // With no time to add, at zero seconds, the button is disabled but keeps its label.
    const double seconds = actions_.hundredDiameterSeconds();
    hundredD_->setText(toQString(hundredDiameterLabel(seconds)));
    enable(hundredD_, seconds > 0);
    distanceBox_->setVisible(!jumping);
    // The upper limit is the drive rating held between 1 and 99: a rating of 4 allows 1 to 4, a
    // rating of 0 or no ship allows only 1. The range comes before the value, since setValue would
    // otherwise be cut to the previous ship's limits.
    distance_->setRange(1, static_cast<int>(std::max<std::int64_t>(1, ship ? std::min<std::int64_t>(ship->jumpDriveRating, 99) : 1)));
    distance_->setValue(static_cast<int>(parsecs));
    depart_->setText(jumping ? QStringLiteral("Arrive") : QStringLiteral("Depart"));
    depart_->setToolTip(toQString(jumping ? kArriveHelp : kDepartHelp));
    noShip_->setVisible(ship == nullptr);
    fuelLine_->setVisible(ship != nullptr);
    // Without a ship these widgets keep their last contents, which do not show because the whole
    // line is hidden.
    if (ship) {
        burn_->setToolTip(toQString(burnButtonHelp(parsecs)));
        const JumpsGauge gauge = orv::jumpsGauge(manifest, ship, parsecs);
        // A warning turns the gauge red; otherwise it takes the palette's highlight colour.
        jumps_->set(gauge.warning ? Theme::red() : accent(jumps_), gauge.fill, gauge.segments);
        jumps_->setToolTip(toQString(gauge.help));
        fuelBox_->set(orv::fuelBox(manifest, ship));
    }

    roll_->setValue(static_cast<int>(clampJumpRoll(session_.jumpRoll())));
    logNote_->setChecked(session_.jumpTimeLogsNote());
    // The label and the enabling use the session's roll unclamped, so a roll of 0 leaves the
    // button disabled even though the spin box shows a value within its range.
    addJumpTime_->setText(toQString(addJumpTimeLabel(session_.jumpRoll())));
    enable(addJumpTime_, session_.jumpRoll() >= 1);

    const RefuelButtons refuel = actions_.refuelButtons();
    enable(refuel_[0], refuel.refined);
    enable(refuel_[1], refuel.unrefined);
    enable(refuel_[2], refuel.scoop);
    enable(refuel_[3], refuel.process);

    // Gathered for all three kinds first and handed to the block in one call after the buttons and
    // levels are up to date.
    AuxiliaryTankCapacities capacities;
    capacities.dropTank = auxiliaryTankCapacity(ship, manifest, Tank::dropTank);
    capacities.collapsibleTank = auxiliaryTankCapacity(ship, manifest, Tank::collapsibleTank);
    capacities.container = auxiliaryTankCapacity(ship, manifest, Tank::container);
    for (Tank kind : allAuxiliaryTanks()) {
        const TankButtons enabled = actions_.tankButtons(kind);
        auto& buttons = tanks_[index(kind)];
        enable(buttons[0], enabled.refined);
        enable(buttons[1], enabled.unrefined);
        enable(buttons[2], enabled.scoop);
        // The last flag stands for Jettison on the drop tank and for the transfer on the other
        // two.
        enable(buttons[3], enabled.last);
        levels_[index(kind)]->setText(toQString(auxiliaryTankLevelText(ship, manifest, kind)));
    }
    tanks_[index(Tank::dropTank)][3]->setToolTip(toQString(jettisonHelp(ship)));
    block_.setTankCapacities(capacities);

    // Label and enabling both come from the ship, while the badge counts the months owed through
    // the actions object.
    maintenance_->setText(toQString(upkeepButtonLabel(ship, Upkeep::maintenance)));
    enable(maintenance_, upkeepButtonEnabled(ship, Upkeep::maintenance));
    maintenanceBadge_->setCount(actions_.monthsOwed(Upkeep::maintenance));
    lifeSupport_->setText(toQString(upkeepButtonLabel(ship, Upkeep::lifeSupport)));
    enable(lifeSupport_, upkeepButtonEnabled(ship, Upkeep::lifeSupport));
    lifeSupportBadge_->setCount(actions_.monthsOwed(Upkeep::lifeSupport));

    // The parent is the box made in buildPowerPlant, so the bolt, the week button and the gauge
    // appear and vanish together.
    week_->parentWidget()->setVisible(ship != nullptr);
    // Computed even when the ship is null, so the gauge is set on each refresh whether or not its
    // box is visible.
    const PowerPlantGauge plant = orv::powerPlantGauge(manifest, ship);
    weeks_->set(gaugeColour(plant.colour), plant.fill, plant.segments);
    weeks_->setToolTip(toQString(plant.help));
    refreshing_ = false;
}

// The controls panel must already be somewhere below the view, as findChild searches the whole
// tree; if it or its travel block is absent, nothing is added.
void addCampaignTravelRows(CampaignView& view) {
    auto* panel = view.findChild<CampaignControlsPanel*>();
    if (panel == nullptr || panel->travelBlock() == nullptr)
        return;
    // The pointer is not kept because the constructor makes the travel block the parent, which
    // then deletes the object.
    new CampaignTravelRows(view.session(), *panel->travelBlock());
}

}  // namespace orv
