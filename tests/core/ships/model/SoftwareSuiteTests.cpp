/*
 * Checks that software ratings on a ship turn into the right bandwidth, cost and technology level.
 * A table of named suites is run through the two totals, then four programs are read through their
 * own bandwidth and cost methods, and last single rows are looked up with softwareTier.
 * Throughout, a rating that has no row counts as zero bandwidth and zero credits, not as an error.
 */
#include "core/ships/model/SoftwareSuite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orv {
namespace {

// bandwidth and cost are the expected totals. The costs are whole credits far below 2^53, so a
// double holds them exactly and EXPECT_EQ needs no tolerance.
struct Case {
    std::string name;
    SoftwareSuite suite;
    std::int64_t bandwidth;
    double cost;
};

// Starts from a default suite, which totals zero, so only the fields that `set` touches can add to
// a total. The parameter is a plain function pointer, so the lambdas passed in must not capture
// anything.
SoftwareSuite suiteWith(void (*set)(SoftwareSuite&)) {
    SoftwareSuite s;
    set(s);
    return s;
}

TEST(SoftwareSuiteTest, TotalsFollowTheRatingTables) {
    const std::vector<Case> cases{
        {"default", {}, 0, 0},
        // 10 + 5 bandwidth; 200,000 + 2,000,000.
        {"jump control 2, fire control 1", suiteWith([](SoftwareSuite& s) {
             s.jumpControlRating = 2;
             s.fireControlRating = 1;
         }),
         15, 2'200'000},
        {"jump control 7", suiteWith([](SoftwareSuite& s) { s.jumpControlRating = 7; }), 0, 0},
        {"jump control -1", suiteWith([](SoftwareSuite& s) { s.jumpControlRating = -1; }), 0, 0},
        {"jump control at the Int limits", suiteWith([](SoftwareSuite& s) {
             // A lookup that did arithmetic on the rating before checking its range could overflow
             // at these two values.
             s.jumpControlRating = INT64_MIN;
             s.evadeRating = INT64_MAX;
         }),
         0, 0},
        {"virtual crew at rating 0", suiteWith([](SoftwareSuite& s) { s.hasVirtualCrew = true; }), 5,
         1'000'000},
        {"virtual crew rating without its flag", suiteWith([](SoftwareSuite& s) { s.virtualCrewRating = 2; }),
         0, 0},
        {"virtual gunner 2", suiteWith([](SoftwareSuite& s) {
             // The flag puts the program aboard and the rating picks its row; as the case before
             // shows for the virtual crew, a rating alone adds nothing.
             s.hasVirtualGunner = true;
             s.virtualGunnerRating = 2;
         }),
         15, 10'000'000},
        {"virtual gunner 3 is no row", suiteWith([](SoftwareSuite& s) {
             // Past the last row the program adds nothing at all; it does not fall back to the 15
             // bandwidth of rating 2.
             s.hasVirtualGunner = true;
             s.virtualGunnerRating = 3;
         }),
         0, 0},
        // 12 + 10 bandwidth; 14,000,000 + 5,000,000.
        {"broad spectrum EW and screen optimiser", suiteWith([](SoftwareSuite& s) {
             // These two programs have no rating: the flag alone adds the fixed figures.
             s.hasBroadSpectrumEW = true;
             s.hasScreenOptimiser = true;
         }),
         22, 19'000'000},
        {"conscious intelligence 1", suiteWith([](SoftwareSuite& s) { s.consciousIntelligenceRating = 1; }),
         40, 25'000'000},
        {"conscious intelligence 3", suiteWith([](SoftwareSuite& s) { s.consciousIntelligenceRating = 3; }),
         10, 15'000'000},
        // Every program at its highest rating:
        // bandwidth 30 + 25 + 25 + 20 + 30 + 15 + 10 + 15 + 12 + 10 + 20 + 15 + 15 + 10 + 15 + 15 = 282;
        // credits 0.6 + 3 + 10 + 10 + 18 + 10 + 10 + 36 + 14 + 15 + 24 + 16 + 12 + 5 + 10 + 10 million =
        // 203.6 million.
        {"everything at the top", suiteWith([](SoftwareSuite& s) {
             // The terms of both sums above follow the order of these assignments; a flag and its
             // rating together make one term.
             s.jumpControlRating = 6;
             s.evadeRating = 3;
             s.fireControlRating = 5;
             s.autoRepairRating = 2;
             s.advancedFireControlRating = 3;
             s.antiHijackRating = 3;
             s.battleNetworkRating = 2;
             s.battleSystemRating = 3;
             s.hasBroadSpectrumEW = true;
             // The highest rating is not the largest figure here: rating 3 adds 10 bandwidth where
             // rating 1 adds 40.
             s.consciousIntelligenceRating = 3;
             s.electronicWarfareRating = 3;
             s.launchSolutionRating = 3;
             s.pointDefenceRating = 2;
             s.hasScreenOptimiser = true;
             s.hasVirtualCrew = true;
             s.virtualCrewRating = 2;
             s.hasVirtualGunner = true;
             s.virtualGunnerRating = 2;
         }),
         282, 203'600'000},
    };
    for (const Case& c : cases) {
        // Every case fails on the same two lines below, so the trace is what names the case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.suite.totalBandwidth(), c.bandwidth);
        EXPECT_EQ(c.suite.totalCost(), c.cost);
    }
}

TEST(SoftwareSuiteTest, TheFourBasicProgramsOneByOne) {
    SoftwareSuite s;
    s.jumpControlRating = 2;
    s.evadeRating = 3;
    s.fireControlRating = 1;
    s.autoRepairRating = 2;
    EXPECT_EQ(s.jumpControlBandwidth(), 10);
    EXPECT_EQ(s.evadeBandwidth(), 25);
    EXPECT_EQ(s.fireControlBandwidth(), 5);
    EXPECT_EQ(s.autoRepairBandwidth(), 20);
    EXPECT_EQ(s.jumpControlCost(), 200'000);
    EXPECT_EQ(s.evadeCost(), 3'000'000);
    EXPECT_EQ(s.fireControlCost(), 2'000'000);
    EXPECT_EQ(s.autoRepairCost(), 10'000'000);
    // The same suite is changed after it has been read, so the figures must follow the current
    // rating: 2 gave 20 bandwidth, 3 has no row and gives 0.
    s.autoRepairRating = 3;
    EXPECT_EQ(s.autoRepairBandwidth(), 0);
    EXPECT_EQ(s.autoRepairCost(), 0);
}

TEST(SoftwareSuiteTest, RowsCarryTheirTechnologyLevel) {
    // The numbers are bandwidth, technology level and cost in credits.
    EXPECT_EQ(softwareTier(ShipProgram::jumpControl, 1), (SoftwareTier{5, 9, 100'000}));
    EXPECT_EQ(softwareTier(ShipProgram::jumpControl, 6), (SoftwareTier{30, 15, 600'000}));
    EXPECT_EQ(softwareTier(ShipProgram::consciousIntelligence, 3), (SoftwareTier{10, 18, 15'000'000}));
    // The rows of virtual crew and virtual gunner start at rating 0, those of jump control at 1.
    EXPECT_EQ(softwareTier(ShipProgram::virtualCrew, 0), (SoftwareTier{5, 10, 1'000'000}));
    EXPECT_EQ(softwareTier(ShipProgram::virtualGunner, 0), (SoftwareTier{5, 9, 1'000'000}));
    // A missing row is an empty result, tested on both sides of the tables: below the first rating
    // and above the last.
    EXPECT_FALSE(softwareTier(ShipProgram::jumpControl, 0));
    EXPECT_FALSE(softwareTier(ShipProgram::jumpControl, 7));
    EXPECT_FALSE(softwareTier(ShipProgram::virtualCrew, -1));
    EXPECT_FALSE(softwareTier(ShipProgram::pointDefence, 3));
}

}  // namespace
}  // namespace orv
