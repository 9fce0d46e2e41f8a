/*
 * Checks how a session takes changes to its design and when it tells its listeners. The
 * constructor takes a design as it is, while edit() and replaceDesign() run the rules of the
 * fields that changed, pass after pass, until the design settles. Only then is changed emitted,
 * once, and the returned bool agrees with whether it was. lastRun() gives the number of passes and
 * whether the cascade came to an end, which the random test uses to look for rules that keep
 * setting each other off.
 */
#include "core/ships/designer/DefaultShipDesign.h"
#include "core/ships/designer/ShipDesignerSession.h"

#include <gtest/gtest.h>

#include <random>

namespace orv {
namespace {

TEST(ShipDesignerSession, StartsFromTheDesignGivenWithoutRunningAnyRule) {
    ShipDesign inconsistent = defaultShipDesign();
    inconsistent.techLevel = 3;
    inconsistent.reflec = true;
    inconsistent.useCockpit = true;
    ShipDesignerSession session(inconsistent);
    EXPECT_EQ(session.design(), inconsistent);
}

TEST(ShipDesignerSession, AnEditIsOneAnnouncementAfterItsWholeCascade) {
    ShipDesign design = defaultShipDesign();
    // The two models are set while the backup is still off. The constructor runs no rules, so they
    // stay as they are until the edit switches the backup on.
    design.primaryComputer = ComputerModel::core40;
    design.backupComputer = ComputerModel::core50;
    ShipDesignerSession session(design);
    int told = 0;
    std::int64_t techLevelWhenTold = 0;
    ScopedConnection c = session.changed.connect([&] {
        ++told;
        // Read inside the handler, so the value shows what a listener sees at that moment: the
        // final level and not one from the middle of the cascade.
        techLevelWhenTold = session.design().techLevel;
    });

    EXPECT_TRUE(session.edit([](ShipDesign& d) { d.hasBackupComputer = true; }));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(techLevelWhenTold, 15);
    // One pass is not enough here, because a change made by one rule calls for another.
    EXPECT_GE(session.lastRun().passes, 2);

    // The same edit again leaves every field as it was, so it returns false and nobody is told.
    EXPECT_FALSE(session.edit([](ShipDesign& d) { d.hasBackupComputer = true; }));
    EXPECT_EQ(told, 1);
}

TEST(ShipDesignerSession, AnEditTheRulesUndoIsStillAnnounced) {
    // A backup under Computer/5 cannot be: the rule switches it off again, back to the design as
    // it was. The check box that showed the tick must show it gone, so the form is told.
    ShipDesignerSession session(defaultShipDesign());
    int told = 0;
    ScopedConnection c = session.changed.connect([&] { ++told; });
    // True although the design ends up equal to what it was: the result does not mean that the
    // design differs from before.
    EXPECT_TRUE(session.edit([](ShipDesign& d) { d.hasBackupComputer = true; }));
    EXPECT_EQ(session.design(), defaultShipDesign());
    EXPECT_EQ(told, 1);
}

TEST(ShipDesignerSession, AReplacementRunsTheRulesOfTheFieldsThatDiffer) {
    ShipDesign shown = defaultShipDesign();
    shown.useCockpit = true;  // inconsistent with 100 tons, but the tonnage does not change
    ShipDesignerSession session(shown);
    int told = 0;
    ScopedConnection c = session.changed.connect([&] { ++told; });

    // Starts as a copy of the design shown, so only the fields set below can differ. Tonnage and
    // cockpit are equal on both sides, their rules do not run, and the cockpit stays.
    ShipDesign opened = shown;
    opened.techLevel = 8;  // differs: its withdrawal runs
    opened.reflec = true;
    opened.armour = HullArmour::crystaliron;  // differs: raises the level back to 10
    opened.armourProtection = 20;
    opened.configuration = HullConfiguration::standard;  // the same: no rule
    EXPECT_TRUE(session.replaceDesign(opened));
    EXPECT_EQ(told, 1);
    const ShipDesign& d = session.design();
    EXPECT_TRUE(d.useCockpit);
    EXPECT_EQ(d.techLevel, 10);
    EXPECT_EQ(d.armour, HullArmour::crystaliron);
    EXPECT_EQ(d.armourProtection, 8);  // clamped at 8 before the armour raised the level
    EXPECT_FALSE(d.reflec);            // withdrawn at 8 too

    // Compared with itself the design has no differing field, so no rule runs and nothing is
    // announced.
    EXPECT_FALSE(session.replaceDesign(session.design()));
    EXPECT_EQ(told, 1);
}

// Random designs and random edits of the watched fields: every cascade ends well inside the bound.
TEST(ShipDesignerSession, EveryCascadeSettles) {
    // The seed is fixed, so with the same standard library each run draws the same designs and a
    // failure can be repeated.
    std::mt19937_64 random(46);
    // Both ends are included, so pick(0, 1) serves as a coin toss for the bool fields.
    auto pick = [&](std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random);
    };
    // The numbers may be negative or very large. The limits for the enums are written out by hand,
    // so an enumerator with a value above its limit is not drawn until the limit is raised.
    auto randomize = [&](ShipDesign& d) {
        d.techLevel = pick(-2, 22);
        d.tonnage = pick(-100, 7'000);
        d.configuration = static_cast<HullConfiguration>(pick(0, 2));
        d.armour = static_cast<HullArmour>(pick(0, 4));
        d.armourProtection = pick(-5, 30);
        d.heatShielding = pick(0, 1);
        d.radiationShielding = pick(0, 1);
        d.reflec = pick(0, 1);
        d.stealth = static_cast<StealthType>(pick(0, 4));
        d.manoeuvreDriveRating = pick(-1, 12);
        d.reactionDriveRating = pick(-1, 17);
        d.hasJumpDrive = pick(0, 1);
        d.jumpDriveRating = pick(-1, 10);
        d.powerPlantType = static_cast<PowerPlantType>(pick(0, 5));
        d.useCockpit = pick(0, 1);
        d.smallerBridge = pick(0, 1);
        d.commandBridge = pick(0, 1);
        d.primaryComputer = static_cast<ComputerModel>(pick(0, 13));
        d.hasBackupComputer = pick(0, 1);
        d.backupComputer = static_cast<ComputerModel>(pick(0, 13));
        d.sensorSuite = static_cast<SensorSuite>(pick(0, 4));
        d.hasHolographicControls = pick(0, 1);
        d.hasHolographicHull = pick(0, 1);
        d.hasLibrary = pick(0, 1);
        d.weaponMounts = std::vector<WeaponMount>{};
        // The first pick sets how many mounts there are, from none to three.
        for (std::int64_t i = pick(0, 3); i > 0; --i) {
            WeaponMount m;
            m.mountType = static_cast<WeaponMountType>(pick(0, 8));
            m.popUpMounting = pick(0, 1);
            m.turretWeapon = static_cast<TurretWeapon>(pick(0, 8));
            m.turretWeaponCount = pick(-1, 4);
            m.barbetteWeapon = static_cast<BarbetteWeapon>(pick(0, 8));
            m.bayWeapon = static_cast<BayWeaponType>(pick(0, 10));
            d.weaponMounts->push_back(m);
        }
    };
    int mostPasses = 0;
    for (int i = 0; i < 3'000; ++i) {
        ShipDesign start = defaultShipDesign();
        randomize(start);
        // The random start is kept uncorrected, so the replacement is applied to a design that may
        // already break the rules.
        ShipDesignerSession session(start);
        ShipDesign edited = start;
        randomize(edited);
        // Keep the mounts' ids so that their own rules run too.
        for (std::size_t m = 0; m < std::min(start.weaponMounts->size(), edited.weaponMounts->size()); ++m)
            (*edited.weaponMounts)[m].id = (*start.weaponMounts)[m].id;
        session.replaceDesign(edited);
        ASSERT_TRUE(session.lastRun().settled) << i;
        mostPasses = std::max(mostPasses, session.lastRun().passes);
    }
    // Stricter than settled: the longest cascade of all the rounds may take at most 11 passes.
    EXPECT_LT(mostPasses, 12);
}

}  // namespace
}  // namespace orv
