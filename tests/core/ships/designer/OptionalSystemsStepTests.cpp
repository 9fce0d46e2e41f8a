/*
 * Exercises the optional systems of the ship design form: crane, air raft, holographics, library,
 * concealed compartment, carried craft and the totals. A test hands the harness a lambda that
 * alters the starting ShipDesign, then reads rows by their string key or edits them through
 * `form`, and compares what the rows show with what the design stores. Edits return a bool, so a
 * refused edit shows as false together with an unchanged design. Hiding a row and clearing its
 * value are separate matters: the crane and carried craft tests hide rows and then check that the
 * stored values survived.
 */
#include "core/ships/designer/DesignFormHarness.h"
#include "core/ships/designer/DesignNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

// The note is matched as start, number and end, so a test can insert the cargo space it reads from
// the design. A change of wording in the form, the dash included, has to be made here too.
const std::string kCraneNoteStart =
    "The crane's own tonnage/cost depends on the cargo hold it services, which in turn depends on everything "
    "else installed (including the crane) \u2014 so this can't be computed automatically. Set it to the "
    "ship's current Cargo Space, ";
const std::string kCraneNoteEnd = " tons (Step 12, below), left at 0 this undercounts the crane.";

TEST(OptionalSystemsStep, TheCraneIsSizedByTheCargoSpaceItServes) {
    // The crane takes 2.5 tons plus half a ton for each started 150 tons served: 150 is one step
    // and gives 3, 151 starts a second and gives 3.5, 301 starts a third and gives 4. The price
    // works out at Cr1,000,000 a ton.
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {0, "2.5 tons / Cr2,500,000"},
        {150, "3 tons / Cr3,000,000"},
        {151, "3.5 tons / Cr3,500,000"},
        {301, "4 tons / Cr4,000,000"},
    };
    for (const auto& [served, text] : cases) {
        SCOPED_TRACE(served);
        // Before C++20 a lambda can't capture a structured binding by name, so the init-capture
        // makes an ordinary copy of it.
        DesignForm f([served = served](ShipDesign& d) {
            d.hasCargoCrane = true;
            d.cargoCraneCargoSpaceTons = served;
        });
        EXPECT_EQ(f.text("optional.craneFigures"), text);
        // The step's totals count the same crane.
        EXPECT_EQ(f.design().optionalSystemsTonnage(), cargoCraneTonnage(served));
    }

    // Switched off, the crane's rows hide and keep the serviced space.
    DesignForm f([](ShipDesign& d) {
        d.hasCargoCrane = true;
        d.cargoCraneCargoSpaceTons = 151;
    });
    for (const char* key : {"optional.craneCargo", "optional.craneNote", "optional.craneFigures"})
        EXPECT_TRUE(f.shown(key)) << key;
    // Unchecking must leave the 151 in place, so that the number is still there if the crane is
    // switched on again.
    ASSERT_TRUE(f.form.setChecked("optional.crane", false));
    for (const char* key : {"optional.craneCargo", "optional.craneNote", "optional.craneFigures"})
        EXPECT_FALSE(f.shown(key)) << key;
    EXPECT_EQ(f.design().cargoCraneCargoSpaceTons, 151);
    EXPECT_EQ(f.row("optional.craneCargo").range.maximum, 10'000);
}

TEST(OptionalSystemsStep, TheCraneNoteSuggestsTheCargoSpaceLeft) {
    // 100 t: basic bridge 6, drive 1, fuel, ... leave some tons; the crane's 2.5 count too.
    DesignForm f([](ShipDesign& d) { d.hasCargoCrane = true; });
    const double left = f.design().cargoSpace();
    // Guards the comparison below: without cargo space left the note would say 0, and the test
    // would no longer show that the real remainder is used.
    ASSERT_GT(left, 0);
    EXPECT_EQ(f.text("optional.craneNote"), kCraneNoteStart + DesignNumbers::decimal(left) + kCraneNoteEnd);

    // 500 tons of laboratory far exceed the 100-ton hull and leave no cargo space; the note then
    // names 0 instead of a negative figure.
    DesignForm full([](ShipDesign& d) {
        d.hasCargoCrane = true;
        d.laboratoryTonnage = 500;
    });
    EXPECT_EQ(full.text("optional.craneNote"), kCraneNoteStart + "0" + kCraneNoteEnd);
}

TEST(OptionalSystemsStep, TheAirRaftShowsItsPriceOnlyWhenCarried) {
    DesignForm f;
    EXPECT_FALSE(f.shown("optional.airRaftCost"));
    ASSERT_TRUE(f.form.setChecked("optional.airRaft", true));
    EXPECT_TRUE(f.shown("optional.airRaftCost"));
    EXPECT_EQ(f.text("optional.airRaftCost"), "Cr250,000");
    EXPECT_EQ(f.row("optional.airRaft").kind, DesignRowKind::plainToggle);
}

TEST(OptionalSystemsStep, HolographicSystemsAreGatedAndTheLibraryRaisesTheLevel) {
    struct Case {
        std::int64_t techLevel;
        bool controls, hull;
    };
    // Levels 8, 9 and 10 straddle both limits: the controls open at 9, the hull at 10. The library
    // is enabled at all three.
    for (const Case& c : std::vector<Case>{{8, false, false}, {9, true, false}, {10, true, true}}) {
        SCOPED_TRACE(c.techLevel);
        DesignForm f([&](ShipDesign& d) { d.techLevel = c.techLevel; });
        EXPECT_EQ(f.row("optional.holographicControls").enabled, c.controls);
        EXPECT_EQ(f.row("optional.holographicHull").enabled, c.hull);
        EXPECT_TRUE(f.row("optional.library").enabled);
    }

    DesignForm low([](ShipDesign& d) { d.techLevel = 7; });
    // At level 7 the two kinds of rule differ: a gated toggle refuses the edit and returns false,
    // while the library is accepted and lifts the design from 7 to 8.
    EXPECT_FALSE(low.form.setChecked("optional.holographicControls", true));
    ASSERT_TRUE(low.form.setChecked("optional.library", true));
    EXPECT_EQ(low.design().techLevel, 8);

    DesignForm all([](ShipDesign& d) {
        d.techLevel = 10;
        d.hasLibrary = d.hasHolographicControls = d.hasHolographicHull = true;
    });
    // Going down from 10 to 8 drops what the new level can't support: the controls need 9 and the
    // hull 10, so both are cleared, while the library needs 8 and stays.
    ASSERT_TRUE(all.form.enterInteger("hull.techLevel", 8));
    EXPECT_TRUE(all.design().hasLibrary);
    EXPECT_FALSE(all.design().hasHolographicControls);
    EXPECT_FALSE(all.design().hasHolographicHull);
    EXPECT_FALSE(all.row("optional.holographicHull").checked);
}

TEST(OptionalSystemsStep, TheConcealedCompartmentTakesAtMostFivePercentOfTheHull) {
    // The bound is tonnage / 20 in whole tons, rounded down and held at 0 or above: 119 gives 5,
    // 19 gives 0, and -500 gives 0 rather than -25. The largest int64 value catches a formula that
    // multiplies by 5 before dividing by 100, which would overflow.
    const std::vector<std::pair<std::int64_t, std::int64_t>> cases{
        {100, 5}, {119, 5}, {120, 6}, {19, 0}, {2'000, 100}, {-500, 0},
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max() / 20},
    };
    for (const auto& [tonnage, upper] : cases) {
        SCOPED_TRACE(tonnage);
        DesignForm f([tonnage = tonnage](ShipDesign& d) { d.tonnage = tonnage; });
        const DesignRow& row = f.row("optional.concealed");
        EXPECT_EQ(row.range.minimum, 0);
        EXPECT_EQ(row.range.maximum, upper);
    }
    // A typed number beyond the bound is stored as typed.
    DesignForm f;
    ASSERT_TRUE(f.form.enterInteger("optional.concealed", 40));
    EXPECT_EQ(f.design().concealedCompartmentTonnage, 40);
}

TEST(OptionalSystemsStep, TheCarriedCraftRowsFollowTheDockingSpace) {
    const char* const craftRows[] = {"optional.craftName", "optional.craftTons", "optional.craftPrice"};
    DesignForm f;
    for (const char* key : craftRows)
        EXPECT_FALSE(f.shown(key)) << key;
    ASSERT_TRUE(f.form.enterInteger("optional.docking", 1));
    for (const char* key : craftRows)
        EXPECT_TRUE(f.shown(key)) << key;
    const DesignRow& name = f.row("optional.craftName");
    EXPECT_EQ(name.kind, DesignRowKind::textField);
    EXPECT_EQ(name.label, "Carried Craft Name");
    EXPECT_EQ(name.placeholder, "e.g. Launch");
    EXPECT_EQ(name.text, "");
    const DesignRow& price = f.row("optional.craftPrice");
    EXPECT_EQ(price.kind, DesignRowKind::decimal);
    EXPECT_EQ(price.label, "Carried Craft Price (Cr)");
    EXPECT_EQ(price.placeholder, "Price");
    EXPECT_EQ(price.fieldWidth, 100);
    // Zero stands for no price: entering 0 further down removes the stored value instead of saving
    // a 0.
    EXPECT_EQ(price.decimalValue, 0);
    EXPECT_EQ(f.row("optional.craftTons").value, 0);

    // The name is written as typed; an empty one leaves the field absent, also when saved.
    ASSERT_TRUE(f.form.enterText("optional.craftName", "L"));
    ASSERT_TRUE(f.form.enterText("optional.craftName", "La"));
    EXPECT_EQ(f.design().carriedCraftName, "La");
    ASSERT_TRUE(f.form.enterText("optional.craftName", ""));
    EXPECT_FALSE(f.design().carriedCraftName.has_value());
    // A single space is neither trimmed nor taken for empty. It is also the name that has to
    // survive the hiding below.
    ASSERT_TRUE(f.form.enterText("optional.craftName", " "));
    EXPECT_EQ(f.design().carriedCraftName, " ");

    ASSERT_TRUE(f.form.enterDecimal("optional.craftPrice", 1'500'000));
    EXPECT_EQ(f.design().carriedCraftPrice, 1'500'000);
    EXPECT_EQ(f.row("optional.craftPrice").decimalValue, 1'500'000);
    ASSERT_TRUE(f.form.enterDecimal("optional.craftPrice", 0));
    EXPECT_FALSE(f.design().carriedCraftPrice.has_value());
    // Leaves known values behind, a fractional price among them, to compare once the rows are
    // hidden.
    ASSERT_TRUE(f.form.enterDecimal("optional.craftPrice", 0.5));
    ASSERT_TRUE(f.form.enterInteger("optional.craftTons", 8));

    // No docking space: the rows hide, the craft is kept and takes no input.
    ASSERT_TRUE(f.form.enterInteger("optional.docking", 0));
    for (const char* key : craftRows)
        EXPECT_FALSE(f.shown(key)) << key;
    EXPECT_FALSE(f.form.enterText("optional.craftName", "Gig"));
    EXPECT_EQ(f.design().carriedCraftName, " ");
    EXPECT_EQ(f.design().carriedCraftPrice, 0.5);
    EXPECT_EQ(f.design().carriedCraftTonnage, 8);
}

TEST(OptionalSystemsStep, ThePriceTakesFiniteNumbersOnlySoTheDesignAlwaysEncodes) {
    DesignForm f([](ShipDesign& d) {
        d.dockingSpaceTonnage = 10;
        d.carriedCraftPrice = 250'000;
    });
    // Each value must be turned down without touching the 250,000, since the encoding check at the
    // end relies on the price still being finite. A stored NaN would also fail the equality
    // checks, as NaN equals nothing.
    for (const double bad : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(f.form.enterDecimal("optional.craftPrice", bad));
        EXPECT_EQ(f.design().carriedCraftPrice, 250'000);
        EXPECT_EQ(f.row("optional.craftPrice").decimalValue, 250'000);
    }
    EXPECT_TRUE(encodeShipDesign(f.design()).ok());
}

TEST(OptionalSystemsStep, TheCarriedCraftWarningAsksForACraftLargerThanTheSpace) {
    struct Case {
        const char* name;
        std::int64_t docking;
        std::optional<std::int64_t> craft;
        bool warning;
    };
    // The warning needs more craft tons than docking tons and some docking space: 10 in 10 fits,
    // and 20 tons with no docking space stay silent, as the craft rows are hidden then too.
    const std::vector<Case> cases{
        {"20 t in 10 t", 10, 20, true},
        {"10 t in 10 t", 10, 10, false},
        {"no tonnage stored", 10, std::nullopt, false},
        {"a negative tonnage from a file", 10, -30, false},
        {"no docking space", 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.dockingSpaceTonnage = c.docking;
            d.carriedCraftTonnage = c.craft;
        });
        EXPECT_EQ(f.shown("optional.craftWarning"), c.warning);
        // Kind and text are checked in the quiet cases as well: the row keeps its wording while
        // hidden, and what changes is `shown`.
        EXPECT_EQ(f.row("optional.craftWarning").kind, DesignRowKind::warning);
        EXPECT_EQ(f.text("optional.craftWarning"), "Carried craft tonnage exceeds the Docking Space bought above.");
    }
}

TEST(OptionalSystemsStep, TheTotalsCountEverySystemAndItsPower) {
    // The holographic hull adds Cr20,000,000 (200 tons at 100,000) but no tonnage, so the 23 tons
    // come from the other three systems.
    DesignForm f([](ShipDesign& d) {
        d.tonnage = 200;
        d.hasHolographicHull = true;
        d.fuelProcessorTonnage = 10;
        d.medicalBayCount = 2;
        d.multiEnvironmentTonnage = 100;
    });
    // Multi-environment space draws 0.05 power a ton, so its 100 tons account for 5 of the 117.
    EXPECT_EQ(f.text("optional.power"), "117");
    // 10 + 8 + 5 tons; 100,000 × 200 + 50,000 × 10 + 2,000,000 × 2 + 25,000 × 100.
    EXPECT_EQ(f.text("optional.tons"), "23 tons");
    EXPECT_EQ(f.text("optional.cost"), "Cr27,000,000");

    DesignForm none;
    EXPECT_EQ(none.text("optional.tons"), "0 tons");
    EXPECT_EQ(none.text("optional.cost"), "Cr0");
    EXPECT_EQ(none.text("optional.power"), "0");
}

}  // namespace
}  // namespace orv
