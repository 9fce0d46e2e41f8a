/*
 * Checks how one edit to a ship design spreads to other fields: lowering the tech level withdraws
 * or lowers what it no longer permits, while choosing something above the level raises the level
 * instead. Many cases are rows of start, edit and expected state that runCases feeds through a
 * fresh ShipDesignerSession; editMount does the same for a single weapon mount. The start goes
 * into the session as it stands and rules run on the edit, so a start may already contradict them.
 * A rule reacts to the field it watches, which is why fields left untouched are checked as well.
 */
#include "core/ships/designer/DefaultShipDesign.h"
#include "core/ships/designer/DesignChangeRules.h"
#include "core/ships/designer/ShipDesignerSession.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

// A design as a file may hold it (no rule has run), then one edit through the session.
struct RuleCase {
    std::string name;
    // May be null, which leaves the default design as the start. The other two functions are
    // called without a check, and an empty std::function would throw.
    std::function<void(ShipDesign&)> start;
    std::function<void(ShipDesign&)> edit;
    std::function<void(const ShipDesign&)> expect;
};

void runCases(const std::vector<RuleCase>& cases) {
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShipDesign design = defaultShipDesign();
        if (c.start)
            c.start(design);
        ShipDesignerSession session(design);
        session.edit(c.edit);
        // One rule may change a field that another rule watches, as when a new backup model raises
        // the tech level. The run has to come to rest before the fields are worth checking.
        EXPECT_TRUE(session.lastRun().settled);
        c.expect(session.design());
    }
}

TEST(DesignChangeRules, RunInTheirOrderOnTheirFields) {
    std::vector<std::string> watched;
    for (const DesignChangeRule& rule : designChangeRules())
        watched.emplace_back(rule.watched);
    // The whole list is compared, so adding, removing or moving a rule fails here. The order is
    // part of the behaviour because a later rule sees what earlier ones changed. techLevel appears
    // twice, early and again after powerPlantType, so a field name does not identify a single
    // rule.
    EXPECT_EQ(watched, (std::vector<std::string>{"configuration",
                                                 "techLevel",
                                                 "armour",
                                                 "heatShielding",
                                                 "radiationShielding",
                                                 "reflec",
                                                 "stealth",
                                                 "manoeuvreDriveRating",
                                                 "reactionDriveRating",
                                                 "jumpDriveRating",
                                                 "powerPlantType",
                                                 "techLevel",
                                                 "tonnage",
                                                 "primaryComputer",
                                                 "backupComputer",
                                                 "hasBackupComputer",
                                                 "sensorSuite",
                                                 "hasHolographicControls",
                                                 "hasHolographicHull",
                                                 "hasLibrary"}));
}

// Each case lowers the level and checks which of three things happens: an option is switched off,
// a rating is lowered to what the level permits, or the field is left alone. Where no starting
// level is set, the default of 12 applies.
TEST(DesignChangeRules, LoweringTheTechLevelWithdrawsWhatItNoLongerAllows) {
    runCases({
        {"12 to 9: reflec off, thrust to 1, Core/60 falls to Computer/10 (before Core/40, the same level)",
         [](ShipDesign& d) {
             d.reflec = true;
             d.manoeuvreDriveRating = 3;
             d.primaryComputer = ComputerModel::core60;
         },
         [](ShipDesign& d) { d.techLevel = 9; },
         [](const ShipDesign& d) {
             EXPECT_EQ(d.techLevel, 9);
             EXPECT_FALSE(d.reflec);
             EXPECT_EQ(d.manoeuvreDriveRating, 1);
             // Computer/10 and Core/40 both fit level 9 and nothing higher does. The tie goes to
             // the one listed first, not to the one with the larger number.
             EXPECT_EQ(d.primaryComputer, ComputerModel::computer10);
         }},
        {"14 to 11: advanced stealth removed",
         [](ShipDesign& d) {
             d.techLevel = 14;
             // Advanced stealth is dropped altogether. Improved stealth would be permitted at 11,
             // as the next case shows, but a coating does not fall back to a lesser one the way
             // computers do.
             d.stealth = StealthType::advanced;
         },
         [](ShipDesign& d) { d.techLevel = 11; },
         [](const ShipDesign& d) { EXPECT_EQ(d.stealth, StealthType::none); }},
        {"improved stealth stays at its level 10", [](ShipDesign& d) { d.stealth = StealthType::improved; },
         [](ShipDesign& d) { d.techLevel = 10; },
         [](const ShipDesign& d) { EXPECT_EQ(d.stealth, StealthType::improved); }},
        {"to 8: jump drive off, its rating kept, and the level stays where the user put it",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             d.jumpDriveRating = 2;
         },
         [](ShipDesign& d) { d.techLevel = 8; },
         [](const ShipDesign& d) {
             EXPECT_FALSE(d.hasJumpDrive);
             // The rating survives the loss of the drive. Had a rule changed the thrust or the
             // jump rating so as to raise the level again, the 8 asserted below would not hold.
             EXPECT_EQ(d.jumpDriveRating, 2);
             EXPECT_EQ(d.manoeuvreDriveRating, 0);
             EXPECT_EQ(d.techLevel, 8);
         }},
        {"to 10 with Jump-3: rating lowered to 1, drive kept",
         [](ShipDesign& d) {
             d.hasJumpDrive = true;
             d.jumpDriveRating = 3;
         },
         [](ShipDesign& d) { d.techLevel = 10; },
         [](const ShipDesign& d) {
             EXPECT_TRUE(d.hasJumpDrive);
             // Level 10 still permits Jump-1, so there is a rating to fall to and the drive can
             // stay. At level 8, in the case before, there was none.
             EXPECT_EQ(d.jumpDriveRating, 1);
         }},
        {"below the armour's level: type kept, protection clamped",
         [](ShipDesign& d) {
             d.armour = HullArmour::titaniumSteel;
             d.armourProtection = 9;
         },
         [](ShipDesign& d) { d.techLevel = 6; },
         [](const ShipDesign& d) {
             // Armour differs from stealth here: the type stays although the level is too low for
             // it, and just the protection drops, from 9 to 6.
             EXPECT_EQ(d.armour, HullArmour::titaniumSteel);
             EXPECT_EQ(d.armourProtection, 6);
         }},
        {"below 7: reaction drive kept, thrust clamped, the level not raised back",
         [](ShipDesign& d) {
             d.hasReactionDrive = true;
             d.reactionDriveRating = 5;
         },
         [](ShipDesign& d) { d.techLevel = 6; },
         [](const ShipDesign& d) {
             EXPECT_TRUE(d.hasReactionDrive);
             // A reaction drive is kept with thrust 0, whereas a jump drive is switched off. The
             // new thrust is itself a watched field, and a rating of 0 must not push the level
             // back up.
             EXPECT_EQ(d.reactionDriveRating, 0);
             EXPECT_EQ(d.techLevel, 6);
         }},
        {"to 5: power plant and computers unchanged, none being allowed there",
         [](ShipDesign& d) { d.primaryComputer = ComputerModel::computer10; },
         [](ShipDesign& d) { d.techLevel = 5; },
         [](const ShipDesign& d) {
             EXPECT_EQ(d.techLevel, 5);
             // A fallback needs at least one permitted model. At level 5 there is none for plants
             // or computers, so the old choices stay even though they are above the level.
             EXPECT_EQ(d.powerPlantType, PowerPlantType::fusionTL8);
             EXPECT_EQ(d.primaryComputer, ComputerModel::computer10);
             EXPECT_EQ(d.backupComputer, ComputerModel::computer5);
         }},
        {"the hull options, holographic systems and library each below their own level",
         [](ShipDesign& d) {
             d.heatShielding = d.radiationShielding = true;
             d.hasHolographicControls = d.hasHolographicHull = d.hasLibrary = true;
         },
         [](ShipDesign& d) { d.techLevel = 6; },
         [](const ShipDesign& d) {
             // Level 6 is exactly what heat shielding needs, so it stays while the options that
             // need more are switched off in the same run.
             EXPECT_TRUE(d.heatShielding);
             EXPECT_FALSE(d.radiationShielding);
             EXPECT_FALSE(d.hasHolographicControls);
             EXPECT_FALSE(d.hasHolographicHull);
             EXPECT_FALSE(d.hasLibrary);
         }},
        {"exactly at each level nothing goes",
         [](ShipDesign& d) {
             d.techLevel = 14;
             d.hasHolographicControls = d.hasHolographicHull = d.hasLibrary = true;
         },
         [](ShipDesign& d) { d.techLevel = 10; },
         [](const ShipDesign& d) {
             // The comparison is inclusive: an option whose required level equals the new one
             // stays. The start at 14 makes the edit a real change, so the rules do run.
             EXPECT_TRUE(d.hasHolographicControls);
             EXPECT_TRUE(d.hasHolographicHull);
             EXPECT_TRUE(d.hasLibrary);
         }},
    });
}

// A model that is no longer permitted is replaced by one from the highest level still in reach,
// and among several of that level the first listed wins. The starting levels are set high enough
// for the old model, except in the last case, where the design contradicts its level from the
// beginning.
TEST(DesignChangeRules, FallBackToTheFirstOfTheHighestAllowedLevel) {
    runCases({
        {"Core/90 at 12 becomes Computer/20, not Core/70",
         [](ShipDesign& d) {
             d.techLevel = 15;
             d.primaryComputer = ComputerModel::core90;
         },
         [](ShipDesign& d) { d.techLevel = 12; },
         [](const ShipDesign& d) { EXPECT_EQ(d.primaryComputer, ComputerModel::computer20); }},
        {"the backup model falls back though no backup is fitted",
         [](ShipDesign& d) {
             d.techLevel = 15;
             d.backupComputer = ComputerModel::core100;
         },
         [](ShipDesign& d) { d.techLevel = 11; },
         [](const ShipDesign& d) {
             EXPECT_FALSE(d.hasBackupComputer);
             // The model is adjusted independently of the fitted flag, so an unfitted backup does
             // not keep a model above the level.
             EXPECT_EQ(d.backupComputer, ComputerModel::computer15);
         }},
        {"advanced sensors at 11 become military grade",
         [](ShipDesign& d) {
             d.techLevel = 15;
             d.sensorSuite = SensorSuite::advanced;
         },
         [](ShipDesign& d) { d.techLevel = 11; },
         [](const ShipDesign& d) { EXPECT_EQ(d.sensorSuite, SensorSuite::militaryGrade); }},
        {"a fusion (TL15) plant at 13 becomes fusion (TL12)",
         [](ShipDesign& d) {
             d.techLevel = 15;
             d.powerPlantType = PowerPlantType::fusionTL15;
         },
         [](ShipDesign& d) { d.techLevel = 13; },
         [](const ShipDesign& d) { EXPECT_EQ(d.powerPlantType, PowerPlantType::fusionTL12); }},
        {"an antimatter plant from a file at 10 becomes fusion (TL8)",
         [](ShipDesign& d) { d.powerPlantType = PowerPlantType::antimatter; },
         [](ShipDesign& d) { d.techLevel = 10; },
         [](const ShipDesign& d) { EXPECT_EQ(d.powerPlantType, PowerPlantType::fusionTL8); }},
    });
}

// Here the edit picks something and the level gives way, rising to what the choice needs and no
// further. Ratings count even where the drive is not fitted: the default design has no jump drive,
// yet entering Jump-4 at 11 raises the level to 13.
TEST(DesignChangeRules, ChoicesAboveTheLevelRaiseIt) {
    runCases({
        {"crystaliron at 8 raises to 10", [](ShipDesign& d) { d.techLevel = 8; },
         [](ShipDesign& d) { d.armour = HullArmour::crystaliron; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 10); }},
        {"molecular bonded raises to 16 and the protection is clamped to 20",
         [](ShipDesign& d) { d.armourProtection = 30; },
         [](ShipDesign& d) { d.armour = HullArmour::molecularBonded; },
         [](const ShipDesign& d) {
             EXPECT_EQ(d.techLevel, 16);
             // Two effects of one armour choice: the level goes from 12 to 16, and the protection
             // of 30 that the start held is cut to the 20 possible there.
             EXPECT_EQ(d.armourProtection, 20);
         }},
        {"no armour sets the protection to 0",
         [](ShipDesign& d) {
             d.armour = HullArmour::titaniumSteel;
             d.armourProtection = 5;
         },
         [](ShipDesign& d) { d.armour = HullArmour::none; },
         [](const ShipDesign& d) { EXPECT_EQ(d.armourProtection, 0); }},
        {"a dispersed structure loses its armour",
         [](ShipDesign& d) {
             d.armour = HullArmour::bondedSuperdense;
             d.armourProtection = 4;
         },
         [](ShipDesign& d) { d.configuration = HullConfiguration::dispersedStructure; },
         [](const ShipDesign& d) {
             // The edit touches the configuration alone, so both the armour type and its
             // protection have to be cleared by the rules.
             EXPECT_EQ(d.armour, HullArmour::none);
             EXPECT_EQ(d.armourProtection, 0);
         }},
        {"reflec clears basic stealth and raises to 10",
         [](ShipDesign& d) {
             d.techLevel = 8;
             d.stealth = StealthType::basic;
         },
         [](ShipDesign& d) { d.reflec = true; },
         [](const ShipDesign& d) {
             // Reflec and stealth exclude each other, and the one chosen last wins. This case
             // switches on reflec; the next one goes the other way.
             EXPECT_EQ(d.stealth, StealthType::none);
             EXPECT_EQ(d.techLevel, 10);
         }},
        {"a stealth coating switches reflec off and raises to its level",
         [](ShipDesign& d) { d.reflec = true; }, [](ShipDesign& d) { d.stealth = StealthType::advanced; },
         [](const ShipDesign& d) {
             EXPECT_FALSE(d.reflec);
             EXPECT_EQ(d.techLevel, 14);
         }},
        {"Jump-4 at 11 raises to 13", [](ShipDesign& d) { d.techLevel = 11; },
         [](ShipDesign& d) { d.jumpDriveRating = 4; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 13); }},
        {"thrust 6 at 10 raises to 12", [](ShipDesign& d) { d.techLevel = 10; },
         [](ShipDesign& d) { d.manoeuvreDriveRating = 6; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 12); }},
        {"reaction thrust 16 at 10 raises to 12", [](ShipDesign& d) { d.techLevel = 10; },
         [](ShipDesign& d) { d.reactionDriveRating = 16; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 12); }},
        {"thrust 1 at 5 raises to 9",
         [](ShipDesign& d) {
             d.techLevel = 5;
             // Starting from 0 makes the rating of 1 a real change, which a rule can react to.
             d.manoeuvreDriveRating = 0;
         },
         [](ShipDesign& d) { d.manoeuvreDriveRating = 1; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 9); }},
        {"an antimatter plant raises to 20", nullptr,
         [](ShipDesign& d) { d.powerPlantType = PowerPlantType::antimatter; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 20); }},
        {"Core/100 raises to 15", nullptr, [](ShipDesign& d) { d.primaryComputer = ComputerModel::core100; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 15); }},
        {"advanced sensors raise to 15", nullptr,
         [](ShipDesign& d) { d.sensorSuite = SensorSuite::advanced; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 15); }},
        {"heat shielding at 4 raises to 6",
         [](ShipDesign& d) {
             d.techLevel = 4;
             // A thrust of 1 already needs level 9, so it is set to 0 to keep the drive out of a
             // case that starts at 4.
             d.manoeuvreDriveRating = 0;
         },
         [](ShipDesign& d) { d.heatShielding = true; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 6); }},
        {"radiation shielding, holographic controls and library together: the highest of 7, 9 and 8",
         [](ShipDesign& d) {
             d.techLevel = 4;
             d.manoeuvreDriveRating = 0;
         },
         [](ShipDesign& d) { d.radiationShielding = d.hasHolographicControls = d.hasLibrary = true; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 9); }},
        {"switching an option off raises nothing and lowers nothing",
         [](ShipDesign& d) {
             d.techLevel = 14;
             d.hasHolographicHull = true;
         },
         [](ShipDesign& d) { d.hasHolographicHull = false; },
         [](const ShipDesign& d) { EXPECT_EQ(d.techLevel, 14); }},
    });
}

// A backup must be strictly below the primary by its number. If it is not, the best model below
// the primary replaces it, and if none exists the backup is switched off. The check runs from both
// sides, when a backup is fitted and when the primary changes.
TEST(DesignChangeRules, BackupComputerStaysBelowThePrimary) {
    runCases({
        {"Computer/10 over Computer/10: the backup becomes Computer/5",
         [](ShipDesign& d) { d.primaryComputer = d.backupComputer = ComputerModel::computer10; },
         [](ShipDesign& d) { d.hasBackupComputer = true; },
         [](const ShipDesign& d) {
             // Equal models are not enough. The backup moves down one step to Computer/5 and stays
             // fitted.
             EXPECT_TRUE(d.hasBackupComputer);
             EXPECT_EQ(d.backupComputer, ComputerModel::computer5);
         }},
        {"with Computer/5 as primary the backup is switched off again, its model kept", nullptr,
         [](ShipDesign& d) { d.hasBackupComputer = true; },
         [](const ShipDesign& d) {
             // Nothing lies below Computer/5, the default primary, so the edit is undone by the
             // rule. The model needs no change because the flag alone says whether a backup
             // exists.
             EXPECT_FALSE(d.hasBackupComputer);
             EXPECT_EQ(d.backupComputer, ComputerModel::computer5);
         }},
        {"Core/40 over Core/50: Computer/35, whose rule then raises the level to 15",
         [](ShipDesign& d) {
             d.primaryComputer = ComputerModel::core40;
             d.backupComputer = ComputerModel::core50;
         },
         [](ShipDesign& d) { d.hasBackupComputer = true; },
         [](const ShipDesign& d) {
             // The replacement is picked by number, not by level: 35 is the nearest below 40
             // although it needs level 15 and the design is at 12. The backup's own rule then
             // lifts the level, so this result takes two rules in a row.
             EXPECT_EQ(d.backupComputer, ComputerModel::computer35);
             EXPECT_EQ(d.techLevel, 15);
         }},
        {"a new primary at or below a fitted backup pushes the backup down",
         [](ShipDesign& d) {
             // Core/50 is a valid backup for Core/60 at the start. Changing the primary to Core/40
             // is what makes it too large.
             d.primaryComputer = ComputerModel::core60;
             d.hasBackupComputer = true;
             d.backupComputer = ComputerModel::core50;
         },
         [](ShipDesign& d) { d.primaryComputer = ComputerModel::core40; },
         [](const ShipDesign& d) { EXPECT_EQ(d.backupComputer, ComputerModel::computer35); }},
        {"a backup already below the primary stays",
         [](ShipDesign& d) {
             d.primaryComputer = ComputerModel::core60;
             d.backupComputer = ComputerModel::computer10;
         },
         [](ShipDesign& d) { d.hasBackupComputer = true; },
         [](const ShipDesign& d) { EXPECT_EQ(d.backupComputer, ComputerModel::computer10); }},
    });
}

// Each bridge option is bound to a range of hull sizes, and leaving that range switches it off.
// The limits are tested close to the edge: 5,000 tons is already too small for a command bridge,
// and a smaller bridge is lost at 50 but kept at 51.
TEST(DesignChangeRules, TonnageWithdrawsBridgesTheHullNoLongerTakes) {
    runCases({
        {"a 40-ton cockpit design at 60 tons loses the cockpit, not its dual seat",
         [](ShipDesign& d) {
             d.tonnage = 40;
             d.useCockpit = d.dualCockpit = true;
         },
         [](ShipDesign& d) { d.tonnage = 60; },
         [](const ShipDesign& d) {
             EXPECT_FALSE(d.useCockpit);
             // The dual seat setting is not cleared with the cockpit, so it would apply again if a
             // cockpit were chosen later.
             EXPECT_TRUE(d.dualCockpit);
         }},
        {"a 6,000-ton command bridge goes at 5,000 tons",
         [](ShipDesign& d) {
             d.tonnage = 6'000;
             d.commandBridge = true;
         },
         [](ShipDesign& d) { d.tonnage = 5'000; },
         [](const ShipDesign& d) { EXPECT_FALSE(d.commandBridge); }},
        {"a smaller bridge goes under 51 tons and stays at 51", [](ShipDesign& d) { d.smallerBridge = true; },
         [](ShipDesign& d) { d.tonnage = 50; }, [](const ShipDesign& d) { EXPECT_FALSE(d.smallerBridge); }},
        {"a smaller bridge stays at 51", [](ShipDesign& d) { d.smallerBridge = true; },
         [](ShipDesign& d) { d.tonnage = 51; }, [](const ShipDesign& d) { EXPECT_TRUE(d.smallerBridge); }},
    });
}

WeaponMount mount(WeaponMountType type, TurretWeapon weapon = TurretWeapon::beamLaser,
                  std::int64_t count = 1) {
    // The weapon and count are filled in even for types that do not use them, such as an empty
    // mount, and take effect once the type changes.
    WeaponMount m;
    m.mountType = type;
    m.turretWeapon = weapon;
    m.turretWeaponCount = count;
    return m;
}

TEST(DesignChangeRules, LoweringTheLevelRemovesTheMountsAboveItInOrder) {
    ShipDesign design = defaultShipDesign();
    const WeaponMount first = mount(WeaponMountType::singleTurret, TurretWeapon::missileRack);  // 7
    const WeaponMount fusion = mount(WeaponMountType::singleTurret, TurretWeapon::fusionGun);   // 14
    const WeaponMount empty = mount(WeaponMountType::none);                                     // 0
    const WeaponMount last = mount(WeaponMountType::barbette);  // beam laser 10
    design.techLevel = 14;
    // The mount to be removed stands in the middle, so the check below also shows that the others
    // close up without changing places.
    design.weaponMounts = std::vector{first, fusion, empty, last};
    ShipDesignerSession session(design);

    session.edit([](ShipDesign& d) { d.techLevel = 10; });
    // The barbette needs exactly 10 and stays. The fusion gun needs 14 and goes.
    EXPECT_EQ(*session.design().weaponMounts, (std::vector{first, empty, last}));

    // An empty mount needs level 0 and survives any level from there up, so a negative level is
    // used to clear the list. The list is then empty but still present.
    session.edit([](ShipDesign& d) { d.techLevel = -1; });
    EXPECT_EQ(*session.design().weaponMounts, std::vector<WeaponMount>{});

    // An absent list must stay absent. The rule has nothing to remove and must not create an empty
    // list in its place.
    design.weaponMounts.reset();
    ShipDesignerSession without(design);
    without.edit([](ShipDesign& d) { d.techLevel = 3; });
    EXPECT_FALSE(without.design().weaponMounts.has_value());
}

// The mount at index 0 of a design at `techLevel`, edited.
ShipDesign editMount(WeaponMount start, std::int64_t techLevel,
                     const std::function<void(WeaponMount&)>& change) {
    ShipDesign design = defaultShipDesign();
    design.techLevel = techLevel;
    design.weaponMounts = std::vector{start};
    ShipDesignerSession session(design);
    // Changes the mount in place, so its position in the list stays the same and rules can compare
    // it with its earlier state.
    session.edit([&](ShipDesign& d) { change(d.weaponMounts->front()); });
    EXPECT_TRUE(session.lastRun().settled);
    return session.design();
}

// A mount needs the highest level among its type, its weapon and the pop-up option, and the design
// is raised to that. A single turret of missile racks needs 7, but with a beam laser it needs 10;
// three missile racks need 9 because of the triple turret itself.
TEST(DesignChangeRules, AMountsTypeAndWeaponRaiseTheLevelToWhatItNeeds) {
    struct Case {
        const char* name;
        WeaponMount start;
        std::int64_t techLevel;
        std::function<void(WeaponMount&)> change;
        std::int64_t expected;
    };
    // Has no type yet but already carries a beam laser, which is why giving it a turret type at
    // level 7 leads to 10.
    const WeaponMount fresh = mount(WeaponMountType::none);
    // The same bay weapon can need different levels by bay size: a repulsor needs 15 in a small
    // bay and 13 in a large one.
    const std::vector<Case> cases{
        {"single turret of a new mount's beam laser at 7", fresh, 7,
         [](WeaponMount& m) { m.mountType = WeaponMountType::singleTurret; }, 10},
        {"the same at 12 stays", fresh, 12,
         [](WeaponMount& m) { m.mountType = WeaponMountType::singleTurret; }, 12},
        {"a large bay's default fusion gun bay", fresh, 7,
         [](WeaponMount& m) { m.mountType = WeaponMountType::largeBay; }, 12},
        {"repulsor in a small bay", mount(WeaponMountType::smallBay), 12,
         [](WeaponMount& m) { m.bayWeapon = BayWeaponType::repulsor; }, 15},
        {"repulsor in a large bay", mount(WeaponMountType::largeBay), 12,
         [](WeaponMount& m) { m.bayWeapon = BayWeaponType::repulsor; }, 13},
        {"pop-up on at 9", mount(WeaponMountType::singleTurret, TurretWeapon::pulseLaser), 9,
         [](WeaponMount& m) { m.popUpMounting = true; }, 10},
        {"triple turret of missile racks at 7", mount(WeaponMountType::none, TurretWeapon::missileRack), 7,
         [](WeaponMount& m) { m.mountType = WeaponMountType::tripleTurret; }, 9},
        {"a cheaper weapon never lowers it", mount(WeaponMountType::singleTurret, TurretWeapon::fusionGun),
         14, [](WeaponMount& m) { m.turretWeapon = TurretWeapon::sandcaster; }, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(editMount(c.start, c.techLevel, c.change).techLevel, c.expected);
    }

    // Switching the pop-up off is a change as well, but it leaves the level at the 10 that the
    // pop-up needed.
    WeaponMount popUp = mount(WeaponMountType::singleTurret, TurretWeapon::pulseLaser);
    popUp.popUpMounting = true;
    EXPECT_EQ(editMount(popUp, 10, [](WeaponMount& m) { m.popUpMounting = false; }).techLevel, 10);
}

// A new type limits how many weapons fit and whether a pop-up is possible. The count is only cut,
// not filled up: an empty turret stays at 0 even when the new type has room. A count below zero is
// lifted to 0.
TEST(DesignChangeRules, AMountTypeChangeFitsTheWeaponCountAndPopUp) {
    struct Case {
        const char* name;
        std::int64_t count;
        WeaponMountType to;
        std::int64_t expectedCount;
        bool expectedPopUp;
    };
    const std::vector<Case> cases{
        {"triple of 3 to double", 3, WeaponMountType::doubleTurret, 2, true},
        {"triple of 3 to single", 3, WeaponMountType::singleTurret, 1, true},
        {"triple of 3 to barbette: pop-up off", 3, WeaponMountType::barbette, 1, false},
        {"triple of 3 to fixed", 3, WeaponMountType::fixedMount, 3, true},
        {"an empty turret stays empty", 0, WeaponMountType::doubleTurret, 0, true},
        {"an empty turret to a bay stays empty", 0, WeaponMountType::smallBay, 0, false},
        {"a file's negative count becomes 0 in a triple", -2, WeaponMountType::fixedMount, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeaponMount start = mount(WeaponMountType::tripleTurret, TurretWeapon::pulseLaser, c.count);
        start.popUpMounting = true;
        // Level 16 is above what these mounts need, so no raise takes part and the result shows
        // the fitting alone.
        const ShipDesign d = editMount(start, 16, [&](WeaponMount& m) { m.mountType = c.to; });
        EXPECT_EQ(d.weaponMounts->front().turretWeaponCount, c.expectedCount);
        // The pop-up survives a change to another turret or a fixed mount and is switched off for
        // a barbette or a bay, whether or not weapons are left.
        EXPECT_EQ(d.weaponMounts->front().popUpMounting, c.expectedPopUp);
    }
}

// A mount that has just been added has no earlier state to compare with, so adding it is not a
// change of its type.
TEST(DesignChangeRules, ANewMountRunsNoRule) {
    ShipDesign design = defaultShipDesign();
    design.techLevel = 7;
    ShipDesignerSession session(design);
    session.edit([](ShipDesign& d) { d.weaponMounts->push_back(mount(WeaponMountType::largeBay)); });
    // A large bay with its default weapon needs 12, and changing an existing mount to that type at
    // 7 would raise the level. Added as a whole, it leaves the level at 7 and is not removed
    // either, because the level did not change.
    EXPECT_EQ(session.design().techLevel, 7);
    ASSERT_EQ(session.design().weaponMounts->size(), 1u);
    EXPECT_EQ(session.design().weaponMounts->front().mountType, WeaponMountType::largeBay);
}

}  // namespace
}  // namespace orv
