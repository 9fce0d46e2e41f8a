/*
 * Builds the default ship design, changes a few fields, and reads the designer's cargo and
 * finalize rows back as the text and visibility a user would see. DesignFormHarness ties the parts
 * together: its constructor takes a function that adjusts the design, and rows are then looked up
 * by string id. Some tests go on to edit the same harness through the form or the session and read
 * the rows again, which shows that the derived rows follow the design.
 */
#include "core/ships/designer/DesignFormHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

const char* const kOverBudget =
    "This design exceeds the hull's tonnage budget \u2014 reduce components or increase hull tonnage.";

TEST(CargoStep, CargoIsWhatTheComponentsLeaveOfTheHull) {
    struct Case {
        const char* name;
        std::int64_t laboratory;
        std::int64_t multiEnvironment;  // 0.05 tons each
        const char* consumed;
        const char* cargo;
        bool warning;
    };
    // The default 100-ton design takes 11 tons: a 10-ton bridge and a 1-ton drive.
    const std::vector<Case> cases{
        {"the default design", 0, 0, "11 of 100 tons", "89 tons", false},
        {"half a ton short of full", 88, 10, "99.5 of 100 tons", "0.5 tons", false},
        {"exactly the hull", 89, 0, "100 of 100 tons", "0 tons", false},
        {"10.5 tons over", 99, 10, "110.5 of 100 tons", "0 tons", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            // These tons come on top of the default 11, so 88 and ten units of 0.05 give 11 + 88 +
            // 0.5 = 99.5.
            d.laboratoryTonnage = c.laboratory;
            d.multiEnvironmentTonnage = c.multiEnvironment;
        });
        EXPECT_EQ(f.text("cargo.consumed"), c.consumed);
        EXPECT_EQ(f.text("cargo.space"), c.cargo);
        EXPECT_EQ(f.shown("cargo.overBudget"), c.warning);
    }
    // The default design is within budget and its warning row is hidden, yet the row still exists
    // and its text and kind can be read.
    DesignForm f;
    EXPECT_EQ(f.text("cargo.overBudget"), kOverBudget);
    EXPECT_EQ(f.row("cargo.overBudget").kind, DesignRowKind::warning);
}

TEST(CargoStep, TheHullsTonsCarryNoGrouping) {
    DesignForm f([](ShipDesign& d) {
        d.tonnage = 2'000;
        d.laboratoryTonnage = 1'000;
        d.multiEnvironmentTonnage = 10;
    });
    // The laboratory and the small units alone take 1,000.5 tons, so the consumed figure has a
    // thousands separator while the hull's 2000 has none. The exact sum is left open.
    const std::string consumed = f.text("cargo.consumed");
    EXPECT_NE(consumed.find(" of 2000 tons"), std::string::npos) << consumed;
    EXPECT_NE(consumed.find("1,"), std::string::npos) << consumed;
}

TEST(FinalizeStep, TheDiscountShowsItsPriceAndTheMaintenanceFollowsIt) {
    // The default design costs Cr7,530,000.
    DesignForm f([](ShipDesign& d) { d.applyTenPercentDiscount = false; });
    EXPECT_EQ(f.text("finalize.totalCost"), "Cr7,530,000");
    EXPECT_FALSE(f.shown("finalize.discounted"));
    EXPECT_EQ(f.text("finalize.maintenance"), "Cr579");  // 7,530,000 / 13,000 = 579.2

    // The total row keeps the full price when the discount goes on. The reduced price has its own
    // row, and maintenance switches to that one.
    ASSERT_TRUE(f.form.setChecked("finalize.discount", true));
    EXPECT_TRUE(f.design().applyTenPercentDiscount);
    EXPECT_EQ(f.text("finalize.totalCost"), "Cr7,530,000");
    EXPECT_TRUE(f.shown("finalize.discounted"));
    EXPECT_EQ(f.text("finalize.discounted"), "Cr6,777,000");
    EXPECT_EQ(f.text("finalize.maintenance"), "Cr521");  // 6,777,000 / 13,000 = 521.3
}

TEST(FinalizeStep, MaintenanceTruncatesOnceFromTheUnroundedPrice) {
    // Cr43,333.5 (a cockpit, a Computer/5 and a craft of Cr3,333.5 on no hull): 0.9 × that is
    // 39,000.15, a maintenance of 3.00001; from the truncated Cr43,333 it would be 2.99998.
    DesignForm f([](ShipDesign& d) {
        d.tonnage = 0;
        d.useCockpit = true;
        d.carriedCraftPrice = 3'333.5;
    });
    EXPECT_EQ(f.text("finalize.totalCost"), "Cr43,333");
    EXPECT_EQ(f.text("finalize.discounted"), "Cr39,000");
    // Cutting off the fraction makes the order of steps visible: 3.00001 shows as 3, but 2.99998
    // would show as 2.
    EXPECT_EQ(f.text("finalize.maintenance"), "Cr3");
}

TEST(FinalizeStep, FreeAirlocksArePerHundredTons) {
    // One airlock per full 100 tons, the remainder being dropped: 99 gives none, and 1,250 gives
    // 12 with 50 tons left over.
    for (const auto& [tonnage, airlocks] :
         std::vector<std::pair<std::int64_t, const char*>>{{99, "0"}, {100, "1"}, {1'250, "12"}}) {
        SCOPED_TRACE(tonnage);
        DesignForm f([tonnage = tonnage](ShipDesign& d) { d.tonnage = tonnage; });
        EXPECT_EQ(f.text("finalize.airlocks"), airlocks);
    }
}

TEST(FinalizeStep, TheBiosphereNoteNamesItsPassengersAndLeavesLifeSupportAlone) {
    DesignForm f;
    EXPECT_FALSE(f.shown("finalize.biosphere"));
    EXPECT_EQ(f.text("finalize.people"), "7");
    EXPECT_EQ(f.text("finalize.lifeSupport"), "Cr7,000");  // 7 people × 1,000
    // Three tons carry six passengers, two per ton. Life support must stay at 7 × 1,000 because
    // the note is information and not a deduction.
    ASSERT_TRUE(f.session.edit([](ShipDesign& d) { d.highGuard.biosphereTons = 3; }));
    EXPECT_TRUE(f.shown("finalize.biosphere"));
    EXPECT_EQ(f.text("finalize.biosphere"),
              "Biosphere offsets life support for 6 passengers \u2014 no baseline per-passenger cost is "
              "available to subtract, so this isn't reflected in the total above.");
    EXPECT_EQ(f.text("finalize.lifeSupport"), "Cr7,000");

    // A negative count from a file shows no note; a huge one saturates instead of wrapping.
    DesignForm negative([](ShipDesign& d) { d.highGuard.biosphereTons = -3; });
    EXPECT_FALSE(negative.shown("finalize.biosphere"));
    // Two passengers per ton would double the largest 64-bit value. A wrapped product would be
    // negative and hide the note, just as the -3 above does.
    DesignForm huge([](ShipDesign& d) { d.highGuard.biosphereTons = std::numeric_limits<std::int64_t>::max(); });
    EXPECT_TRUE(huge.shown("finalize.biosphere"));
}

}  // namespace
}  // namespace orv
