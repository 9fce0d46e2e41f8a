/*
 * Builds ship summaries from a ShipDesign and compares the finished strings, so units, digit
 * grouping and locale are part of what is checked. Tests start from designerDefault() or
 * standardTrader(), change a few fields, and look up lines and blocks by key; an unknown key is
 * itself a failure. shownRows flattens a block into label=value strings with --- for a divider,
 * which makes row order and hidden rows part of the comparison. Once a design has changed, a test
 * constructs another summary or calls refresh before reading again.
 */
#include "core/ships/ShipSummary.h"
#include "core/ships/ShipSummaryTexts.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"

#include "SummaryLookup.h"
#include "model/ShipFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::designerDefault;
using testing::isShown;
using testing::lineOf;
using testing::shownRows;
using testing::standardTrader;

using Rows = std::vector<std::string>;

// The locale is set through a static call and outlives the test object. Restoring it on both sides
// keeps a test that switches to de_DE from changing the number texts of the next one.
struct ShipSummaryTest : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }
    void TearDown() override { TextServices::setLocale("en_US"); }
};

// The keys of the shown children of the column, in order.
std::vector<std::string> shownChildren(const ShipSummary& summary) {
    std::vector<std::string> keys;
    for (const ShipSummaryBlock& block : summary.blocks())
        if (block.shown)
            keys.emplace_back(block.key);
    return keys;
}

TEST_F(ShipSummaryTest, CrewRolesFollowTheComputedCrewWhateverTheOverride) {
    EXPECT_EQ(crewRolesText(designerDefault()),
              "Captain, Pilot, Engineer, Maintenance, Administrator, Sensor Operator, Medic");
    EXPECT_EQ(crewRolesText(standardTrader()),
              "Captain, Pilot, Astrogator, Engineer, Maintenance, Gunner, Steward, Administrator, Sensor Operator, "
              "Medic");
    ShipDesign big = standardTrader();
    big.tonnage = 5'000;
    big.crewType = CrewType::military;
    EXPECT_NE(crewRolesText(big).find(", Medic, Officer"), std::string::npos) << crewRolesText(big);

    // The trader's core crew of 8 leaves 2 of its 10 berths to passengers.
    ShipDesign overridden = standardTrader();
    const ShipSummary before(overridden);
    EXPECT_FALSE(lineOf(before, "crew.header").hasDetail);
    overridden.overrideActualCrewCount = true;
    // Fewer crew than the computed 8 frees berths: 10 - 7 leaves 3 for middle passage. A stated
    // head count changes passengers and costs, but the roles must match those from before the
    // override.
    overridden.actualCrewCount = 7;
    const ShipSummary after(overridden);
    const ShipSummaryLine& header = lineOf(after, "crew.header");
    EXPECT_EQ(header.text, "Crew Roles");
    EXPECT_EQ(header.detail, "Actual Crew: 7");
    EXPECT_EQ(lineOf(after, "crew.roles").text, lineOf(before, "crew.roles").text);
    EXPECT_EQ(lineOf(after, "passengers.middle").value, "3");
    // A stated crew beyond the berths is fed; the count is not grouped.
    overridden.actualCrewCount = 1'200;
    // 1,200 people far exceed the 10 berths, so the passenger row must hide instead of showing a
    // negative count. Life support still charges the stated crew, 1,200 x Cr1,000 = Cr1,200,000,
    // and groups the money although the head count is plain.
    const ShipSummary crowded(overridden);
    EXPECT_EQ(lineOf(crowded, "crew.header").detail, "Actual Crew: 1200");
    EXPECT_FALSE(isShown(crowded, "passengers.middle"));
    EXPECT_EQ(lineOf(crowded, "running.crewAndPassengers").value, "Cr1,200,000/month");
}

TEST_F(ShipSummaryTest, PassengerRowsShowWhatIsFittedAndTheSectionOnlyWithSpace) {
    struct Case {
        const char* name;
        std::function<void(ShipDesign&)> change;
        Rows rows;  // empty: no section
    };
    const std::vector<Case> cases = {
        {"nothing beyond the crew", [](ShipDesign&) {}, {}},
        {"the trader", [](ShipDesign& d) { d = standardTrader(); }, {"Middle Passage=2", "Low Passage=4"}},
        {"double occupancy doubles the berths",
         [](ShipDesign& d) {
             // Two to a stateroom turns 10 berths into 20; less the crew of 8 that leaves 12, not
             // twice the earlier 2. Low berths are counted apart and stay at 4.
             d = standardTrader();
             d.doubleOccupancy = true;
         },
         {"Middle Passage=12", "Low Passage=4"}},
        {"staterooms the crew fills", [](ShipDesign& d) { d.stateroomCount = 2; }, {}},
        {"high and luxury staterooms",
         [](ShipDesign& d) {
             d.highStateroomCount = 3;
             d.luxuryStateroomCount = 1;
         },
         {"High Passage=3", "Luxury Passage=1"}},
        {"a low berth alone", [](ShipDesign& d) { d.lowBerthCount = 1; }, {"Low Passage=1"}},
        {"counts are not grouped", [](ShipDesign& d) { d.lowBerthCount = 1'500; }, {"Low Passage=1500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = designerDefault();
        c.change(d);
        const ShipSummary summary(d);
        // The header is a block of its own, so it could show above an empty section or go missing
        // over a filled one; its visibility is therefore checked apart from the rows.
        EXPECT_EQ(isShown(summary, "passengers.header"), !c.rows.empty());
        EXPECT_EQ(shownRows(summary, "passengers"), c.rows);
    }
}

TEST_F(ShipSummaryTest, PowerRowsShowEachPartThatDrawsPower) {
    struct Case {
        const char* name;
        std::function<void(ShipDesign&)> change;
        Rows rows;
    };
    // Total is the sum of the rows above the divider, and a part that draws nothing has no row,
    // like the default design's sensors. Low berths draw 1 for every ten begun, so 10 draw 1 and
    // 11 draw 2, while emergency low berths draw 1 each and share the same row.
    const std::vector<Case> cases = {
        {"no jump drive: the total is the day-to-day power", [](ShipDesign&) {},
         {"Basic Ship Systems=20", "Manoeuvre Drive=10", "---", "Total=30"}},
        {"a thrust-0 drive still draws a quarter", [](ShipDesign& d) { d.manoeuvreDriveRating = 0; },
         {"Basic Ship Systems=20", "Manoeuvre Drive=2.5", "---", "Total=22.5"}},
        {"a basic suite with an enhancement draws nothing",
         [](ShipDesign& d) { d.highGuard.sensorArrayEnhancement = SensorArrayEnhancement::distributedArray; },
         {"Basic Ship Systems=20", "Manoeuvre Drive=10", "---", "Total=30"}},
        {"an enhanced suite draws three times",
         [](ShipDesign& d) {
             // The array multiplies the suite's own draw: 12 is three times 4. A basic suite draws
             // nothing, so in the case before there is nothing to multiply and no row.
             d.sensorSuite = SensorSuite::improved;
             d.highGuard.sensorArrayEnhancement = SensorArrayEnhancement::extendedArray;
         },
         {"Basic Ship Systems=20", "Manoeuvre Drive=10", "Sensors=12", "---", "Total=42"}},
        {"ten low berths draw 1", [](ShipDesign& d) { d.lowBerthCount = 10; },
         {"Basic Ship Systems=20", "Manoeuvre Drive=10", "Low Berths=1", "---", "Total=31"}},
        {"eleven draw 2", [](ShipDesign& d) { d.lowBerthCount = 11; },
         {"Basic Ship Systems=20", "Manoeuvre Drive=10", "Low Berths=2", "---", "Total=32"}},
        {"emergency low berths 1 each", [](ShipDesign& d) { d.emergencyLowBerthCount = 3; },
         {"Basic Ship Systems=20", "Manoeuvre Drive=10", "Low Berths=3", "---", "Total=33"}},
        {"the optional systems",
         [](ShipDesign& d) {
             d.hasHolographicHull = true;
             d.medicalBayCount = 1;
             d.multiEnvironmentTonnage = 5;
         },
         {"Basic Ship Systems=20", "Manoeuvre Drive=10", "Optional Systems=51.25", "---", "Total=81.25"}},
        {"the trader: the jump drive is in the total",
         [](ShipDesign& d) { d = standardTrader(); },
         {"Basic Ship Systems=40", "Manoeuvre Drive=20", "Jump Drive=40", "Sensors=2", "Weapons=9", "Low Berths=1",
          "---", "Total=112"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = designerDefault();
        c.change(d);
        EXPECT_EQ(shownRows(ShipSummary(d), "power"), c.rows);
    }
}

TEST_F(ShipSummaryTest, RunningCostsAreMaintenanceAndLifeSupportTruncatedWhenShown) {
    ShipDesign d = designerDefault();
    d.applyTenPercentDiscount = false;
    d.stateroomCount = 10;
    d.lowBerthCount = 4;
    d.highStateroomCount = 1;
    d.highGuard.brigUnitCount = 1;
    // The craft's price fills the gap up to a total of exactly 160,013,100, so it is set after the
    // other priced fields; changing them later would shift the total. Maintenance is the price
    // divided by 13,000, and the .7 it leaves tells truncation from rounding.
    d.carriedCraftPrice = 160'013'100 - d.totalCost();  // maintenance 12,308.7 credits a month
    EXPECT_EQ(shownRows(ShipSummary(d), "running"),
              (Rows{"Maintenance Cost=Cr12,308/month", "Purchase Cost=MCr160.0131", "---",
                    "Life Support (Staterooms)=Cr10,000/month", "Life Support (Crew & Passengers)=Cr10,000/month",
                    "Life Support (Low Berths)=Cr400/month", "Life Support (High Guard/High/Luxury)=Cr7,000/month",
                    "Total Life Support=Cr27,400/month", "---", "Total Monthly Costs=Cr39,708/month"}));
    const ShipSummary summary(d);
    // figure keeps the uncut number behind the text: 12,308.7 + 27,400 = 39,708.7, where the row
    // shows 39,708.
    EXPECT_DOUBLE_EQ(lineOf(summary, "running.total").figure, d.monthlyMaintenance() + d.monthlyLifeSupportCost());

    // The discount lowers the purchase price and the maintenance, never the breakdown's total.
    ShipDesign discounted = d;
    discounted.applyTenPercentDiscount = true;
    // Ten percent off 160,013,100 is 144,011,790. The purchase price is rounded to 144.0118
    // million, while the maintenance, 144,011,790 / 13,000 = 11,077.8, is cut to 11,077.
    const ShipSummary lower(discounted);
    EXPECT_EQ(lineOf(lower, "running.purchase").value, "MCr144.0118");
    EXPECT_EQ(lineOf(lower, "running.maintenance").value, "Cr11,077/month");
    EXPECT_EQ(lineOf(lower, "breakdown.total").cost, lineOf(summary, "breakdown.total").cost);

    // Without staterooms, low berths or other quarters only the crew's line is left.
    EXPECT_EQ(shownRows(ShipSummary(designerDefault()), "running"),
              (Rows{"Maintenance Cost=Cr521/month", "Purchase Cost=MCr6.777", "---",
                    "Life Support (Crew & Passengers)=Cr7,000/month", "Total Life Support=Cr7,000/month", "---",
                    "Total Monthly Costs=Cr7,521/month"}));
}

TEST_F(ShipSummaryTest, NumbersFollowTheLocale) {
    TextServices::setLocale("de_DE");
    ShipDesign d = standardTrader();
    // A thousand million on top of the trader's 61.74 million lifts the total past MCr1,000, so
    // one string shows both the German grouping point and the decimal comma.
    d.carriedCraftPrice = 1'000'000'000;
    const ShipSummary summary(d);
    EXPECT_EQ(lineOf(summary, "breakdown.total").cost, "MCr1.061,74");
    EXPECT_EQ(lineOf(summary, "running.lifeSupport").value, "Cr20.400/month");
}

TEST_F(ShipSummaryTest, WarningsShowOnlyBeyondTheirLimits) {
    struct Case {
        const char* name;
        std::function<void(ShipDesign&)> change;
        bool overTonnage;
        bool underPowered;
    };
    // The default design uses 11 of its 100 tons and needs 30 power; its 0-ton plant gives none.
    const std::vector<Case> cases = {
        {"tons used exactly the hull's", [](ShipDesign& d) { d.commonAreaTonnage = 89; }, false, true},
        {"a ton over", [](ShipDesign& d) { d.commonAreaTonnage = 90; }, true, true},
        {"power exactly covered", [](ShipDesign& d) { d.powerPlantTonnage = 3; }, false, false},
        {"a plant a ton short", [](ShipDesign& d) { d.powerPlantTonnage = 2; }, false, true},
    };
    // Both limits are strict. 11 + 89 tons fill the 100-ton hull without a warning, and 90 make
    // 101. A plant of 3 tons gives exactly the 30 power needed and 2 tons give 20. The warnings
    // are independent, so the second case shows both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign d = designerDefault();
        c.change(d);
        const ShipSummary summary(d);
        EXPECT_EQ(isShown(summary, "warning.tonnage"), c.overTonnage);
        EXPECT_EQ(isShown(summary, "warning.power"), c.underPowered);
        EXPECT_FALSE(isShown(summary, "jump.note"));
    }
    EXPECT_EQ(lineOf(ShipSummary(designerDefault()), "warning.power").text, "Insufficient day-to-day power.");
}

// The trader draws 72 day to day and 40 more in jump.
ShipDesign powerDownTrader(std::int64_t jumpRating, std::int64_t plantTons) {
    ShipDesign d = standardTrader();
    d.jumpDriveRating = jumpRating;
    d.powerPlantTonnage = plantTons;
    return d;
}

TEST_F(ShipSummaryTest, TheJumpBlockSharesOutWhatThePlantLeavesBesideTheJumpDrive) {
    // 75 power: 35 left beside the jump drive, so basic systems get half.
    const ShipSummary half(powerDownTrader(2, 5));
    // The list is the complete visible column, so an extra block fails here too. warning.power is
    // absent because 75 covers the 72 of day-to-day use, and jump.hazard because some power
    // remains beside the jump drive.
    EXPECT_EQ(shownChildren(half),
              (std::vector<std::string>{"breakdown", "crew.header", "crew.roles", "passengers.header", "passengers",
                                        "hull.header", "hull.points", "running.header", "running", "power.header",
                                        "power", "jump.note", "jump.normalHeading", "jump.normal",
                                        "jump.configurationHeading", "jump.configuration", "jump.advice"}));
    EXPECT_EQ(lineOf(half, "power.header").detail, "Available: 75");
    EXPECT_EQ(shownRows(half, "jump.normal"), (Rows{"Basic Ship Systems=40", "Manoeuvre Drive=20", "Sensors=2",
                                                    "Weapons=9", "Low Berths=1", "---", "Total=72"}));
    // Of the 35 left, the full 40 for basic systems does not fit, but half of it does and leaves
    // 15. The manoeuvre drive's 20 would not fit and is off; low berths, sensors and weapons take
    // 1 + 2 + 9 = 12. The total, 40 + 20 + 12 = 72, equals the day-to-day total by coincidence.
    EXPECT_EQ(shownRows(half, "jump.configuration"),
              (Rows{"Jump Drive=40", "Basic Ship Systems=20 (half)", "Manoeuvre Drive=off", "Low Berths=1",
                    "Sensors=2", "Weapons=9", "---", "Total=72"}));

    // 75 power and a jump drive of 80: nothing is left, and the red warning shows.
    const ShipSummary off(powerDownTrader(4, 5));
    EXPECT_EQ(shownRows(off, "jump.configuration"),
              (Rows{"Jump Drive=80", "Basic Ship Systems=off", "Manoeuvre Drive=off", "Low Berths=off", "Sensors=off",
                    "Weapons=off", "---", "Total=80"}));
    EXPECT_TRUE(isShown(off, "jump.hazard"));
    EXPECT_EQ(lineOf(off, "jump.hazard").role, ShipSummaryRole::hazard);
    // This warning compares the plant with day-to-day power alone, 75 against 72, so a shortage in
    // jump does not raise it.
    EXPECT_FALSE(isShown(off, "warning.power"));

    // A plant that covers both, or not even the day-to-day power, shows no block.
    EXPECT_FALSE(isShown(ShipSummary(powerDownTrader(2, 10)), "jump.note"));
    // A ton of this plant gives 15 power. 4 tons give 60, below the 72 needed even without
    // jumping, so the plain warning replaces the jump block; the 10 tons above give 150 and cover
    // all 112.
    const ShipSummary starved(powerDownTrader(2, 4));
    EXPECT_FALSE(isShown(starved, "jump.note"));
    EXPECT_TRUE(isShown(starved, "warning.power"));
}

TEST_F(ShipSummaryTest, HullPointsArePlainDigits) {
    ShipDesign d = designerDefault();
    d.tonnage = 150;
    d.configuration = HullConfiguration::dispersedStructure;
    EXPECT_EQ(lineOf(ShipSummary(d), "hull.points").text, "80");
    d.tonnage = 5'000;
    d.configuration = HullConfiguration::standard;
    EXPECT_EQ(lineOf(ShipSummary(d), "hull.points").text, "2000");
}

TEST_F(ShipSummaryTest, ARefreshIsAFreshBuildAlsoAfterALocaleChange) {
    ShipSummary kept(standardTrader());
    ShipDesign d = powerDownTrader(2, 5);
    // kept was built from another design, so anything the refresh leaves over from it differs from
    // a summary built from scratch.
    kept.refresh(d);
    EXPECT_EQ(kept.blocks(), ShipSummary(d).blocks());
    d.applyTenPercentDiscount = false;
    d.weaponMounts.reset();
    kept.refresh(d);
    EXPECT_EQ(kept.blocks(), ShipSummary(d).blocks());
    TextServices::setLocale("de_DE");
    kept.refresh(d);
    EXPECT_EQ(kept.blocks(), ShipSummary(d).blocks());
    EXPECT_EQ(lineOf(kept, "breakdown.fuelTanks").tons, "41");
    // Two summaries that both ignored the locale would still be equal, so a literal text is needed
    // to pin the decimal comma.
    EXPECT_EQ(lineOf(kept, "breakdown.total").cost, "MCr54,24");
}

}  // namespace
}  // namespace orv
