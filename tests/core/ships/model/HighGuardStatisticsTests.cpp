/*
 * Checks the tonnage, cost, power and summary lines that HighGuardOptions computes from its own
 * members, with no ship behind them. The tests go from the empty record, through one with the
 * options fitted together, to a table of small records that each set a few members and list the
 * four results expected. Totals are compared exactly, so the expected numbers are worked out by
 * hand from the rates per unit. A changed rate shows up in the full sums or in the rows that use
 * it.
 */
#include "core/ships/model/HighGuardOptions.h"

#include "ShipFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using Lines = std::vector<std::string>;

// Each row of the table further down starts from a default record, so a default that weighed or
// cost something would shift all of those rows.
TEST(HighGuardStatisticsTest, TheDefaultRecordAddsNothing) {
    // A const object without an initialiser compiles only if the class gives its members default
    // values or has a default constructor of its own.
    const HighGuardOptions o;
    EXPECT_EQ(o.totalTonnage(), 0);
    EXPECT_EQ(o.totalCost(), 0);
    EXPECT_EQ(o.totalPower(), 0);
    EXPECT_EQ(o.summaryLines(), Lines{});
}

// Fitting the options together catches what a row with one option cannot: a term dropped from a
// long sum, and the order of the lines across the whole list.
TEST(HighGuardStatisticsTest, EveryOptionFitted) {
    // The quantities come from ShipFixtures.h. Changing one there moves its terms in the sums
    // below and often the text of its line, so the worked sums have to be redone with it.
    const HighGuardOptions o = testing::everyHighGuardOption();
    // Tons: bulkheads 0.1 × 20 = 2, module 3, battery 2, solar panels 4, drop tank 0.004 × 250 = 1,
    // containers 1.05 × 20 = 21, mountable 5, benches 2, seats 1, barracks 10, brig 4, cabin 6,
    // stable 4, net 5, external mount 10, jump net 200 / 100 = 2, belt 1, probes 2, suites 2 + 15,
    // deep scanner 2, extension net 3, life scanner 1 + 1, mineral 1, shallow 10, station 1, signal
    // processing 2, mail array 20, breaching tube 3, clamps 4, arms 2 + 6, airlocks 2, armoury 2,
    // biosphere 3, briefing 4, construction 30, hangar 2 × 10 = 20, grav 1, launch tube 10, pods 4,
    // recovery deck 20, studio 2, training 4, UNREP 2, vault 4, workshop 6, brewery 1, kitchen 4,
    // hot tub 1, pool 4, theatre 5: 287. The hull-dependent options add nothing here.
    EXPECT_EQ(o.totalTonnage(), 287);
    // Credits: 400,000 + 75,000 + 200,000 + 400,000 + 6,750,000 + 100,000 + 40,000 + 5,000 + 20,000
    // + 60,000 + 500,000 + 250,000 + 300,000 + 10,000 + 1,000,000 + 10,000 + 600,000 + 10,000 +
    // 1,500,000 + 4,000,000 + 28,000,000 + 2,000,000 + 3,000,000 + 2,000,000 + 4,000,000 + 5,000,000
    // + 5,000,000 + 500,000 + 8,000,000 + 10,000,000 + 3,000,000 + 150,000 + 1,000,000 + 3,000,000
    // + 200,000 + 500,000 + 600,000 + 1,000,000 + 500,000 + 500,000 + 4,000,000 + 1,000,000 +
    // 5,000,000 + 600,000 + 10,000,000 + 200,000 + 800,000 + 1,000,000 + 2,000,000 + 900,000 +
    // 250,000 + 200,000 + 800,000 + 12,000 + 80,000 + 500,000 + 2,000 + 50,000.
    EXPECT_EQ(o.totalCost(), 121'574'000);
    // Power: belt 1, suites 1 + 2, deep scanner 2, life scanners 1 + 1, shallow 1, signal
    // processing 2, biosphere 3, construction 30, grav 2, launch tube 10, recovery deck 20, UNREP 2.
    EXPECT_EQ(o.totalPower(), 78);
    // Vectors compare element by element, so the right lines in another order fail. The
    // parentheses round Lines{...} are needed, since the preprocessor would take the commas inside
    // the braces as further macro arguments. The unit stays plural at one, as in "Grav Screen (1
    // tons)". The fuel tank compartment has a line, although the sum of tons above holds no term
    // for it.
    EXPECT_EQ(o.summaryLines(), (Lines{"Armoured Bulkheads (20 tons protected)",
                                       "Hull Module (3 tons)",
                                       "Battery (TL10, 2 tons)",
                                       "Solar Panel (Basic x4)",
                                       "Drop Tank (250 tons)",
                                       "Fuel/Cargo Container (20 tons)",
                                       "Fuel Tank Compartment (10 tons)",
                                       "Mountable Tank (5 tons)",
                                       "Acceleration Bench x2",
                                       "Acceleration Seat x2",
                                       "Barracks (10 passengers)",
                                       "Brig x1",
                                       "Cabin Space (6 tons)",
                                       "Stable (4 tons)",
                                       "Cargo Net x1",
                                       "External Cargo Mount (10 tons)",
                                       "Jump Net (Interstellar, 200 tons cargo)",
                                       "Loading Belt (TL12)",
                                       "Advanced Probe Drones (10 drones)",
                                       "Countermeasures Suite",
                                       "Military Countermeasures Suite",
                                       "Deep Penetration Scanner (2 tons)",
                                       "Signal Processing (Enhanced)",
                                       "Extension Net (3 tons)",
                                       "Life Scanner",
                                       "Life Scanner Analysis Suite",
                                       "Mail Distribution Array (TL13)",
                                       "Mineral Detection Suite",
                                       "Shallow Penetration Suite",
                                       "Sensor Station",
                                       "Breaching Tube",
                                       "Docking Clamp (Improved) x2",
                                       "Grappling Arm x1",
                                       "Heavy Grappling Arm x1",
                                       "Additional Airlock (2 tons)",
                                       "Armoury (2 tons)",
                                       "Biosphere (3 tons)",
                                       "Booby-Trapped Airlock (Advanced)",
                                       "Briefing Room x1",
                                       "Construction Deck (30 tons)",
                                       "Full Hangar (10 tons craft)",
                                       "Grav Screen (1 tons)",
                                       "Launch Tube (1 tons craft)",
                                       "Re-entry Pod x4",
                                       "Recovery Deck (2 tons craft)",
                                       "Studio (2 tons)",
                                       "Training Facilities (2 trainees)",
                                       "UNREP System (2 tons)",
                                       "Vault (4 tons)",
                                       "Workshop x1",
                                       "Advanced Entertainment System",
                                       "Brewery/Distillery x2",
                                       "Gourmet Kitchen (4 diners)",
                                       "Hot Tub (4 capacity)",
                                       "Swimming Pool (Standard, 4 tons)",
                                       "Theatre (Basic, 5 tons)",
                                       "Wet Bar",
                                       "Zero-G Room Controls"}));
    // The number of strings in the list above, so an option that gains a line changes both
    // expectations.
    EXPECT_EQ(o.summaryLines().size(), 58u);
}

// Tonnage, price and line do not hang on the same member of an option. Many rows set only a
// quantity or only a kind, to pin down which of the three results each one drives.
TEST(HighGuardStatisticsTest, TheRulesEdgeCases) {
    // The rows are brace-initialised, so their values follow the order of these members: the name
    // for failure messages, the change to make, the three totals, then the lines.
    struct Case {
        std::string name;
        std::function<void(HighGuardOptions&)> set;
        // Whole-number expectations such as 4'140'000 fit here because they are constants a double
        // holds exactly. An int variable in the same place would be a narrowing error.
        double tons, cost, power;
        Lines lines;
    };
    // The construction deck costs a flat 500,000 at 30 tons and at 1, while its power is one per
    // ton. A battery of 5 tons without a tier weighs 5 but has no price and no line, and a TL12
    // battery of 0 tons has a line and no weight. Docking clamps differ: three without a grade
    // weigh 2 tons each, cost nothing, and are still listed, with None as the grade. Advanced
    // probe drones go five to the ton, so 2 tons are listed as 10 drones, at 150,000 each.
    const std::vector<Case> cases{
        // 1 + 2 + 4 t; 60,000 + 4,000,000 + 80,000; the pool line after the suite's.
        {"seats, a countermeasures suite and a pool",
         [](HighGuardOptions& o) {
             // Two seats at half a ton and 30,000 each give the 1 ton and the 60,000. The single
             // point of power is the suite's.
             o.accelerationSeatCount = 2;
             o.hasCountermeasuresSuite = true;
             o.swimmingPoolType = SwimmingPoolType::standard;
             o.swimmingPoolTons = 4;
         },
         7,
         4'140'000,
         1,
         {"Acceleration Seat x2", "Countermeasures Suite", "Swimming Pool (Standard, 4 tons)"}},
        {"a 30-ton construction deck",
         [](HighGuardOptions& o) { o.constructionDeckTons = 30; },
         30,
         500'000,
         30,
         {"Construction Deck (30 tons)"}},
        {"a 1-ton construction deck",
         [](HighGuardOptions& o) { o.constructionDeckTons = 1; },
         1,
         500'000,
         1,
         {"Construction Deck (1 tons)"}},
        // 0.004 × 200 t; 200 × 25,000 + 0.8 × 500,000
        {"drop tanks",
         [](HighGuardOptions& o) { o.dropTankCapacityTons = 200; },
         0.004 * 200,
         25'000 * 200.0 + 0.004 * 200 * 500'000,
         0,
         {"Drop Tank (200 tons)"}},
        {"an interstellar jump net",
         [](HighGuardOptions& o) {
             // Tonnage is the cargo divided by 100, here 150 / 100 = 1.5, and the price is 300,000
             // for each of those tons, so 450,000. The next two rows take the pair apart: cargo
             // alone still weighs 1.5 tons but has no price or line, and a tier alone has a line
             // with 0 tons and nothing else.
             o.jumpNetTier = JumpNetTier::interstellar;
             o.jumpNetCargoTons = 150;
         },
         1.5,
         450'000,
         0,
         {"Jump Net (Interstellar, 150 tons cargo)"}},
        {"jump net cargo without a net",
         [](HighGuardOptions& o) { o.jumpNetCargoTons = 150; },
         1.5,
         0,
         0,
         {}},
        {"an interplanetary net with no cargo",
         [](HighGuardOptions& o) { o.jumpNetTier = JumpNetTier::interplanetary; },
         0,
         0,
         0,
         {"Jump Net (Interplanetary, 0 tons cargo)"}},
        {"two tons of advanced probe drones",
         [](HighGuardOptions& o) { o.advancedProbeDronesTonnage = 2; },
         2,
         1'500'000,
         0,
         {"Advanced Probe Drones (10 drones)"}},
        {"docking clamps of no grade",
         [](HighGuardOptions& o) { o.dockingClampCount = 3; },
         6,
         0,
         0,
         {"Docking Clamp (None) x3"}},
        {"re-entry pods",
         [](HighGuardOptions& o) {
             // One ton and 150,000 a pod: 4 × 150,000 = 600,000.
             o.escapePodType = EscapePodType::reentryPod;
             o.escapePodCount = 4;
         },
         4,
         600'000,
         0,
         {"Re-entry Pod x4"}},
        {"assault capsules",
         [](HighGuardOptions& o) {
             // Half a ton and 50,000 a capsule: 3 × 0.5 = 1.5 and 3 × 50,000 = 150,000. The kind
             // sets both rates, so the two pods of no kind in the next row weigh and cost nothing,
             // yet the count alone gives them a line.
             o.escapePodType = EscapePodType::assaultCapsule;
             o.escapePodCount = 3;
         },
         1.5,
         150'000,
         0,
         {"Assault Capsule x3"}},
        {"escape pods of no kind", [](HighGuardOptions& o) { o.escapePodCount = 2; }, 0, 0, 0, {"None x2"}},
        {"an entertainment system",
         [](HighGuardOptions& o) { o.advancedEntertainmentSystemCost = 250'000; },
         0,
         250'000,
         0,
         {"Advanced Entertainment System"}},
        {"a battery of no tier", [](HighGuardOptions& o) { o.batteryTonnage = 5; }, 5, 0, 0, {}},
        {"a TL12 battery of no tons",
         [](HighGuardOptions& o) { o.batteryTier = BatteryTier::tl12; },
         0,
         0,
         0,
         {"Battery (TL12, 0 tons)"}},
        {"solar coating of no grade",
         [](HighGuardOptions& o) { o.solarUnits = 3; },
         0,
         0,
         0,
         {"Solar Coating (None x3)"}},
        {"advanced solar panels",
         [](HighGuardOptions& o) {
             // The flag picks the word Panel over Coating; the row above leaves it at its default
             // and gets a coating without weight. A panel unit is 1 ton, and at this grade
             // 400,000, so three cost 1,200,000.
             o.solarTier = SolarSystemTier::advanced;
             o.solarIsPanel = true;
             o.solarUnits = 3;
         },
         3,
         1'200'000,
         0,
         {"Solar Panel (Advanced x3)"}},
        {"a TL10 mail array",
         [](HighGuardOptions& o) { o.mailDistributionArrayTier = MailDistributionArrayTier::tl10; },
         10,
         20'000'000,
         0,
         {"Mail Distribution Array (TL10)"}},
        {"a theatre and a pool of no kind",
         [](HighGuardOptions& o) {
             // Tons count even without a kind, 6 + 2 = 8, but the price and the line both need
             // one.
             o.theatreTons = 6;
             o.swimmingPoolTons = 2;
         },
         8,
         0,
         0,
         {}},
        {"an advanced theatre",
         [](HighGuardOptions& o) {
             // The same 6 tons with a tier: 6 × 200,000 = 1,200,000, and the line appears.
             o.theatreTier = TheatreTier::advanced;
             o.theatreTons = 6;
         },
         6,
         1'200'000,
         0,
         {"Theatre (Advanced, 6 tons)"}},
        {"improved signal processing",
         [](HighGuardOptions& o) { o.signalProcessingTier = SignalProcessingTier::improved; },
         1,
         4'000'000,
         1,
         {"Signal Processing (Improved)"}},
        {"a TL7 loading belt",
         [](HighGuardOptions& o) { o.loadingBeltTier = LoadingBeltTier::tl7; },
         1,
         3'000,
         1,
         {"Loading Belt (TL7)"}},
        // 3 × 0.25 t; 0.25 × 3 × 12,000
        {"a hot tub",
         [](HighGuardOptions& o) { o.hotTubCapacity = 3; },
         0.75,
         9'000,
         0,
         {"Hot Tub (3 capacity)"}},
        // A full hangar twice the craft; a launch tube and a recovery deck ten times, and 10 power a ton.
        {"craft facilities",
         [](HighGuardOptions& o) {
             // The sizes are of the craft, not of the facility. The hangar takes 2 × 3 = 6 tons at
             // 200,000 a ton, and the tube and the deck take 20 and 10 tons at 500,000. Power is
             // 20 for the tube and 10 for the deck; the hangar draws none.
             o.fullHangarCraftTons = 3;
             o.launchTubeCraftTons = 2;
             o.recoveryDeckCraftTons = 1;
         },
         6 + 20 + 10,
         1'200'000 + 10'000'000 + 5'000'000,
         30,
         {"Full Hangar (3 tons craft)", "Launch Tube (2 tons craft)", "Recovery Deck (1 tons craft)"}},
        // The hull-dependent options and the tow cable are the design's to count, and have no line.
        {"hull-dependent options",
         [](HighGuardOptions& o) {
             // They are set all at once, so one that began to count or to have a line would fail
             // this row. Code that wants a ship's full totals must add their share from the
             // design.
             o.adjustableHullTier = AdjustableHullTier::tl15;
             o.hasPressureHull = true;
             o.modularHullPercentage = 50;
             o.hasEmergencyPowerSystem = true;
             o.hasConcealedManoeuvreDrive = true;
             o.hasSolarSail = true;
             o.hasMetalHydrideStorage = true;
             o.hasRamscoops = true;
             o.sensorArrayEnhancement = SensorArrayEnhancement::distributedArray;
             o.hasTowCable = true;
         },
         0,
         0,
         0,
         {}},
        // Negative counts are kept, and computed with.
        {"negative counts",
         [](HighGuardOptions& o) {
             // Two workshops less are -2 × 6 = -12 tons and -2 × 900,000 credits; the screen gives
             // -1 ton, -1,000,000 and, at 2 power a ton, -2. No total is clamped at zero, and
             // neither option has a line.
             o.workshopCount = -2;
             o.gravScreenTons = -1;
         },
         -12 - 1,
         -1'800'000 - 1'000'000,
         -2,
         {}},
    };
    for (const Case& c : cases) {
        // Adds the row's name to each failure in this pass of the loop, since the checks below are
        // on the same lines for all rows.
        SCOPED_TRACE(c.name);
        // A new record for each row, so that no option carries over from the row before.
        HighGuardOptions o;
        c.set(o);
        // EXPECT_EQ allows doubles no rounding slack. That is why the drop tank row writes its
        // tons as 0.004 * 200 and not as a rounded result.
        EXPECT_EQ(o.totalTonnage(), c.tons);
        EXPECT_EQ(o.totalCost(), c.cost);
        EXPECT_EQ(o.totalPower(), c.power);
        EXPECT_EQ(o.summaryLines(), c.lines);
    }
}

}  // namespace
}  // namespace orv
