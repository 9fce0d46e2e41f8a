/*
 * Checks the drive rows of the designer form: tonnage and cost, the jump warning, input bounds and
 * the conditions that enable the drive toggles. Each test builds a harness whose start function
 * writes fields straight into the design, then reads rows by key or sends input through the form.
 * Because start skips the change rules, designs that the form's own inputs would refuse can be set
 * up too. Input calls return whether the form took the value, and rows are read again afterwards
 * to see the effect.
 */
#include "core/ships/designer/DesignFormHarness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

std::function<void(ShipDesign&)> jumpDrive(std::int64_t rating) {
    // The rating is captured by value because the returned function runs after this call has
    // ended.
    return [rating](ShipDesign& d) {
        d.hasJumpDrive = true;
        d.jumpDriveRating = rating;
    };
}

TEST(DrivesStep, DriveFiguresFollowTheHull) {
    struct Case {
        const char* name;
        std::function<void(ShipDesign&)> start;
        const char* key;  // "drives.manoeuvre", "drives.reaction" or "drives.jump"
        const char* tons;
        const char* cost;
    };
    // On the 100 t hull, thrust 2 takes 2%, or 2 tons, at Cr2,000,000 a ton. A jump drive takes
    // 2.5% per rating plus a fixed 5 tons: Jump-2 is 5 + 5 = 10 tons at Cr1,500,000 a ton, and
    // rating 0 leaves just the fixed part.
    const std::vector<Case> cases{
        {"thrust 2 on 100 t", [](ShipDesign& d) { d.manoeuvreDriveRating = 2; }, "drives.manoeuvre", "2 tons",
         "Cr4,000,000"},
        {"a concealed drive costs a quarter more",
         [](ShipDesign& d) {
             // Concealment multiplies both figures by 1.25: 2 tons become 2.5 and Cr4,000,000
             // becomes Cr5,000,000.
             d.manoeuvreDriveRating = 2;
             d.highGuard.hasConcealedManoeuvreDrive = true;
         },
         "drives.manoeuvre", "2.5 tons", "Cr5,000,000"},
        {"thrust 0 still takes the table's half percent", [](ShipDesign& d) { d.manoeuvreDriveRating = 0; },
         "drives.manoeuvre", "0.5 tons", "Cr1,000,000"},
        {"a 150 t dispersed structure is sized on 200 t",
         [](ShipDesign& d) {
             // The rating stays at the default design's. 2 tons is 1% of 200 t; 150 t would give
             // 1.5 tons.
             d.tonnage = 150;
             d.configuration = HullConfiguration::dispersedStructure;
         },
         "drives.manoeuvre", "2 tons", "Cr4,000,000"},
        {"reaction thrust 3",
         [](ShipDesign& d) {
             // Reaction thrust takes 2% of the hull per point, 3 x 2 = 6 tons at Cr200,000 a ton;
             // the concealment factor would make it 7.5 tons.
             d.hasReactionDrive = true;
             d.reactionDriveRating = 3;
             d.highGuard.hasConcealedManoeuvreDrive = true;  // not for the reaction drive
         },
         "drives.reaction", "6 tons", "Cr1,200,000"},
        {"Jump-2", jumpDrive(2), "drives.jump", "10 tons", "Cr15,000,000"},
        {"Jump-1", jumpDrive(1), "drives.jump", "7.5 tons", "Cr11,250,000"},
        {"a rating outside the table keeps the 5 tons", jumpDrive(0), "drives.jump", "5 tons", "Cr7,500,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f(c.start);
        const std::string key = c.key;
        EXPECT_TRUE(f.shown(key + "Tons"));
        EXPECT_EQ(f.text(key + "Tons"), c.tons);
        EXPECT_EQ(f.text(key + "Cost"), c.cost);
    }
}

TEST(DrivesStep, TheJumpWarningShowsUnderTenTons) {
    const char* warning =
        "A jump drive must be a minimum of 10 tons \u2014 increase hull tonnage or Jump rating.";
    struct Case {
        std::int64_t rating;
        const char* label;
        bool warned;
    };
    // The limit itself passes: on the default hull these ratings give 5, 7.5 and 10 tons, and
    // exactly 10 is not warned about.
    for (const Case& c : {Case{0, "Jump-0", true}, Case{1, "Jump-1", true}, Case{2, "Jump-2", false}}) {
        SCOPED_TRACE(c.rating);
        DesignForm f([&](ShipDesign& d) {
            d.hasJumpDrive = true;
            d.jumpDriveRating = c.rating;
        });
        EXPECT_EQ(f.text("drives.jumpRating"), c.label);  // the stored rating, also outside the range
        EXPECT_EQ(f.shown("drives.jumpWarning"), c.warned);
        // The text is filled in even while the row is hidden, so visibility has to be checked
        // through shown().
        EXPECT_EQ(f.text("drives.jumpWarning"), warning);
    }
    DesignForm none;
    EXPECT_FALSE(none.shown("drives.jumpWarning"));
}

TEST(DrivesStep, SwitchingTheReactionDriveOffHidesItsRowsAndKeepsItsThrust) {
    DesignForm f([](ShipDesign& d) {
        d.manoeuvreDriveRating = 2;
        d.hasReactionDrive = true;
        d.reactionDriveRating = 3;
    });
    EXPECT_EQ(f.text("drives.reactionThrust"), "Thrust 3");
    EXPECT_EQ(f.text("drives.combinedThrust"), "5");

    EXPECT_TRUE(f.form.setChecked("drives.reaction", false));
    for (const char* key : {"drives.reactionThrust", "drives.reactionTons", "drives.reactionCost"})
        EXPECT_FALSE(f.shown(key)) << key;
    // Only a fitted drive counts: 2 + 3 = 5 before, 2 now, although the stored reaction rating is
    // still 3.
    EXPECT_EQ(f.text("drives.combinedThrust"), "2");
    EXPECT_EQ(f.design().reactionDriveRating, 3);
    EXPECT_FALSE(f.form.enterInteger("drives.reactionThrust", 4));  // hidden rows take no input

    EXPECT_TRUE(f.form.setChecked("drives.reaction", true));
    EXPECT_TRUE(f.shown("drives.reactionThrust"));
    EXPECT_EQ(f.text("drives.reactionThrust"), "Thrust 3");
    EXPECT_EQ(f.text("drives.combinedThrust"), "5");
}

TEST(DrivesStep, StepperBoundsFollowTheTechLevel) {
    struct Case {
        std::int64_t techLevel;
        std::int64_t manoeuvre;
        std::int64_t reaction;
        std::int64_t jump;
    };
    // In these cases the reaction maximum rises by 3 per level from level 7 and stops at 16, so
    // level 11 gives 15 and level 12 gives 16, not 18. The jump maximum is the level minus 9, held
    // between 1 and 9, so its range is not empty even at level 0.
    const std::vector<Case> cases{
        {0, 0, 0, 1},   {6, 0, 0, 1},   {7, 0, 3, 1},    {8, 0, 6, 1},    {9, 1, 9, 1},    {10, 3, 12, 1},
        {11, 5, 15, 2}, {12, 6, 16, 3}, {16, 10, 16, 7}, {17, 11, 16, 8}, {18, 11, 16, 9}, {25, 11, 16, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.techLevel);
        DesignForm f([&](ShipDesign& d) {
            d.techLevel = c.techLevel;
            d.hasReactionDrive = true;
            d.hasJumpDrive = true;
        });
        const DesignRow& manoeuvre = f.row("drives.manoeuvreThrust");
        EXPECT_EQ(manoeuvre.range.minimum, 0);
        EXPECT_EQ(manoeuvre.range.maximum, c.manoeuvre);
        EXPECT_EQ(f.row("drives.reactionThrust").range.minimum, 0);
        EXPECT_EQ(f.row("drives.reactionThrust").range.maximum, c.reaction);
        EXPECT_EQ(f.row("drives.jumpRating").range.minimum, 1);
        EXPECT_EQ(f.row("drives.jumpRating").range.maximum, c.jump);
    }

    // The bounds are those of the level after each change.
    DesignForm f([](ShipDesign& d) { d.manoeuvreDriveRating = 0; });
    EXPECT_EQ(f.text("drives.manoeuvreThrust"), "Thrust 0");
    EXPECT_TRUE(f.form.enterInteger("hull.techLevel", 16));
    EXPECT_EQ(f.row("drives.manoeuvreThrust").range.maximum, 10);
    EXPECT_TRUE(f.form.enterInteger("drives.manoeuvreThrust", 10));
    EXPECT_EQ(f.text("drives.manoeuvreThrust"), "Thrust 10");
}

TEST(DrivesStep, TheDriveTogglesHaveTheirGatesButTheRowsFollowTheFields) {
    struct Case {
        std::int64_t techLevel;
        std::int64_t tonnage;
        bool reaction;
        bool jump;
    };
    // The reaction toggle needs level 7; the jump toggle needs level 9 and 100 t together. 2,000 t
    // at level 8 and 99 t at level 16 each miss one half.
    for (const Case& c : {Case{6, 100, false, false}, Case{7, 100, true, false}, Case{8, 2'000, true, false},
                          Case{9, 99, true, false}, Case{9, 100, true, true}, Case{16, 99, true, false}}) {
        SCOPED_TRACE(std::to_string(c.techLevel) + " at " + std::to_string(c.tonnage) + " t");
        DesignForm f([&](ShipDesign& d) {
            d.techLevel = c.techLevel;
            d.tonnage = c.tonnage;
        });
        EXPECT_EQ(f.row("drives.reaction").enabled, c.reaction);
        EXPECT_EQ(f.row("drives.jump").enabled, c.jump);
        // A disabled toggle refuses the tick, so the return value matches the gate.
        EXPECT_EQ(f.form.setChecked("drives.jump", true), c.jump);
    }

    // A design read with both drives on a small hull at a low level shows every drive row.
    DesignForm read([](ShipDesign& d) {
        d.techLevel = 5;
        d.tonnage = 60;
        d.manoeuvreDriveRating = 6;
        d.hasReactionDrive = true;
        d.reactionDriveRating = 2;
        d.hasJumpDrive = true;
        d.jumpDriveRating = 3;
    });
    EXPECT_FALSE(read.row("drives.jump").enabled);
    EXPECT_TRUE(read.row("drives.jump").checked);
    for (const char* key : {"drives.reactionThrust", "drives.reactionTons", "drives.jumpRating",
                            "drives.jumpTons", "drives.jumpCost"})
        EXPECT_TRUE(read.shown(key)) << key;
    EXPECT_EQ(read.text("drives.manoeuvreThrust"), "Thrust 6");
    // The bound limits input and does not clamp what is stored: thrust 6 stays on show with a
    // maximum of 0, and the combined figure is 6 + 2 = 8.
    EXPECT_EQ(read.row("drives.manoeuvreThrust").range.maximum, 0);
    EXPECT_EQ(read.text("drives.jumpRating"), "Jump-3");
    EXPECT_EQ(read.text("drives.combinedThrust"), "8");
}

}  // namespace
}  // namespace orv
