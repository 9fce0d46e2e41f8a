// The fuel, jump, refuelling, tank and upkeep rows of the campaign screen's travel block, by the
// keyboard: a jump with fuel from Regina, refuelling after it, the drop tank's row, and upkeep.

#include "core/campaign/screen/CampaignScreenFixture.h"
#include "core/model/Star.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/RandomSource.h"
#include "ui/app/AppContext.h"
#include "ui/campaign/CampaignControlsPanel.h"
#include "ui/campaign/CampaignTravelRows.h"
#include "ui/campaign/FuelBoxView.h"
#include "ui/campaign/MonthsOwedBadge.h"
#include "ui/campaign/SegmentedGauge.h"
#include "ui/campaign/TravelBlockView.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace orv::test {
namespace {

// Drives the travel rows of a campaign by key presses and compares the widgets with the stored
// campaign after each action. The fixture stores one campaign at a Regina built here, links a
// 200-ton ship to it, and then builds the panel and the rows on the same session. A key press goes
// through a row into the session, and the result is read back through selected() and the row's own
// text. The jump test is one chain of depart, jump time, arrive and refuel, so its steps can't be
// reordered. The upkeep test starts from the same set-up and moves the accrued month instead.
HexData regina() {
    HexData hex;
    hex.id = Uuid::random();
    hex.starSystem.name = "Regina";
    Star star;
    WorldData main;
    main.id = Uuid::random();
    main.name = "Regina";
    main.mainWorld = true;
    main.sunOrbit = Orbits::starOrbit3;
    main.uwp.size = 8;
    main.uwp.starport = Starport::typeA;
    star.worlds = {main};
    hex.starSystem.stars = {star};
    return hex;
}

// The context and the panel are members here, and the panel is declared after the context it
// refers to, so it would also be destroyed first.
struct TravelRows : CampaignScreenTest {
    AppContext context;
    std::unique_ptr<CampaignControlsPanel> panel;
    CampaignTravelRows* rows = nullptr;

    void SetUp() override {
        CampaignScreenTest::SetUp();
        context.manager = manager.get();
        Campaign c = campaign("A");
        c.hex = regina();
        c.orbit = Orbits::starOrbit3;
        c.commonCredits = 100'000;
        c.manifest.refinedFuelTons = 44;
        // Eight months behind the fixture's clock: 14,368 - 14,360 = 8, the count the upkeep test
        // expects first.
        c.maintenanceAccruedMonth = 14'360;
        useCampaigns({c});
        show();
        SavedShipDesign record;
        record.shipName = "Beowulf";
        record.design.tonnage = 200;
        record.design.hasJumpDrive = true;
        record.design.jumpDriveRating = 2;
        record.design.jumpsCarried = 1;
        record.design.manoeuvreDriveRating = 1;
        record.design.powerPlantType = PowerPlantType::fusionTL12;
        record.design.powerPlantTonnage = 40;
        record.design.powerPlantFuelWeeks = 4;
        record.design.highGuard.dropTankCapacityTons = 40;
        // The session is given the id from the record that save() returns. Ship and jump distance
        // are set before the panel is built, so the rows start from them.
        session->chooseShip(ships->save(record).id);
        session->setJumpDistance(2);
        panel = std::make_unique<CampaignControlsPanel>(context, *session);
        rows = new CampaignTravelRows(*session, *panel->travelBlock());
        panel->resize(1200, 800);
        panel->show();
        // Qt gives a widget keyboard focus only inside the active window, and press() and the
        // typed roll both set focus.
        QApplication::setActiveWindow(panel.get());
    }
    void TearDown() override {
        // The panel refers to the session and the context, so it goes before the base fixture is
        // torn down. The posted deferred deletions are then carried out at once, as no event loop
        // runs afterwards to do it.
        panel.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CampaignScreenTest::TearDown();
    }
    static void press(QWidget* widget) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Space);
    }
};

TEST_F(TravelRows, AJumpAndRefuellingByKeyboard) {
    EXPECT_EQ(rows->departButton()->text(), "Depart");
    EXPECT_TRUE(rows->hundredDiameterButton()->isEnabled());
    EXPECT_NE(rows->hundredDiameterButton()->text(), "100D (\u2014)");
    // The limits come from the design saved in SetUp: jump rating 2, one jump carried, and further
    // down four weeks of power plant fuel.
    EXPECT_EQ(rows->jumpDistance()->maximum(), 2);
    EXPECT_EQ(rows->jumpsGauge()->segments(), 1);
    EXPECT_EQ(rows->fuelBox()->capacityLine(), "Fuel [44t + Drop 0/40t]");
    EXPECT_TRUE(rows->tankButtons(ShipManifest::AuxiliaryTank::dropTank)[0]->isEnabled());
    EXPECT_FALSE(rows->refuelButtons()[0]->isEnabled());  // full
    EXPECT_EQ(rows->powerPlantGauge()->segments(), 4);

    press(rows->departButton());
    EXPECT_EQ(selected().travelState, TravelState::hyperspace);
    // Departing burns 44 - 3 = 41 tons, the same amount that refuelling puts back at the end.
    EXPECT_EQ(selected().manifest.refinedFuelTons, 3);
    EXPECT_EQ(rows->departButton()->text(), "Arrive");
    EXPECT_EQ(rows->hundredDiameterButton()->text(), "100D (\u2014)");
    EXPECT_FALSE(rows->hundredDiameterButton()->isEnabled());
    EXPECT_TRUE(rows->jumpsGauge()->toolTip().startsWith("0 jumps remaining"));
    EXPECT_FALSE(rows->powerPlantButton()->isVisible());  // the hours stand there in jumpspace

    // A roll typed in, then Add Jump Time, which falls back to 6.
    rows->jumpRoll()->setFocus();
    // Selecting the old value makes the typed digits replace it instead of joining it; Return then
    // commits the 36.
    rows->jumpRoll()->selectAll();
    QTest::keyClicks(rows->jumpRoll(), "36");
    QTest::keyClick(rows->jumpRoll(), Qt::Key_Return);
    EXPECT_EQ(session->jumpRoll(), 36);
    // 148 hours plus the roll of 36 make 184, and 184 = 7 x 24 + 16 gives the 7d16h in the
    // feedback.
    EXPECT_EQ(rows->addJumpTimeButton()->text(), "Add Jump Time (184h)");
    press(rows->addJumpTimeButton());
    EXPECT_EQ(selected().lastFeedback, "Jumped to an unspecified location. Time advanced by 7d16h.");
    EXPECT_EQ(rows->jumpRoll()->value(), 6);

    // The jump ended at an unspecified location, so the test itself places the campaign at Regina
    // before pressing Arrive. That gives the refuelling buttons a starport to work with.
    campaigns->edit(selected().id, [](Campaign& c) {
        c.hex = regina();
        c.orbit = Orbits::starOrbit3;
    });
    press(rows->departButton());
    EXPECT_EQ(selected().travelState, TravelState::transit);
    EXPECT_TRUE(rows->refuelButtons()[0]->isEnabled());
    {
        ScriptedRandom dice;
        // The scripted roll of 3 fixes the time that refuelling takes. The braces end the script's
        // life straight after the press, so it covers this action alone.
        dice.ints({3});
        press(rows->refuelButtons()[0]);
    }
    EXPECT_EQ(selected().manifest.refinedFuelTons, 44);
    EXPECT_EQ(selected().lastFeedback, "41.0 tons of refined fuel added. Time advanced by 2h48m.");
}

TEST_F(TravelRows, UpkeepBadgesAndPayments) {
    EXPECT_EQ(rows->maintenanceBadge()->count(), 8);  // day 100 is month index 14,368
    // Now 14,368 - 14,365 = 3 months are owed. The badge has to follow an edit made in the store,
    // without the rows being built again.
    campaigns->edit(selected().id, [](Campaign& c) { c.maintenanceAccruedMonth = 14'365; });
    EXPECT_EQ(rows->maintenanceBadge()->count(), 3);
    const std::int64_t credits = selected().commonCredits;
    press(rows->maintenanceButton());
    // One press pays a single month, not the whole debt, so 3 becomes 2.
    EXPECT_EQ(rows->maintenanceBadge()->count(), 2);
    EXPECT_LT(selected().commonCredits, credits);
    EXPECT_TRUE(rows->maintenanceButton()->text().startsWith("Pay Maintenance (Cr"));
}

}  // namespace
}  // namespace orv::test
