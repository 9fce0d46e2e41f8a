/*
 * Checks the sensor and weapon steps of the ship design form, from the suite figures and tech
 * level gates to adding, changing and removing weapon mounts. Designs are set up directly, then
 * driven through the form by row key and read back from both the rows and the stored design. The
 * rows of one mount share a key prefix made from the mount's id, so a prefix stays good when
 * another mount is removed. Options are chosen by index, which the helpers work out from a value's
 * position in the list of all its cases.
 */
#include "core/ships/designer/DesignFormHarness.h"
#include "core/ships/designer/WeaponMountBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

// Turns an enum value into the index `choose` takes, which works as long as the row's options keep
// the order of the list. A value that isn't in the list yields N, one past the last option, rather
// than an error.
template <class E, std::size_t N>
std::size_t optionOf(const std::array<E, N>& cases, E value) {
    return static_cast<std::size_t>(std::find(cases.begin(), cases.end(), value) - cases.begin());
}

// Everything but type and count keeps its default, including the beam laser as turret weapon. The
// count isn't limited here, so callers can build stored states beyond a mount's capacity, such as
// 5 weapons in a triple turret.
WeaponMount mountOf(WeaponMountType type, std::int64_t count = 1) {
    WeaponMount m;
    m.mountType = type;
    m.turretWeaponCount = count;
    return m;
}

// The key prefix of the mount at `index` of the design's list (ids are unique here).
std::string keyOf(const DesignForm& f, std::size_t index) {
    // The 0 picks the first mount with this id; a second mount with the same id would be number 1.
    // The list must be present, as the optional is dereferenced unchecked, while an index past its
    // end makes `at` throw.
    return weaponMountKey({f.design().weaponMounts->at(index).id, 0});
}

TEST(SensorsStep, EachSuiteShowsItsTableFigures) {
    struct Case {
        SensorSuite suite;
        const char* carried;
        const char* dm;
        const char* power;
        const char* tons;
        const char* cost;
    };
    // The figures are compared as displayed: the DM carries its sign even at zero ("+0"), and the
    // unit stays "tons" at 1.
    const std::vector<Case> cases{
        {SensorSuite::basic, "Lidar, Radar", "-4", "0", "0 tons", "Cr0"},
        {SensorSuite::civilianGrade, "Lidar, Radar", "-2", "1", "1 tons", "Cr3,000,000"},
        {SensorSuite::militaryGrade, "Jammers, Lidar, Radar", "+0", "2", "2 tons", "Cr4,100,000"},
        {SensorSuite::improved, "Densitometer, Jammers, Lidar, Radar", "+1", "4", "3 tons", "Cr4,300,000"},
        {SensorSuite::advanced, "Densitometer, Jammers, Lidar, Neural Activity Sensor, Radar", "+2", "6",
         "5 tons", "Cr5,300,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.carried);
        DesignForm f([&](ShipDesign& d) {
            // At 14 the advanced suite is still closed, so 15 lets the table run through all five
            // suites at one level.
            d.techLevel = 15;
            d.sensorSuite = c.suite;
        });
        EXPECT_EQ(f.row("sensors.carried").kind, DesignRowKind::caption);
        EXPECT_EQ(f.text("sensors.carried"), c.carried);
        EXPECT_EQ(f.text("sensors.dm"), c.dm);
        EXPECT_EQ(f.text("sensors.power"), c.power);
        EXPECT_EQ(f.text("sensors.tons"), c.tons);
        EXPECT_EQ(f.text("sensors.cost"), c.cost);
        EXPECT_EQ(f.text("sensors.suite"), std::string(displayName(c.suite)));
    }
}

TEST(SensorsStep, AnEnhancedArrayCountsInTheTotalsButNotInTheStepsRows) {
    DesignForm f([](ShipDesign& d) {
        d.techLevel = 15;
        d.sensorSuite = SensorSuite::advanced;
        d.highGuard.sensorArrayEnhancement = SensorArrayEnhancement::rapidDeploymentExtendedArray;
    });
    // The rows describe the bare suite with 6 power and 5 tons, while the design's sums include
    // the array and come to three times that, 18 and 15. The rows therefore can't stand in for the
    // totals here.
    EXPECT_EQ(f.text("sensors.power"), "6");
    EXPECT_EQ(f.text("sensors.tons"), "5 tons");
    EXPECT_EQ(f.text("sensors.cost"), "Cr5,300,000");
    EXPECT_EQ(f.design().sensorPower(), 18);
    EXPECT_EQ(f.design().sensorTonnage(), 15);
}

TEST(SensorsStep, SuitesAreOfferedFromTheirLevelAndAChoiceRaisesIt) {
    struct Case {
        std::int64_t techLevel;
        std::vector<bool> enabled;
    };
    // The pairs 7/8 and 14/15 lie on either side of a limit: the first suite opens at 8 and the
    // last at 15.
    const std::vector<Case> cases{
        {7, {false, false, false, false, false}},
        {8, {true, false, false, false, false}},
        {10, {true, true, true, false, false}},
        {14, {true, true, true, true, false}},
        {15, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.techLevel);
        DesignForm f([&](ShipDesign& d) { d.techLevel = c.techLevel; });
        EXPECT_EQ(f.optionsEnabled("sensors.suite"), c.enabled);
    }

    DesignForm f;  // level 12
    EXPECT_FALSE(f.form.choose("sensors.suite", optionOf(allSensorSuites(), SensorSuite::advanced)));
    // Improved is closed at 10 in the table above but accepted at 12, so its limit lies between
    // them; advanced needs 15 and is refused.
    EXPECT_TRUE(f.form.choose("sensors.suite", optionOf(allSensorSuites(), SensorSuite::improved)));
    EXPECT_EQ(f.design().sensorSuite, SensorSuite::improved);
    EXPECT_EQ(f.text("sensors.dm"), "+1");
}

TEST(WeaponsStep, HullsOfferHardpointsByTheirTonnage) {
    // Below 100 tons the steps lie at 35 and 70 and give 1, 2 and 3 points. From 100 on there is
    // one for each full 100 tons, so 250 gives 2 and 2,000 gives 20. The number therefore falls
    // from 3 at 99 tons to 1 at 100. A negative hull lands in the lowest step and keeps 1.
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {34, "0 of 1"},  {35, "0 of 2"},  {69, "0 of 2"},  {70, "0 of 3"},
        {99, "0 of 3"},  {100, "0 of 1"}, {250, "0 of 2"}, {2'000, "0 of 20"},
        {-5, "0 of 1"},
    };
    for (const auto& [tonnage, text] : cases) {
        SCOPED_TRACE(tonnage);
        DesignForm f([tonnage = tonnage](ShipDesign& d) { d.tonnage = tonnage; });
        EXPECT_EQ(f.text("weapons.hardpoints"), text);
        EXPECT_FALSE(f.shown("weapons.hardpointWarning"));
    }
}

TEST(WeaponsStep, WithoutMountsThereAreNoBlocksAndNoTotals) {
    // A design may lack the list altogether or hold an empty one, and the form has to treat both
    // alike. The second pass leaves the harness's starting design as it is and relies on it having
    // no mounts.
    for (const bool absent : {true, false}) {
        SCOPED_TRACE(absent ? "absent" : "empty");
        DesignForm f([&](ShipDesign& d) {
            if (absent)
                d.weaponMounts.reset();
        });
        // `rfind` with position 0 is a prefix test: it returns 0 when the key starts with the text
        // and npos otherwise, without searching the rest of the key.
        for (const DesignRow& row : f.form.rows())
            EXPECT_NE(row.key.rfind("weapons.mount.", 0), 0u) << row.key;
        EXPECT_FALSE(f.shown("weapons.totalTons"));
        EXPECT_FALSE(f.shown("weapons.totalCost"));
        EXPECT_FALSE(f.shown("weapons.totalPower"));
        EXPECT_EQ(f.row("weapons.add").label, "Add Weapon Mount");
        EXPECT_EQ(f.row("weapons.add").symbol, "plus.circle");
    }
}

TEST(WeaponsStep, AddingToAnAbsentListStoresOneEmptyMountWithOnlyItsHeaderAndType) {
    DesignForm f([](ShipDesign& d) { d.weaponMounts.reset(); });
    // With the list absent, the press has to create it before there is a place for the new mount.
    ASSERT_TRUE(f.form.press("weapons.add"));
    ASSERT_TRUE(f.design().weaponMounts.has_value());
    ASSERT_EQ(f.design().weaponMounts->size(), 1u);
    const WeaponMount& m = f.design().weaponMounts->front();
    // The new mount has no type yet but already carries a weapon for each family. Those defaults
    // matter as soon as a type is chosen, since the weapon then decides which tech level is
    // needed.
    EXPECT_EQ(m.mountType, WeaponMountType::none);
    EXPECT_FALSE(m.popUpMounting);
    EXPECT_EQ(m.turretWeapon, TurretWeapon::beamLaser);
    EXPECT_EQ(m.turretWeaponCount, 1);
    EXPECT_EQ(m.barbetteWeapon, BarbetteWeapon::beamLaser);
    EXPECT_EQ(m.bayWeapon, BayWeaponType::fusionGun);

    const std::string key = keyOf(f, 0);
    const std::vector<std::string> shown{key, key + ".remove", key + ".type"};
    for (const DesignRow& row : f.form.rows()) {
        // The loop covers the rows under this prefix whether shown or hidden, so a row that
        // wrongly appears is caught as well as one that is missing from view.
        if (row.key.rfind(key, 0) != 0)
            continue;
        const bool expected = std::find(shown.begin(), shown.end(), row.key) != shown.end();
        EXPECT_EQ(row.shown, expected) << row.key;
        // The block row has the bare key and is the group the other rows name, so it is left out
        // of the group check.
        if (row.key != key) {
            EXPECT_EQ(row.group, key) << row.key;
        }
    }
    EXPECT_EQ(f.row(key).kind, DesignRowKind::block);
    EXPECT_EQ(f.row(key + ".remove").text, "Weapon Mount");
    EXPECT_TRUE(f.row(key + ".remove").destructive);
    EXPECT_EQ(f.text(key + ".type"), "None");
    // A mount of no type takes no hardpoint, but the totals show from the first mount on.
    EXPECT_EQ(f.text("weapons.hardpoints"), "0 of 1");
    EXPECT_TRUE(f.shown("weapons.totalTons"));
    EXPECT_EQ(f.text("weapons.totalCost"), "Cr0");
}

TEST(WeaponsStep, HardpointsUsedWarnOnlyBeyondWhatTheHullOffers) {
    DesignForm f([](ShipDesign& d) { d.weaponMounts = std::vector{mountOf(WeaponMountType::singleTurret)}; });
    EXPECT_EQ(f.text("weapons.hardpoints"), "1 of 1");
    EXPECT_FALSE(f.shown("weapons.hardpointWarning"));
    // A new mount has no type and takes no hardpoint, so the type must be chosen before the use
    // rises to 2. Going beyond the hull isn't refused: the choice is stored and a warning appears.
    ASSERT_TRUE(f.form.press("weapons.add"));
    ASSERT_TRUE(f.form.choose(keyOf(f, 1) + ".type",
                              optionOf(allWeaponMountTypes(), WeaponMountType::singleTurret)));
    EXPECT_EQ(f.text("weapons.hardpoints"), "2 of 1");
    EXPECT_TRUE(f.shown("weapons.hardpointWarning"));
    EXPECT_EQ(f.text("weapons.hardpointWarning"),
              "Not enough Hardpoints (or Firmpoints) available for the installed mounts.");
    // The totals are twice one single turret with a beam laser: 1 ton, Cr700,000 and 5 power each.
    EXPECT_EQ(f.text("weapons.totalTons"), "2 tons");
    EXPECT_EQ(f.text("weapons.totalCost"), "Cr1,400,000");
    EXPECT_EQ(f.text("weapons.totalPower"), "10");
}

TEST(WeaponMountBlock, EachMountShowsItsOwnReadouts) {
    struct Case {
        const char* name;
        std::int64_t tonnage;
        WeaponMount mount;
        const char* hardpoints;
        const char* tons;
        const char* cost;
        const char* power;
    };
    WeaponMount popUp = mountOf(WeaponMountType::tripleTurret, 3);
    popUp.popUpMounting = true;
    // A barbette takes 3 points on a 90-ton hull, which is all such a hull offers, but 1 at 100
    // tons. The pop-up triple with three lasers goes from 5 power to 13 and from 1 ton to 2
    // compared with the single turret, yet still takes one hardpoint.
    const std::vector<Case> cases{
        {"a single turret of one beam laser", 100, mountOf(WeaponMountType::singleTurret), "1", "1 tons",
         "Cr700,000", "5"},
        {"a pop-up triple of three beam lasers", 100, popUp, "1", "2 tons", "Cr3,500,000", "13"},
        {"a barbette under 100 tons", 90, mountOf(WeaponMountType::barbette), "3", "5 tons", "Cr3,000,000",
         "12"},
        {"a barbette at 100 tons", 100, mountOf(WeaponMountType::barbette), "1", "5 tons", "Cr3,000,000", "12"},
        {"a large bay", 2'000, mountOf(WeaponMountType::largeBay), "5", "500 tons", "Cr25,000,000", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.tonnage = c.tonnage;
            d.techLevel = 16;
            d.weaponMounts = std::vector{c.mount};
        });
        const std::string key = keyOf(f, 0);
        EXPECT_EQ(f.text(key + ".hardpoints"), c.hardpoints);
        EXPECT_EQ(f.text(key + ".tons"), c.tons);
        EXPECT_EQ(f.text(key + ".cost"), c.cost);
        EXPECT_EQ(f.text(key + ".power"), c.power);
    }
}

TEST(WeaponMountBlock, TheTypeDecidesTheRowsAndTheWeaponFamilyShown) {
    struct Case {
        WeaponMountType type;
        bool popUpAndCount;
        bool turret, barbette, bay;
    };
    // A fixed mount behaves like the turrets: same weapon list, same count and pop-up rows.
    // Barbettes and bays have a weapon row of their own and neither of those two, and no type
    // shows more than one weapon row.
    const std::vector<Case> cases{
        {WeaponMountType::none, false, false, false, false},
        {WeaponMountType::fixedMount, true, true, false, false},
        {WeaponMountType::singleTurret, true, true, false, false},
        {WeaponMountType::doubleTurret, true, true, false, false},
        {WeaponMountType::tripleTurret, true, true, false, false},
        {WeaponMountType::barbette, false, false, true, false},
        {WeaponMountType::smallBay, false, false, false, true},
        {WeaponMountType::mediumBay, false, false, false, true},
        {WeaponMountType::largeBay, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(displayName(c.type)));
        DesignForm f([&](ShipDesign& d) {
            d.techLevel = 16;
            d.weaponMounts = std::vector{mountOf(c.type)};
        });
        const std::string key = keyOf(f, 0);
        EXPECT_EQ(f.shown(key + ".popUp"), c.popUpAndCount);
        EXPECT_EQ(f.shown(key + ".count"), c.popUpAndCount);
        EXPECT_EQ(f.shown(key + ".turretWeapon"), c.turret);
        EXPECT_EQ(f.shown(key + ".barbetteWeapon"), c.barbette);
        EXPECT_EQ(f.shown(key + ".bayWeapon"), c.bay);
        EXPECT_EQ(f.shown(key + ".tons"), c.type != WeaponMountType::none);
        EXPECT_EQ(f.row(key + ".turretWeapon").label, "Weapon");
        EXPECT_EQ(f.row(key + ".type").options.size(), allWeaponMountTypes().size());
    }
}

TEST(WeaponMountBlock, TypeChangesFitTheCountAndKeepTheOtherFamiliesWeapons) {
    // The three families start with weapons other than the defaults of a new mount, so a type
    // change that reset one of them would be noticed.
    DesignForm f([](ShipDesign& d) {
        d.techLevel = 16;
        WeaponMount m = mountOf(WeaponMountType::tripleTurret, 3);
        m.turretWeapon = TurretWeapon::pulseLaser;
        m.barbetteWeapon = BarbetteWeapon::plasma;
        m.bayWeapon = BayWeaponType::mesonGun;
        m.popUpMounting = true;
        d.weaponMounts = std::vector{m};
    });
    const std::string key = keyOf(f, 0);
    // Returns a copy taken at the moment of the call. A reference kept across the edits could
    // refer to a mount that has since been replaced.
    auto mount = [&] { return f.design().weaponMounts->front(); };
    auto toType = [&](WeaponMountType type) {
        EXPECT_TRUE(f.form.choose(key + ".type", optionOf(allWeaponMountTypes(), type)));
    };

    EXPECT_EQ(f.text(key + ".count"), "3");
    // Going from triple to double cuts the 3 weapons to the new capacity of 2. The pop-up mounting
    // stays, as a double turret can have it too.
    toType(WeaponMountType::doubleTurret);
    EXPECT_EQ(mount().turretWeaponCount, 2);
    EXPECT_EQ(f.row(key + ".count").range.maximum, 2);
    EXPECT_TRUE(mount().popUpMounting);
    // A barbette shows neither a count nor a pop-up row, so the count goes to 1 and the pop-up
    // mounting is cleared. Left set, it would be a choice the user could no longer see or undo in
    // this mount.
    toType(WeaponMountType::barbette);
    EXPECT_EQ(mount().turretWeaponCount, 1);
    EXPECT_FALSE(mount().popUpMounting);
    EXPECT_EQ(f.text(key + ".barbetteWeapon"), "Plasma Barbette");
    toType(WeaponMountType::mediumBay);
    EXPECT_EQ(f.text(key + ".bayWeapon"), "Meson Gun Bay");
    // Back among the turrets the pulse laser reappears, but the count is 1: the original 3 was
    // overwritten on the way and is not restored.
    toType(WeaponMountType::singleTurret);
    EXPECT_EQ(f.text(key + ".turretWeapon"), "Pulse Laser");
    EXPECT_EQ(mount().turretWeaponCount, 1);
    EXPECT_EQ(mount().barbetteWeapon, BarbetteWeapon::plasma);
    EXPECT_EQ(mount().bayWeapon, BayWeaponType::mesonGun);
}

TEST(WeaponMountBlock, TheCountStepperRunsToTheCapacityAndNamesAnEmptyMount) {
    // The upper end is the type's capacity, where a fixed mount holds as many weapons as a triple
    // turret. The lower end is 0, because a mount may be left empty.
    const std::vector<std::pair<WeaponMountType, std::int64_t>> capacities{
        {WeaponMountType::fixedMount, 3},
        {WeaponMountType::singleTurret, 1},
        {WeaponMountType::doubleTurret, 2},
        {WeaponMountType::tripleTurret, 3},
    };
    for (const auto& [type, capacity] : capacities) {
        SCOPED_TRACE(std::string(displayName(type)));
        DesignForm f([type = type](ShipDesign& d) { d.weaponMounts = std::vector{mountOf(type)}; });
        const DesignRow& count = f.row(keyOf(f, 0) + ".count");
        EXPECT_EQ(count.kind, DesignRowKind::stepper);
        EXPECT_EQ(count.range.minimum, 0);
        EXPECT_EQ(count.range.maximum, capacity);
    }

    // An empty turret keeps 0 through a change of type; a count no step would reach is shown as it is.
    DesignForm f([](ShipDesign& d) { d.weaponMounts = std::vector{mountOf(WeaponMountType::tripleTurret, 0)}; });
    const std::string key = keyOf(f, 0);
    EXPECT_EQ(f.text(key + ".count"), "0 (empty)");
    // Fitting the count cuts what exceeds the new capacity. 0 is within a double turret's 2, so it
    // must not be lifted to 1, which would arm a mount that was left empty.
    ASSERT_TRUE(f.form.choose(key + ".type", optionOf(allWeaponMountTypes(), WeaponMountType::doubleTurret)));
    EXPECT_EQ(f.design().weaponMounts->front().turretWeaponCount, 0);
    EXPECT_EQ(f.text(key + ".count"), "0 (empty)");
    ASSERT_TRUE(f.form.enterInteger(key + ".count", 2));
    EXPECT_EQ(f.text(key + ".count"), "2");
    EXPECT_EQ(f.text(key + ".turretWeapon"), "Beam Laser");

    // The row shows the stored 5, while the power is that of one beam laser, which also happens to
    // be 5. The two figures agree by chance: five lasers would draw more, as three already bring a
    // triple turret to 13.
    DesignForm stored([](ShipDesign& d) { d.weaponMounts = std::vector{mountOf(WeaponMountType::singleTurret, 5)}; });
    EXPECT_EQ(stored.text(keyOf(stored, 0) + ".count"), "5");
    EXPECT_EQ(stored.text(keyOf(stored, 0) + ".power"), "5");  // the model counts the capacity
}

TEST(WeaponMountBlock, WeaponsAreOfferedFromTheirLevels) {
    struct Case {
        const char* name;
        WeaponMountType type;
        std::int64_t techLevel;
        const char* row;
        std::vector<bool> enabled;
    };
    // The level of a bay weapon can depend on the size of the bay. The meson gun is open in a
    // small bay at 11 and in a medium one at 12, but closed in a large one at 12. The fusion gun
    // is closed in a small bay at 11 and open in the other two at 12.
    const std::vector<Case> cases{
        // beam, fusion, drill, missile, particle, plasma, pulse, railgun, sandcaster
        {"turret weapons at 11", WeaponMountType::doubleTurret, 11, ".turretWeapon",
         {true, false, true, true, false, true, true, true, true}},
        // beam, fusion, ion, missile, particle, plasma, pulse, railgun, torpedo
        {"barbette weapons at 11", WeaponMountType::barbette, 11, ".barbetteWeapon",
         {true, false, false, true, true, true, true, true, true}},
        // fusion, ion, mass driver, meson, missile, OS mass driver, OS missile, particle, railgun,
        // repulsor, torpedo
        {"a medium bay at 12", WeaponMountType::mediumBay, 12, ".bayWeapon",
         {true, true, true, true, true, true, true, true, true, false, true}},
        {"a large bay at 12", WeaponMountType::largeBay, 12, ".bayWeapon",
         {true, true, true, false, true, true, true, false, true, false, true}},
        {"a small bay at 11", WeaponMountType::smallBay, 11, ".bayWeapon",
         {false, false, true, true, true, true, true, true, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.techLevel = c.techLevel;
            d.weaponMounts = std::vector{mountOf(c.type)};
        });
        EXPECT_EQ(f.optionsEnabled(keyOf(f, 0) + c.row), c.enabled);
        // `enabled` and `shown` are independent: barbettes and bays hide the pop-up row, yet it
        // counts as enabled there too.
        EXPECT_TRUE(f.row(keyOf(f, 0) + ".popUp").enabled);
    }
}

TEST(WeaponMountBlock, ChoicesRaiseTheLevelTheMountNeeds) {
    struct Case {
        const char* name;
        std::int64_t techLevel;
        WeaponMount start;
        const char* row;
        std::size_t option;
        std::int64_t expected;
    };
    WeaponMount pulse = mountOf(WeaponMountType::fixedMount);
    pulse.turretWeapon = TurretWeapon::pulseLaser;  // 9
    WeaponMount mesonBay = mountOf(WeaponMountType::smallBay);
    mesonBay.bayWeapon = BayWeaponType::mesonGun;  // 11 small, 13 large
    WeaponMount filePopUp = mountOf(WeaponMountType::singleTurret);
    filePopUp.turretWeapon = TurretWeapon::missileRack;
    filePopUp.popUpMounting = true;  // needs 10, as no rule has seen it yet
    const std::size_t single = optionOf(allWeaponMountTypes(), WeaponMountType::singleTurret);
    // A type change looks at the weapon the mount already carries: a new mount's beam laser lifts
    // 7 to 10, its fusion gun in a large bay lifts 7 to 12, and a small bay's meson gun goes from
    // 11 to 13 when the bay becomes large. The result is the higher of the present level and the
    // need, so 12 and 14 stay.
    const std::vector<Case> cases{
        {"a new mount's beam laser in a single turret at 7", 7, WeaponMount{}, ".type", single, 10},
        {"a single turret at 12 stays", 12, WeaponMount{}, ".type", single, 12},
        {"a large bay's fusion gun", 7, WeaponMount{}, ".type",
         optionOf(allWeaponMountTypes(), WeaponMountType::largeBay), 12},
        {"a small bay's meson gun made a large bay", 11, mesonBay, ".type",
         optionOf(allWeaponMountTypes(), WeaponMountType::largeBay), 13},
        {"a cheaper weapon never lowers it", 14, mountOf(WeaponMountType::singleTurret), ".turretWeapon",
         optionOf(allTurretWeapons(), TurretWeapon::missileRack), 14},
        {"a weapon of a file's pop-up turret below 10", 8, filePopUp, ".turretWeapon",
         optionOf(allTurretWeapons(), TurretWeapon::laserDrill), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignForm f([&](ShipDesign& d) {
            d.techLevel = c.techLevel;
            d.weaponMounts = std::vector{c.start};
        });
        // In the last case the drill can be chosen at 8 already, so the rise to 10 comes from the
        // pop-up mounting the turret had from the start. A rule that looked at the newly chosen
        // weapon alone would leave the level at 8.
        EXPECT_TRUE(f.form.choose(keyOf(f, 0) + c.row, c.option));
        EXPECT_EQ(f.design().techLevel, c.expected);
    }

    DesignForm f([&](ShipDesign& d) {
        d.techLevel = 9;
        d.weaponMounts = std::vector{pulse};
    });
    const std::string key = keyOf(f, 0);
    // The pulse laser needs 9, which the design has, so the step to 10 is due to the pop-up
    // mounting. Taking it off again does not give the level back.
    ASSERT_TRUE(f.form.setChecked(key + ".popUp", true));
    EXPECT_EQ(f.design().techLevel, 10);
    ASSERT_TRUE(f.form.setChecked(key + ".popUp", false));
    EXPECT_EQ(f.design().techLevel, 10);
}

TEST(WeaponMountBlock, RemovingOneMountLeavesTheOthersAndTheLastLeavesAnEmptyList) {
    DesignForm f([](ShipDesign& d) {
        d.techLevel = 16;
        d.weaponMounts = std::vector{mountOf(WeaponMountType::tripleTurret, 3), mountOf(WeaponMountType::barbette)};
    });
    // Held as a copy, because the removal moves this mount to the front of the list and an element
    // reference would not follow it.
    const WeaponMount second = f.design().weaponMounts->at(1);
    // Both keys are taken before the removal. They come from ids, not positions, so `kept` still
    // names the barbette after it has moved from index 1 to 0.
    const std::string first = keyOf(f, 0);
    const std::string kept = keyOf(f, 1);
    ASSERT_TRUE(f.form.press(first + ".remove"));
    ASSERT_EQ(f.design().weaponMounts->size(), 1u);
    EXPECT_EQ(f.design().weaponMounts->front(), second);
    // The rows of a removed mount leave the form altogether, where other tests merely find rows
    // hidden; `find` then returns null.
    EXPECT_EQ(f.form.find(first), nullptr);
    EXPECT_EQ(f.form.find(first + ".type"), nullptr);
    EXPECT_EQ(f.text(kept + ".type"), "Barbette");
    EXPECT_EQ(f.row(kept + ".type").group, kept);

    ASSERT_TRUE(f.form.press(kept + ".remove"));
    // Removing the last mount leaves a list that is present but empty, which is not the same
    // stored state as an absent one. The totals hide in either case.
    ASSERT_TRUE(f.design().weaponMounts.has_value());
    EXPECT_TRUE(f.design().weaponMounts->empty());
    EXPECT_FALSE(f.shown("weapons.totalTons"));
}

TEST(WeaponMountBlock, ARepeatedIdFromAFileStillEditsAndRemovesOneMountAtATime) {
    // The count of 5 serves as a marker: if the fitting rule also ran on this mount, it would be
    // cut to the triple's 3 and the comparisons with `overfull` would fail.
    WeaponMount overfull = mountOf(WeaponMountType::tripleTurret, 5);  // beyond its capacity, as stored
    WeaponMount twin = mountOf(WeaponMountType::singleTurret);
    twin.id = overfull.id;
    DesignForm f([&](ShipDesign& d) {
        d.techLevel = 16;
        d.weaponMounts = std::vector{overfull, twin};
    });
    // The second number tells mounts with the same id apart and counts from 0. The key text adds
    // nothing for the first and "-2" for number 1, so it counts from 1.
    const std::string firstKey = weaponMountKey({overfull.id, 0});
    const std::string twinKey = weaponMountKey({overfull.id, 1});
    EXPECT_EQ(twinKey, firstKey + "-2");
    EXPECT_EQ(f.text(firstKey + ".type"), "Triple Turret");
    EXPECT_EQ(f.text(twinKey + ".type"), "Single Turret");

    // The twin's type change runs its own rule only: the first keeps its stored count.
    ASSERT_TRUE(f.form.choose(twinKey + ".type", optionOf(allWeaponMountTypes(), WeaponMountType::barbette)));
    ASSERT_EQ(f.design().weaponMounts->size(), 2u);
    EXPECT_EQ(f.design().weaponMounts->at(0), overfull);
    EXPECT_EQ(f.design().weaponMounts->at(1).mountType, WeaponMountType::barbette);

    // Removing by id alone would take both mounts; the number in the key limits it to the twin,
    // and the first must come through with its 5 intact.
    ASSERT_TRUE(f.form.press(twinKey + ".remove"));
    ASSERT_EQ(f.design().weaponMounts->size(), 1u);
    EXPECT_EQ(f.design().weaponMounts->front(), overfull);
}

}  // namespace
}  // namespace orv
