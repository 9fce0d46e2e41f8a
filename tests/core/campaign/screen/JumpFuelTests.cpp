/*
 * Checks how much fuel a jump and a week of power plant operation cost, how many jumps the tanks
 * allow, and how burning empties them. The ship design supplies the hull, drive and capacity
 * figures, while the manifest holds the tons aboard and whether the drop tank is gone. The gauge
 * and fuel box turn the two into display text, and the burn functions change the manifest and
 * report what they took. A missing ship is passed as null and costs nothing.
 */
#include "core/campaign/Campaign.h"
#include "core/campaign/screen/JumpFuel.h"
#include "core/util/TextServices.h"

#include "ShipFuelFixtures.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

struct JumpFuel : ::testing::Test {
    // Expected texts such as "1,234.57" and "12,000" depend on the locale's separators, so it is
    // fixed before each test.
    void SetUp() override { TextServices::setLocale("en_US"); }
    ShipDesign ship = test::fuelShip();
};

TEST_F(JumpFuel, TheHullFigures) {
    // A jump burns 10% of the hull per parsec, so 20 tons for one parsec and 40 for two both mean
    // a 200-ton hull.
    EXPECT_DOUBLE_EQ(jumpFuel(&ship, 2), 40);
    EXPECT_DOUBLE_EQ(jumpFuel(&ship, 1), 20);
    EXPECT_DOUBLE_EQ(weeklyPlantFuel(&ship), 1);
    EXPECT_DOUBLE_EQ(ship.totalFuelTons(), 44);
    EXPECT_DOUBLE_EQ(jumpFuel(nullptr, 2), 0);
    EXPECT_DOUBLE_EQ(weeklyPlantFuel(nullptr), 0);
    ShipDesign noWeeks = ship;
    noWeeks.powerPlantFuelWeeks = 0;
    EXPECT_DOUBLE_EQ(weeklyPlantFuel(&noWeeks), 0);

    ShipManifest m;
    ship.highGuard.dropTankCapacityTons = 40;
    EXPECT_DOUBLE_EQ(dropTankCapacity(&ship, m), 40);
    // The capacity belongs to the design and stays at 40. The manifest's flag is what makes it
    // count as 0.
    m.dropTankJettisoned = true;
    EXPECT_DOUBLE_EQ(dropTankCapacity(&ship, m), 0);
    EXPECT_DOUBLE_EQ(dropTankCapacity(nullptr, ShipManifest{}), 0);
}

TEST_F(JumpFuel, JumpsRemainingAndTheWarning) {
    struct Row {
        double refined, unrefined, dropRefined;
        std::int64_t dropCapacity;
        std::int64_t jumps;
        bool warning;
    };
    // The warning looks past the jump: what the ship's own tanks hold, less their share of the
    // jump and one week of plant fuel, must not fall below 1. So 41 tons still pay for a jump and
    // warn all the same. In the fourth row the drop tank's 40 tons pay for the first jump, leaving
    // 42 aboard for a second one.
    const Row rows[] = {
        {30, 12, 0, 0, 1, false},  // 42 − 40 − 1 = 1 is not less than 1
        {41, 0, 0, 0, 1, true},    // 41 − 40 − 1 = 0
        {82, 0, 0, 0, 2, false},
        {42, 0, 40, 40, 2, false},  // the first jump is the drop tank's
        {25, 0, 0, 0, 0, true},
        {0, 0, 0, 0, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.refined + row.unrefined);
        // A copy for each row, so one row's drop tank does not carry over to the next.
        ShipDesign s = ship;
        s.highGuard.dropTankCapacityTons = row.dropCapacity;
        ShipManifest m;
        m.refinedFuelTons = row.refined;
        m.unrefinedFuelTons = row.unrefined;
        m.dropTankRefinedFuelTons = row.dropRefined;
        EXPECT_EQ(jumpsRemaining(m, &s, 2), row.jumps);
        EXPECT_EQ(jumpLeavesLessThanAWeek(m, &s, 2), row.warning);
    }

    // A ship whose jumps cost a ton, with no plant fuel and 10,000 tons aboard: the count stops.
    ShipDesign cheap = ship;
    // Ten tons of hull make a one-parsec jump cost 1 ton, so 10,000 tons would pay for 10,000
    // jumps if the count were not held at 1000.
    cheap.tonnage = 10;
    cheap.powerPlantFuelWeeks = 0;
    ShipManifest full;
    full.refinedFuelTons = 10000;
    EXPECT_EQ(jumpsRemaining(full, &cheap, 1), 1000);

    // No ship, no jump drive: nothing to count and no warning.
    ShipDesign noDrive = ship;
    noDrive.hasJumpDrive = false;
    EXPECT_EQ(jumpsRemaining(full, nullptr, 2), 0);
    EXPECT_EQ(jumpsRemaining(full, &noDrive, 2), 0);
    // Empty tanks alone do not warn. The ship needs a jump drive as well, unlike the all-zero row
    // above, which warns.
    EXPECT_FALSE(jumpLeavesLessThanAWeek(ShipManifest{}, &noDrive, 2));
    EXPECT_EQ(jumpsGauge(full, &noDrive, 2).help, "0 jumps remaining at the current jump distance.");
}

TEST_F(JumpFuel, TheGaugeAndTheFuelBox) {
    ShipManifest m;
    m.refinedFuelTons = 41;
    // 41 tons is the case where a jump is affordable and the warning is still due, so the help
    // text carries both, with "jump" in the singular.
    const JumpsGauge warned = jumpsGauge(m, &ship, 2);
    EXPECT_EQ(warned.segments, 1);
    EXPECT_TRUE(warned.warning);
    EXPECT_EQ(warned.help, "1 jump remaining \u2014 jumping now would leave less than a week of fuel for power plant "
                           "operation.");
    m.refinedFuelTons = 82;
    EXPECT_EQ(jumpsGauge(m, &ship, 2).help, "2 jumps remaining at the current jump distance.");
    m.refinedFuelTons = 0;
    const JumpsGauge empty = jumpsGauge(m, &ship, 2);
    EXPECT_EQ(empty.segments, 0);
    // With no segments to fill, the fill has to be a plain 0.
    EXPECT_EQ(empty.fill, 0);
    EXPECT_EQ(empty.help, "0 jumps remaining \u2014 jumping now would leave less than a week of fuel for power plant "
                          "operation.");

    ship.highGuard.dropTankCapacityTons = 40;
    m.refinedFuelTons = 42;
    m.dropTankRefinedFuelTons = 40;
    // The first figure is the ship's own tankage and the drop tank is listed apart as tons held
    // over capacity. The fuel line likewise counts the 42 tons in the ship's tanks and leaves out
    // the 40 in the drop tank.
    FuelBox box = fuelBox(m, &ship);
    EXPECT_EQ(box.capacityLine, "Fuel [44t + Drop 40/40t]");
    EXPECT_EQ(box.fuelLine, "42.00");
    EXPECT_FALSE(box.empty);

    // The design still has a 40-ton drop tank, but once it is jettisoned the whole "Drop" part
    // disappears from the line.
    m = ShipManifest{};
    m.dropTankJettisoned = true;
    box = fuelBox(m, &ship);
    EXPECT_EQ(box.capacityLine, "Fuel [44t]");
    EXPECT_EQ(box.fuelLine, "0.00");
    EXPECT_TRUE(box.empty);
    m.refinedFuelTons = 1234.567;
    EXPECT_EQ(fuelBox(m, &ship).fuelLine, "1,234.57");
}

TEST_F(JumpFuel, FuelTonsText) {
    // A zero part is left out of the text, except that two zeros still read "0 refined" so the
    // result is not blank.
    EXPECT_EQ(fuelTonsText(0, 0), "0 refined");
    EXPECT_EQ(fuelTonsText(2.5, 0), "2.5 refined");
    EXPECT_EQ(fuelTonsText(0, 3), "3 unrefined");
    EXPECT_EQ(fuelTonsText(30, 10), "30 refined, 10 unrefined");
    EXPECT_EQ(fuelTonsText(12000, 0.125), "12,000 refined, 0.125 unrefined");
    // Fractions that do not end are cut to six digits, while 0.125 above is shown in full.
    EXPECT_EQ(tonsText(1.0 / 3), "0.333333");
}

TEST_F(JumpFuel, BurningFromTheTanksInOrder) {
    Campaign c;
    c.manifest.refinedFuelTons = 30;
    c.manifest.unrefinedFuelTons = 12;
    // Refined fuel goes first: the 40-ton jump takes all 30 refined and 10 of the 12 unrefined,
    // then the week takes 1 of the 2 left. The messages are successive stages of one sentence,
    // each repeating the one before and adding to it.
    EXPECT_EQ(burnJumpFuelWithoutDeparting(c, &ship, 2),
              (std::vector<std::string>{
                  "Burned 30 refined, 10 unrefined tons of fuel for a 2-PC jump",
                  "Burned 30 refined, 10 unrefined tons of fuel for a 2-PC jump and 1 unrefined tons for a week of "
                  "power plant operation."}));
    EXPECT_EQ(c.manifest.refinedFuelTons, 0);
    EXPECT_EQ(c.manifest.unrefinedFuelTons, 1);

    // Too little: the jump empties the tanks, nothing is left for the week, and the warning held.
    Campaign poor;
    poor.manifest.refinedFuelTons = 25;
    EXPECT_EQ(burnJumpFuelWithoutDeparting(poor, &ship, 2),
              (std::vector<std::string>{
                  "Burned 25 refined tons of fuel for a 2-PC jump", "Burned 25 refined tons of fuel for a 2-PC jump.",
                  "Burned 25 refined tons of fuel for a 2-PC jump. The ship has arrived without enough fuel for a week "
                  "of power plant operation."}));
    EXPECT_EQ(poor.manifest.refinedFuelTons, 0);

    // The drop tank pays first, refined then unrefined, and never feeds the plant.
    ShipManifest m;
    m.dropTankRefinedFuelTons = 30;
    m.dropTankUnrefinedFuelTons = 5;
    m.refinedFuelTons = 3;
    m.unrefinedFuelTons = 10;
    // The record lists refined and unrefined tons for the jump, then the same for the week. The
    // drop tank gives 30 + 5, and the 5 tons still owed come from 3 refined and 2 unrefined
    // aboard, making 33 and 7. The week then takes 1 unrefined, leaving 10 - 2 - 1 = 7.
    EXPECT_EQ(burnJumpAndWeekFuel(m, &ship, 2), (BurnRecord{33, 7, 0, 1}));
    EXPECT_EQ(m.dropTankRefinedFuelTons, 0);
    EXPECT_EQ(m.dropTankUnrefinedFuelTons, 0);
    EXPECT_EQ(m.refinedFuelTons, 0);
    EXPECT_EQ(m.unrefinedFuelTons, 7);

    // Nothing to burn without a ship or jump drive; the manifest is left alone.
    ShipDesign noDrive = ship;
    noDrive.hasJumpDrive = false;
    Campaign untouched;
    untouched.manifest.refinedFuelTons = 40;
    EXPECT_TRUE(burnJumpFuelWithoutDeparting(untouched, &noDrive, 2).empty());
    EXPECT_TRUE(burnJumpFuelWithoutDeparting(untouched, nullptr, 2).empty());
    EXPECT_EQ(untouched.manifest.refinedFuelTons, 40);
}

TEST_F(JumpFuel, ControlTexts) {
    EXPECT_EQ(burnButtonHelp(2), "Burns fuel for a jump-2 jump without departing.");
    EXPECT_EQ(jumpDistanceText(2), "2 PC");
    EXPECT_EQ(jumpDistanceHelp(),
              "Distance of the next jump on \"Depart\" \u2014 burns 10% of hull tonnage per parsec.");
}

}  // namespace
}  // namespace orv
