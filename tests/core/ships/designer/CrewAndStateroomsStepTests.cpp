/*
 * Checks the crew and stateroom rows of the ship designer by building designs that sit on either
 * side of a threshold and reading the resulting text and visibility through DesignFormHarness.
 * Berths, crew and passengers depend on one another: staterooms give berths, the headcount takes
 * some of them, and the passengers left over call for stewards and medics, who enter the total and
 * the salary. Tests that switch a setting on and off keep one harness, so each expectation there
 * builds on the edits before it.
 */
#include "core/ships/designer/DesignFormHarness.h"
#include "core/ships/designer/DesignNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

// Sets the type and leaves the weapon and the other fields at the defaults of WeaponMount.
WeaponMount mountOf(WeaponMountType type) {
    WeaponMount m;
    m.mountType = type;
    return m;
}

TEST(CrewStep, MiddlePassengersAreTheBerthsTheHeadcountLeaves) {
    struct Case {
        const char* name;
        bool override;
        std::int64_t actual;
        const char* passengers;
    };
    // 10 double staterooms: 20 berths; the default design's core crew is 6.
    const std::vector<Case> cases{
        {"the core crew", false, 25, "14"},
        {"a stated crew of 5", true, 5, "15"},
        {"a stated crew larger than the berths", true, 25, "0"},
        {"a stated crew of 0", true, 0, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.stateroomCount = 10;
            d.doubleOccupancy = true;
            d.overrideActualCrewCount = c.override;
            // The stated crew is written in the first case too, where the override is off: 25
            // would leave no berth, so the 14 there proves that the core crew of 6 is used.
            d.actualCrewCount = c.actual;
        });
        // Stops the case early if the default core crew changes, since the expected passengers are
        // worked out from 6.
        ASSERT_EQ(f.design().coreCrewCount(), 6);
        EXPECT_EQ(f.text("crew.middlePassengers"), c.passengers);
        EXPECT_EQ(f.shown("crew.actual"), c.override);
        EXPECT_EQ(f.shown("crew.overrideNote"), c.override);
    }
}

TEST(CrewStep, TheOverrideMovesTheTotalsOnlyThroughStewardsAndMedics) {
    // 120 berths, core crew 6: 114 spare give 2 stewards; base 8 and 114 passengers give 2 medics.
    DesignForm f([](ShipDesign& d) {
        d.stateroomCount = 60;
        d.doubleOccupancy = true;
        d.actualCrewCount = 7;
    });
    // Medics are counted per 120 people, rounded up: 8 + 114 = 122 gives 2. The numbers sit just
    // above that step so that a slightly larger stated crew can move them.
    EXPECT_EQ(f.text("crew.middlePassengers"), "114");
    EXPECT_EQ(f.text("crew.steward"), "2");
    EXPECT_EQ(f.text("crew.medic"), "2");
    EXPECT_EQ(f.text("crew.total"), "10");  // 6 + 2 stewards + 2 medics
    const std::string salary = f.text("crew.salary");

    // The stated 7 now takes the berths instead of 6, leaving 113. 8 + 113 = 121 is still above
    // 120, so the total and the salary hold.
    ASSERT_TRUE(f.form.setChecked("crew.override", true));
    EXPECT_EQ(f.text("crew.middlePassengers"), "113");
    EXPECT_EQ(f.text("crew.total"), "10");  // 113 spare: still 2 stewards and 2 medics
    EXPECT_EQ(f.text("crew.salary"), salary);

    ASSERT_TRUE(f.form.enterInteger("crew.actual", 10));
    EXPECT_EQ(f.text("crew.middlePassengers"), "110");
    EXPECT_EQ(f.text("crew.medic"), "1");  // (8 + 110) / 120, rounded up
    // The stated crew of 10 is not the total. The sum is still built from the core crew: 6, 2
    // stewards and 1 medic.
    EXPECT_EQ(f.text("crew.total"), "9");

    // Off again: the stated crew is kept for later and counts for nothing meanwhile.
    ASSERT_TRUE(f.form.setChecked("crew.override", false));
    EXPECT_EQ(f.text("crew.middlePassengers"), "114");
    EXPECT_EQ(f.design().actualCrewCount, 10);
    EXPECT_FALSE(f.shown("crew.actual"));
}

TEST(CrewStep, TheCommandPositionsFollowTheCrewTypeAndTheJumpDrive) {
    DesignForm f;
    EXPECT_EQ(f.text("crew.captain"), "1");
    EXPECT_EQ(f.text("crew.pilot"), "1");
    EXPECT_FALSE(f.shown("crew.astrogator"));
    EXPECT_EQ(f.text("crew.type"), "Commercial");
    EXPECT_EQ(f.optionsEnabled("crew.type"), (std::vector<bool>{true, true}));

    // Options are chosen by index, and index 1 is the military crew, which needs three pilots
    // instead of one but still a single captain.
    ASSERT_TRUE(f.form.choose("crew.type", 1));
    EXPECT_EQ(f.design().crewType, CrewType::military);
    EXPECT_EQ(f.text("crew.pilot"), "3");
    EXPECT_EQ(f.text("crew.captain"), "1");
    // The astrogator depends on the jump drive, a field of another step, so the edit goes through
    // the session. The crew is still military here from the choice above.
    ASSERT_TRUE(f.session.edit([](ShipDesign& d) { d.hasJumpDrive = true; }));
    EXPECT_TRUE(f.shown("crew.astrogator"));
    EXPECT_EQ(f.text("crew.astrogator"), "1");

    // Neither option is ever disabled, whatever the level.
    DesignForm low([](ShipDesign& d) { d.techLevel = 0; });
    EXPECT_EQ(low.optionsEnabled("crew.type"), (std::vector<bool>{true, true}));
}

TEST(CrewStep, GunnerAndStewardRowsShowOnlyWhereTheyCount) {
    DesignForm none;
    EXPECT_FALSE(none.shown("crew.gunner"));
    EXPECT_FALSE(none.shown("crew.steward"));

    // A mount that needs no gunner still shows the row, with 0.
    DesignForm idle([](ShipDesign& d) { d.weaponMounts = std::vector{mountOf(WeaponMountType::none)}; });
    EXPECT_TRUE(idle.shown("crew.gunner"));
    EXPECT_EQ(idle.text("crew.gunner"), "0");

    // One high stateroom is enough to call for a steward, though the default design without one
    // hides the row.
    DesignForm high([](ShipDesign& d) { d.highStateroomCount = 1; });
    EXPECT_TRUE(high.shown("crew.steward"));
    EXPECT_EQ(high.text("crew.steward"), "1");
}

TEST(CrewStep, TheBayNoteShowsForAnyBayWhateverTheCrewType) {
    struct Case {
        const char* name;
        std::vector<WeaponMount> mounts;
        bool note;
    };
    // A bay counts wherever it stands in the list and whatever its size. The small bay comes
    // second, after a turret, so looking at the first mount alone would fail.
    const std::vector<Case> cases{
        {"turrets, a barbette and a fixed mount",
         {mountOf(WeaponMountType::tripleTurret), mountOf(WeaponMountType::barbette),
          mountOf(WeaponMountType::fixedMount)},
         false},
        {"a small bay", {mountOf(WeaponMountType::singleTurret), mountOf(WeaponMountType::smallBay)}, true},
        {"a medium bay", {mountOf(WeaponMountType::mediumBay)}, true},
        {"a large bay", {mountOf(WeaponMountType::largeBay)}, true},
        {"no mounts", {}, false},
    };
    for (const Case& c : cases) {
        for (const CrewType type : allCrewTypes()) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::string(displayName(type)));
            DesignForm f([&](ShipDesign& d) {
                d.crewType = type;
                d.weaponMounts = c.mounts;
            });
            EXPECT_EQ(f.shown("crew.bayNote"), c.note);
        }
    }
    // An absent mount list has to behave like an empty one in both rows.
    DesignForm absent([](ShipDesign& d) { d.weaponMounts.reset(); });
    EXPECT_FALSE(absent.shown("crew.bayNote"));
    EXPECT_FALSE(absent.shown("crew.gunner"));
}

TEST(CrewStep, LargeHullsNameTheirCrewReduction) {
    const std::string tail = " applied to Engineer, Maintenance, Gunner, Administrator, and Sensor Operator.";
    // Each factor is tested at the first tonnage that gets it. A null factor means the row must be
    // hidden, which holds up to and including 5,000 tons.
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {5'000, nullptr}, {5'001, "0.75"}, {20'000, "0.67"}, {50'000, "0.5"}, {100'000, "0.33"},
    };
    for (const auto& [tonnage, factor] : cases) {
        SCOPED_TRACE(tonnage);
        DesignForm f([tonnage = tonnage](ShipDesign& d) { d.tonnage = tonnage; });
        EXPECT_EQ(f.shown("crew.reduction"), factor != nullptr);
        if (factor) {
            EXPECT_EQ(f.text("crew.reduction"), "Crew Reduction \u00d7" + std::string(factor) + tail);
        }
    }
}

TEST(CrewStep, TheTotalsAreTheModelsRequiredCrewAndSalary) {
    DesignForm f([](ShipDesign& d) {
        d.tonnage = 2'000;
        d.crewType = CrewType::military;
        d.hasJumpDrive = true;
        d.weaponMounts = std::vector{mountOf(WeaponMountType::tripleTurret), mountOf(WeaponMountType::largeBay)};
    });
    const ShipDesign& d = f.design();
    // The expected values come from the design's own counts, so this checks that the row adds the
    // right parts and not what the parts are. At 2,000 tons no crew reduction applies, which
    // leaves the gunners at the full 2 + 4.
    EXPECT_EQ(f.text("crew.total"), std::to_string(d.baseCrewCount() + d.medicCount() + d.officerCount()));
    EXPECT_EQ(f.text("crew.salary"), DesignNumbers::credits(d.monthlySalaries()));
    EXPECT_EQ(f.text("crew.gunner"), "6");  // a military turret 2, a large bay 4
}

TEST(StateroomsStep, CapacitiesAndTheRecommendedCommonArea) {
    struct Case {
        const char* name;
        std::int64_t staterooms, high, luxury, emergency;
        bool doubled;
        const char* capacity;
        const char* recommended;
    };
    // Double occupancy doubles the berths but not the common area: ten staterooms keep 10 tons.
    // High and luxury staterooms add 1.5 and 2.5 tons and no berths to this capacity. In the last
    // row the doubled count stops at the 64-bit maximum, while the tons are a floating-point
    // number, printed with as many digits as identify it and then filled up with zeros.
    const std::vector<Case> cases{
        {"none", 0, 0, 0, 0, false, "0", "0 tons"},
        {"ten", 10, 0, 0, 0, false, "10", "10 tons"},
        {"ten doubled", 10, 0, 0, 0, true, "20", "10 tons"},
        {"one high stateroom", 0, 1, 0, 0, false, "0", "1.5 tons"},
        {"one luxury stateroom", 0, 0, 1, 0, false, "0", "2.5 tons"},
        {"typed beyond the range", 500, 0, 0, 0, true, "1000", "500 tons"},
        {"beyond 64 bits when doubled", std::numeric_limits<std::int64_t>::max(), 0, 0, 0, true,
         "9223372036854775807", "9,223,372,036,854,776,000 tons"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.stateroomCount = c.staterooms;
            d.highStateroomCount = c.high;
            d.luxuryStateroomCount = c.luxury;
            d.doubleOccupancy = c.doubled;
        });
        EXPECT_EQ(f.text("staterooms.capacity"), c.capacity);
        EXPECT_EQ(f.text("staterooms.recommended"), c.recommended);
    }
}

TEST(StateroomsStep, EmergencyBerthCapacityShowsWithTheFirstBerth) {
    DesignForm f;
    EXPECT_FALSE(f.shown("staterooms.emergencyCapacity"));
    // Each emergency berth holds four people, so 3 gives 12, and the 60 typed below gives 240
    // instead of being cut to 50.
    ASSERT_TRUE(f.form.enterInteger("staterooms.emergencyBerths", 3));
    EXPECT_TRUE(f.shown("staterooms.emergencyCapacity"));
    EXPECT_EQ(f.text("staterooms.emergencyCapacity"), "12");
    // The step buttons stop at 50; a typed number is stored as typed.
    EXPECT_EQ(f.row("staterooms.emergencyBerths").range.maximum, 50);
    ASSERT_TRUE(f.form.enterInteger("staterooms.emergencyBerths", 60));
    EXPECT_EQ(f.text("staterooms.emergencyCapacity"), "240");
}

}  // namespace
}  // namespace orv
