/*
 * Covers the power plant and fuel steps of the ship design form: what a plant yields and costs,
 * which types a tech level allows, which power message appears, and how much fuel the fitted parts
 * need. Starting states are written straight into the design, while edits go through the form by
 * row key and are then read back. The two steps are linked by the plant's tonnage: at 0 tons the
 * power falls short and the plant's fuel rows hide.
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

TEST(PowerPlantStep, OutputAndPriceFollowTypeAndTonnage) {
    struct Case {
        PowerPlantType type;
        std::int64_t tons;
        const char* output;
        const char* cost;
    };
    // Dividing by the tonnage gives the rates: fusion TL12 yields 15 power a ton for Cr1,000,000,
    // so 10 tons make 150; fission yields 8 a ton for Cr400,000, so 5 tons make 40 for
    // Cr2,000,000.
    for (const Case& c : {Case{PowerPlantType::fusionTL12, 10, "150", "Cr10,000,000"},
                          Case{PowerPlantType::fission, 5, "40", "Cr2,000,000"},
                          Case{PowerPlantType::fusionTL8, 0, "0", "Cr0"}}) {
        SCOPED_TRACE(c.tons);
        DesignForm f([&](ShipDesign& d) {
            d.powerPlantType = c.type;
            d.powerPlantTonnage = c.tons;
        });
        EXPECT_EQ(f.text("power.output"), c.output);
        EXPECT_EQ(f.text("power.cost"), c.cost);
    }

    // No plant: short of power, and no runway to carry fuel for.
    DesignForm none([](ShipDesign& d) { d.powerPlantTonnage = 0; });
    EXPECT_TRUE(none.shown("power.shortfall"));
    EXPECT_FALSE(none.shown("fuel.runway"));
    EXPECT_FALSE(none.shown("fuel.plantFuel"));
}

TEST(PowerPlantStep, TypesAreGatedByTechLevelAndTonnageByTheHull) {
    struct Case {
        std::int64_t techLevel;
        std::vector<bool> enabled;
    };
    // The flags stand in the order of the row's options, with fission at index 0. At 5 even the
    // first is closed; 11 opens three, 19 shows two more and 20 the last.
    for (const Case& c :
         {Case{5, {false, false, false, false, false, false}},
          Case{11, {true, true, true, false, false, false}}, Case{19, {true, true, true, true, true, false}},
          Case{20, {true, true, true, true, true, true}}}) {
        SCOPED_TRACE(c.techLevel);
        DesignForm f([&](ShipDesign& d) { d.techLevel = c.techLevel; });
        EXPECT_EQ(f.optionsEnabled("power.type"), c.enabled);
    }
    DesignForm f([](ShipDesign& d) { d.techLevel = 11; });
    EXPECT_EQ(f.row("power.type").label, "Power Plant");
    EXPECT_EQ(f.text("power.type"), "Fusion (TL8)");
    // Index 3 is the first option closed at 11 in the table above, so choosing it returns false;
    // index 0 is open and goes through.
    EXPECT_FALSE(f.form.choose("power.type", 3));
    EXPECT_TRUE(f.form.choose("power.type", 0));
    EXPECT_EQ(f.text("power.type"), "Fission");

    const DesignRow& tonnage = f.row("power.tonnage");
    EXPECT_EQ(tonnage.placeholder, "Tonnage");
    EXPECT_EQ(tonnage.fieldWidth, 60);
    // The range runs from 0 to the hull's 100 tons. It bounds the control but doesn't clamp typed
    // input.
    EXPECT_EQ(tonnage.range.minimum, 0);
    EXPECT_EQ(tonnage.range.maximum, 100);
    EXPECT_TRUE(f.form.enterInteger("power.tonnage", 250));  // typed beyond the hull: stored as typed
    EXPECT_EQ(f.design().powerPlantTonnage, 250);

    // A negative hull must not put a maximum of -50 below the minimum of 0, so the range closes to
    // 0..0.
    DesignForm negative([](ShipDesign& d) { d.tonnage = -50; });
    EXPECT_EQ(negative.row("power.tonnage").range.minimum, 0);
    EXPECT_EQ(negative.row("power.tonnage").range.maximum, 0);
}

TEST(PowerPlantStep, ThePowerMessageIsDecidedInOrder) {
    const char* shortfall =
        "Power output doesn't cover basic systems + manoeuvre drive \u2014 increase the power plant's "
        "tonnage or "
        "drop to a higher-output type.";
    const char* jumpNote =
        "Power output covers day-to-day systems but not the jump drive as well \u2014 other systems will "
        "need to "
        "power down to jump.";
    // 100 t at thrust 1 needs 20 for basic systems and 10 for the drive; Jump-1 another 10.
    // A chemical plant gives 5 a ton.
    struct Case {
        const char* name;
        std::int64_t plantTons;
        std::int64_t multiEnvironmentTons;  // 0.05 power a ton
        bool jump;
        const char* required;
        bool shortfall;
        bool jumpNote;
    };
    // Two sums are held against the output in turn, and the first that exceeds it picks the
    // message. 6 tons give 30: a need of 30 is covered, since equal is enough; 10
    // multi-environment tons add 0.5 and cause the shortfall; the jump's 10 makes 40 and brings
    // just the note. 8 tons give 40 and cover both sums.
    const std::vector<Case> cases{
        {"30 against 30 covers it", 6, 0, false, "30", false, false},
        {"30.5 against 30 falls short", 6, 10, false, "30.5", true, false},
        {"falling short outranks the jump note", 6, 10, true, "30.5", true, false},
        {"30 and 10 for the jump against 30", 6, 0, true, "30", false, true},
        {"40 against 40 covers the jump too", 8, 0, true, "30", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.powerPlantType = PowerPlantType::chemical;
            d.powerPlantTonnage = c.plantTons;
            d.multiEnvironmentTonnage = c.multiEnvironmentTons;
            d.hasJumpDrive = c.jump;
        });
        // The required figure leaves the jump out, which is why it stays at 30 in the fourth and
        // fifth cases. The sum with the jump has its own row, shown while a jump drive is fitted.
        EXPECT_EQ(f.text("power.required"), c.required);
        EXPECT_EQ(f.shown("power.requiredWithJump"), c.jump);
        EXPECT_EQ(f.shown("power.shortfall"), c.shortfall);
        EXPECT_EQ(f.shown("power.jumpNote"), c.jumpNote);
        // Both messages keep their kind and text while hidden, so these checks hold in all the
        // cases and don't depend on which message is showing.
        EXPECT_EQ(f.row("power.shortfall").kind, DesignRowKind::warning);
        EXPECT_EQ(f.row("power.jumpNote").kind, DesignRowKind::caption);
        EXPECT_EQ(f.text("power.shortfall"), shortfall);
        EXPECT_EQ(f.text("power.jumpNote"), jumpNote);
    }

    DesignForm f([](ShipDesign& d) {
        d.powerPlantType = PowerPlantType::chemical;
        d.powerPlantTonnage = 6;
        d.hasJumpDrive = true;
    });
    EXPECT_EQ(f.text("power.requiredWithJump"), "40");
    // The drive is removed through a row of the drives step, so this checks that the power rows
    // follow an edit made elsewhere: 30 against 30 remains, and neither message is left.
    EXPECT_TRUE(f.form.setChecked("drives.jump", false));
    EXPECT_FALSE(f.shown("power.jumpNote"));
    EXPECT_FALSE(f.shown("power.shortfall"));
    EXPECT_FALSE(f.shown("power.requiredWithJump"));
}

TEST(FuelStep, EachPartShowsItsFuelWhileItIsFitted) {
    DesignForm f([](ShipDesign& d) {
        d.hasReactionDrive = true;
        d.reactionDriveRating = 2;
        d.reactionDriveOperatingHours = 10;
        d.hasJumpDrive = true;
        d.jumpDriveRating = 2;
        d.jumpsCarried = 2;
        d.powerPlantTonnage = 10;
        d.powerPlantFuelWeeks = 4;
    });
    EXPECT_EQ(f.text("fuel.note"), "No cost is associated with fuel tank space \u2014 only tonnage.");
    EXPECT_EQ(f.text("fuel.reactionHours"), "10 h");
    // In the 100-ton hull, thrust 2 burns 5 tons an hour, so 10 hours need 50. The two jumps take
    // 20 tons each, and 4 weeks of a 10-ton plant take 1, which makes the total 50 + 40 + 1 = 91.
    EXPECT_EQ(f.text("fuel.reactionFuel"), "50 tons");
    EXPECT_EQ(f.text("fuel.jumpsCarried"), "2");
    EXPECT_EQ(f.text("fuel.jumpFuel"), "40 tons");
    EXPECT_EQ(f.text("fuel.runway"), "4 weeks");
    EXPECT_EQ(f.text("fuel.plantFuel"), "1 tons");
    EXPECT_EQ(f.text("fuel.total"), "91 tons");

    // A fitted drive at thrust 0 still uses fuel: 10 hours at 0.25 tons make 2.5, not 0.
    EXPECT_TRUE(f.form.enterInteger("drives.reactionThrust", 0));
    EXPECT_EQ(f.text("fuel.reactionFuel"), "2.5 tons");  // a quarter ton an hour, whatever the hull

    // With both drives and the plant gone, the six rows hide and the total drops to 0. Stored
    // settings such as the 4 weeks remain, so the total must not count fuel for parts that are no
    // longer fitted.
    EXPECT_TRUE(f.form.setChecked("drives.reaction", false));
    EXPECT_TRUE(f.form.setChecked("drives.jump", false));
    EXPECT_TRUE(f.form.enterInteger("power.tonnage", 0));
    for (const char* key : {"fuel.reactionHours", "fuel.reactionFuel", "fuel.jumpsCarried", "fuel.jumpFuel",
                            "fuel.runway", "fuel.plantFuel"})
        EXPECT_FALSE(f.shown(key)) << key;
    EXPECT_EQ(f.text("fuel.total"), "0 tons");

    // Back at 1 ton the runway shows the weeks it had.
    EXPECT_TRUE(f.form.enterInteger("power.tonnage", 1));
    EXPECT_TRUE(f.shown("fuel.runway"));
    EXPECT_EQ(f.text("fuel.runway"), "4 weeks");
}

TEST(FuelStep, TheSteppersRunOverTheirRanges) {
    // The three values start at 1, so the labels can be compared at the lower end of their ranges.
    DesignForm f([](ShipDesign& d) {
        d.hasReactionDrive = true;
        d.hasJumpDrive = true;
        d.reactionDriveOperatingHours = 1;
        d.jumpsCarried = 1;
        d.powerPlantTonnage = 4;
        d.powerPlantFuelWeeks = 1;
    });
    struct Case {
        const char* key;
        const char* lowest;
        std::int64_t maximum;
    };
    // The lower end is 1 rather than 0 for all three; needing no fuel is expressed by removing the
    // part, as in the test above. The unit doesn't follow the number, hence "1 weeks".
    for (const Case& c : {Case{"fuel.reactionHours", "1 h", 100}, Case{"fuel.jumpsCarried", "1", 10},
                          Case{"fuel.runway", "1 weeks", 52}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(f.text(c.key), c.lowest);
        EXPECT_EQ(f.row(c.key).range.minimum, 1);
        EXPECT_EQ(f.row(c.key).range.maximum, c.maximum);
    }
}

}  // namespace
}  // namespace orv
