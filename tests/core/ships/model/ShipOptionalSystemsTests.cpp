/*
 * Checks how a ship design turns its fitted options into tons, credits, power and one summary line
 * per option. Tests start from the same default design, set fields on it, then read the totals
 * back, so each figure comes from those fields alone. The first two tests fix the empty and the
 * fully fitted design, the table then covers boundaries one case at a time, and the last test
 * covers number formatting. Amounts in the summary text depend on a locale held outside the
 * design, so it has to be set before any line is compared.
 */
#include "core/ships/model/ShipDesign.h"

#include "ShipFixtures.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using testing::designerDefault;
using Lines = std::vector<std::string>;

class ShipOptionalSystemsTest : public ::testing::Test {
protected:
    // Runs before each test, so the German locale set in the last test cannot leak into another
    // one, whatever the order.
    void SetUp() override { TextServices::setLocale("en_US"); }
};

// This zero baseline is what lets the later tests state absolute figures instead of differences
// from the default design.
TEST_F(ShipOptionalSystemsTest, NothingFittedCountsNothing) {
    const ShipDesign d = designerDefault();
    EXPECT_EQ(d.optionalSystemsTonnage(), 0);
    EXPECT_EQ(d.optionalSystemsCost(), 0);
    EXPECT_EQ(d.optionalSystemsPower(), 0);
    EXPECT_EQ(d.holographicControlsCost(), 0);
    EXPECT_EQ(d.optionalSystemsSummary(), Lines{});
}

TEST_F(ShipOptionalSystemsTest, EveryItemInTonsCreditsAndLines) {
    ShipDesign d = designerDefault();  // 100 t, standard bridge Cr500,000
    d.hasAerofins = true;              // 0.05 × 100 = 5 t; Cr500,000
    d.hasCargoCrane = true;
    // Each started block of 150 tons adds half a ton to the base of 2.5, so 151 already counts as
    // two blocks. The price is Cr1,000,000 per ton of crane.
    d.cargoCraneCargoSpaceTons = 151;         // 2.5 + 0.5 × 2 = 3.5 t; Cr3,500,000
    d.hasCargoScoop = true;                   // 2 t; Cr500,000
    d.collapsibleFuelTankCapacityTons = 100;  // 1 t; Cr50,000
    d.concealedCompartmentTonnage = 3;        // 3 t; Cr60,000
    d.dockingSpaceTonnage = 20;               // 20 t; Cr5,000,000
    d.carriedCraftName = "Pinnace";           // no tons, no credits here
    d.carriedCraftTonnage = 20;
    // The summary line cuts the fraction off and does not round: .89 still gives 1,234,567.
    d.carriedCraftPrice = 1'234'567.89;
    d.miningDronesTonnage = 10;       // 10 t; Cr1,000,000
    d.probeDronesTonnage = 2;         // 2 t; Cr1,000,000
    d.repairDronesTonnage = 3;        // 3 t; Cr600,000
    d.fuelProcessorTonnage = 2;       // 2 t; Cr100,000
    d.hasFuelScoop = true;            // Cr1,000,000
    d.hasAirRaft = true;              // Cr250,000
    d.hasHolographicControls = true;  // 0.25 × 500,000 = Cr125,000
    d.hasHolographicHull = true;      // Cr10,000,000
    // High and luxury staterooms add tons and credits, yet the expected summary has no line for
    // either.
    d.highStateroomCount = 2;         // 12 t; Cr1,600,000
    d.laboratoryTonnage = 4;          // 4 t; Cr1,000,000
    d.hasLibrary = true;              // 4 t; Cr4,000,000
    d.luxuryStateroomCount = 1;       // 10 t; Cr1,500,000
    d.medicalBayCount = 2;            // 8 t; Cr4,000,000
    // The field holds the tonnage served, which the summary shows as 20; the equipment itself
    // takes 0.05 of that, 1 t.
    d.multiEnvironmentTonnage = 20;   // 1 t; Cr500,000
    EXPECT_EQ(d.optionalSystemsTonnage(), 90.5);
    EXPECT_EQ(d.optionalSystemsCost(), 36'285'000);
    // This amount is already part of the 36,285,000 above and must not be added to it again.
    EXPECT_EQ(d.holographicControlsCost(), 125'000);
    // The 50 belongs to the holographic hull, half a point per ton of a 100 t hull.
    EXPECT_EQ(d.optionalSystemsPower(), 55);  // 50 + 2 + 2 + 1
    // The comparison covers order as well as text, so a new option needs its line in the right
    // place, and the carried craft follows the docking space.
    EXPECT_EQ(d.optionalSystemsSummary(),
              (Lines{"Aerofins", "Cargo Crane", "Cargo Scoop", "Collapsible Fuel Tank (100 tons)",
                     "Concealed Compartment (3 tons)", "Docking Space (20 tons)",
                     "Pinnace (20 tons, Cr1,234,567)", "Mining Drones (5 drones)", "Probe Drones (10 drones)",
                     "Repair Drones (3 tons)", "Fuel Processor (40 tons/day)", "Fuel Scoop", "Air/Raft",
                     "Holographic Controls", "Holographic Hull", "Laboratory (4 tons)", "Library",
                     "Medical Bay x2", "Multi-Environment (20 tons)"}));
}

TEST_F(ShipOptionalSystemsTest, TheRulesEdgeCases) {
    struct Case {
        std::string name;
        std::function<void(ShipDesign&)> set;
        // Totals for the whole design, compared exactly, without a tolerance.
        double tons, cost;
        Lines lines;
    };
    const std::vector<Case> cases{
        {"crane serving nothing",
         [](ShipDesign& d) { d.hasCargoCrane = true; },
         2.5,
         2'500'000,
         {"Cargo Crane"}},
        {"crane serving 150 tons",
         [](ShipDesign& d) {
             d.hasCargoCrane = true;
             // Exactly 150 is still one block: 2.5 + 0.5 = 3 t.
             d.cargoCraneCargoSpaceTons = 150;
         },
         3,
         3'000'000,
         {"Cargo Crane"}},
        {"crane serving 301 tons",
         [](ShipDesign& d) {
             d.hasCargoCrane = true;
             // One ton past two full blocks starts a third: 2.5 + 0.5 × 3 = 4 t.
             d.cargoCraneCargoSpaceTons = 301;
         },
         4,
         4'000'000,
         {"Cargo Crane"}},
        {"crane switched off keeps its setting",
         [](ShipDesign& d) { d.cargoCraneCargoSpaceTons = 301; },
         0,
         0,
         {}},
        {"fuel scoop on a streamlined hull is free",
         [](ShipDesign& d) {
             // The same scoop costs Cr1,000,000 on the default hull and on a dispersed structure;
             // only the price depends on the configuration here, the line stays.
             d.configuration = HullConfiguration::streamlined;
             d.hasFuelScoop = true;
         },
         0,
         0,
         {"Fuel Scoop"}},
        {"fuel scoop on a dispersed structure",
         [](ShipDesign& d) {
             d.configuration = HullConfiguration::dispersedStructure;
             d.hasFuelScoop = true;
         },
         0,
         1'000'000,
         {"Fuel Scoop"}},
        // 0.25 × (15,000 + 5,000)
        {"holographic controls of a dual cockpit",
         [](ShipDesign& d) {
             d.tonnage = 40;
             // The cockpit replaces the bridge as the base of the price, so the controls cost a
             // quarter of 20,000 and not of 500,000.
             d.useCockpit = true;
             d.dualCockpit = true;
             d.cockpitEjectorSeat = true;
             d.hasHolographicControls = true;
         },
         0,
         5'000,
         {"Holographic Controls"}},
        // 7 / 10 × 5 = 3.5, truncated
        {"7 tons of mining drones",
         [](ShipDesign& d) { d.miningDronesTonnage = 7; },
         7,
         700'000,
         {"Mining Drones (3 drones)"}},
        {"1 ton of probe drones",
         [](ShipDesign& d) { d.probeDronesTonnage = 1; },
         1,
         500'000,
         {"Probe Drones (5 drones)"}},
        {"2 tons of fuel processor",
         [](ShipDesign& d) { d.fuelProcessorTonnage = 2; },
         2,
         100'000,
         {"Fuel Processor (40 tons/day)"}},
        {"a craft named only with spaces",
         [](ShipDesign& d) {
             // Spaces and tabs alone count as no name, which drops the line although a tonnage is
             // set. A name with other characters is printed with its spaces untouched.
             d.carriedCraftName = " \t ";
             d.carriedCraftTonnage = 10;
         },
         0,
         0,
         {}},
        {"a craft without tonnage or price",
         [](ShipDesign& d) { d.carriedCraftName = "  Gig "; },
         0,
         0,
         {"  Gig  (0 tons, Cr0)"}},
        // The name is text only: kept as stored, markup and all.
        {"a craft whose name looks like markup",
         [](ShipDesign& d) {
             d.carriedCraftName = "<b>Cutter</b>";
             d.carriedCraftPrice = 28'000'000.99;
         },
         0,
         0,
         {"<b>Cutter</b> (0 tons, Cr28,000,000)"}},
        {"an empty name", [](ShipDesign& d) { d.carriedCraftName = ""; }, 0, 0, {}},
        {"less than a ton gives no line", [](ShipDesign& d) { d.laboratoryTonnage = -2; }, -2, -500'000, {}},
        {"one medical bay", [](ShipDesign& d) { d.medicalBayCount = 1; }, 4, 2'000'000, {"Medical Bay x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh design for each case keeps one case's settings out of the next.
        ShipDesign d = designerDefault();
        c.set(d);
        EXPECT_EQ(d.optionalSystemsTonnage(), c.tons);
        EXPECT_EQ(d.optionalSystemsCost(), c.cost);
        EXPECT_EQ(d.optionalSystemsSummary(), c.lines);
    }
}

TEST_F(ShipOptionalSystemsTest, TheCarriedCraftsPriceFollowsTheLocale) {
    ShipDesign d = designerDefault();
    d.carriedCraftName = "Boat";
    d.carriedCraftTonnage = 30;
    d.carriedCraftPrice = 16'473'500.5;
    // The locale changes after the design is filled in, so the summary has to format its numbers
    // when it is called.
    TextServices::setLocale("de_DE");
    EXPECT_EQ(d.optionalSystemsSummary(), Lines{"Boat (30 tons, Cr16.473.500)"});
    TextServices::setLocale("en_US");
    // The same unchanged design now gives the English separators, which would fail if the German
    // text had been kept from the first call.
    EXPECT_EQ(d.optionalSystemsSummary(), Lines{"Boat (30 tons, Cr16,473,500)"});
}

}  // namespace
}  // namespace orv
