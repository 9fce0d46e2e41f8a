/*
 * Drives the hull step as a user would, by typing numbers, choosing menu options and ticking
 * boxes, then reads back either the form's rows or the stored design. The harness builds a design,
 * optionally changed by a setter, and holds the session and form over it, so every edit in a test
 * builds on the ones before it. Inputs return true when accepted and false when the row is hidden
 * or disabled or the option is greyed. Most tests start from the default 100-ton, tech level 12
 * standard hull, and their expected figures depend on it.
 */
#include "core/ships/designer/DesignFormHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orv {
namespace {

using HullForm = testing::DesignFormHarness;

TEST(HullStep, TheDefaultDesignShowsItsHull) {
    HullForm f;
    EXPECT_EQ(f.row("form.title").label, "Ship Designer");
    EXPECT_EQ(f.row("form.subtitle").label,
              "Traveller 2nd Edition \u2014 basic design (hulls up to ~2,000 tons).");
    EXPECT_EQ(f.row("hull.heading").label, "Step 1: Hull");
    const DesignRow& tonnage = f.row("hull.tonnage");
    EXPECT_EQ(tonnage.kind, DesignRowKind::integer);
    EXPECT_EQ(tonnage.value, 100);
    EXPECT_EQ(tonnage.placeholder, "Tonnage");
    EXPECT_EQ(tonnage.fieldWidth, 70);
    // These bounds belong to the stepper alone. Typed numbers may go past them or fall between the
    // steps, as a later test shows.
    EXPECT_EQ(tonnage.range.minimum, 10);
    EXPECT_EQ(tonnage.range.maximum, 2'000);
    EXPECT_EQ(tonnage.range.step, 10);
    const DesignRow& techLevel = f.row("hull.techLevel");
    EXPECT_EQ(techLevel.value, 12);
    EXPECT_EQ(techLevel.placeholder, "TL");
    EXPECT_EQ(techLevel.range.maximum, 16);
    EXPECT_EQ(f.text("hull.configuration"), "Standard");
    EXPECT_EQ(f.text("hull.streamlining"), "Partial");
    // Both figures come from the 100-ton default: 40 points, and a cost of Cr50,000 per ton for a
    // standard hull.
    EXPECT_EQ(f.text("hull.points"), "40");
    EXPECT_EQ(f.text("hull.cost"), "Cr5,000,000");
    EXPECT_TRUE(f.shown("hull.armour"));
    EXPECT_EQ(f.text("hull.armour"), "None");
    EXPECT_FALSE(f.shown("hull.dispersedNote"));
    EXPECT_FALSE(f.shown("hull.protection"));
    EXPECT_FALSE(f.shown("hull.armourTonnage"));
    EXPECT_FALSE(f.shown("hull.armourCost"));
    EXPECT_EQ(f.text("hull.stealth"), "None");
    EXPECT_EQ(f.row("hull.stealth").readout, "");
    EXPECT_FALSE(f.shown("hull.optionsCost"));
}

TEST(HullStep, TheConfigurationSetsStreamliningCostAndArmour) {
    // The design starts with armour so that its removal by the dispersed structure can be seen;
    // the default has none and would hide a missing reset.
    HullForm f([](ShipDesign& d) {
        d.armour = HullArmour::titaniumSteel;
        d.armourProtection = 2;
    });
    EXPECT_TRUE(f.form.choose("hull.configuration", 1));
    EXPECT_EQ(f.text("hull.streamlining"), "Yes");
    // Streamlining raises the price per ton from Cr50,000 to Cr60,000, and a dispersed structure
    // halves it to Cr25,000, so the 250 tons below cost Cr6,250,000.
    EXPECT_EQ(f.text("hull.cost"), "Cr6,000,000");

    EXPECT_TRUE(f.form.enterInteger("hull.tonnage", 250));
    EXPECT_TRUE(f.form.choose("hull.configuration", 2));
    EXPECT_EQ(f.text("hull.configuration"), "Dispersed Structure");
    EXPECT_EQ(f.text("hull.streamlining"), "No");
    EXPECT_EQ(f.text("hull.cost"), "Cr6,250,000");
    EXPECT_TRUE(f.shown("hull.dispersedNote"));
    EXPECT_EQ(f.text("hull.dispersedNote"), "Dispersed Structure hulls cannot be given increased armour.");
    for (const char* key : {"hull.armour", "hull.protection", "hull.armourTonnage", "hull.armourCost"})
        EXPECT_FALSE(f.shown(key)) << key;
    // The armour is really cleared in the design and not just hidden. This differs from High Guard
    // rows such as the docking clamp count, which keep their values while out of sight.
    EXPECT_EQ(f.session.design().armour, HullArmour::none);
    EXPECT_FALSE(f.form.choose("hull.armour", 1));  // a hidden row takes no input
}

TEST(HullStep, TypedNumbersAreStoredAsTyped) {
    HullForm f;
    // 5,000 tons and level 20 lie above the stepper limits of 2,000 and 16, and 15 tons is not a
    // multiple of the step of 10. None of them is clamped or rounded.
    EXPECT_TRUE(f.form.enterInteger("hull.tonnage", 5'000));
    EXPECT_TRUE(f.form.enterInteger("hull.techLevel", 20));
    EXPECT_EQ(f.session.design().tonnage, 5'000);
    EXPECT_EQ(f.session.design().techLevel, 20);
    EXPECT_EQ(f.row("hull.tonnage").value, 5'000);
    EXPECT_TRUE(f.form.enterInteger("hull.tonnage", 15));
    EXPECT_EQ(f.session.design().tonnage, 15);
}

TEST(HullStep, MenuOptionsAreDisabledBelowTheirTechLevel) {
    struct Case {
        const char* key;
        std::int64_t techLevel;
        std::vector<bool> enabled;
    };
    // Each position in the list is a menu index. Index 0, no armour or no stealth, stays open even
    // at level 0, so a choice can be undone at any of these levels. Configurations have no level
    // at all.
    const std::vector<Case> cases{
        {"hull.armour", 13, {true, true, true, false, false}},
        {"hull.armour", 9, {true, true, false, false, false}},
        {"hull.armour", 0, {true, false, false, false, false}},
        {"hull.stealth", 11, {true, true, true, false, false}},
        {"hull.stealth", 14, {true, true, true, true, true}},
        {"hull.configuration", 0, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.techLevel));
        HullForm f([&](ShipDesign& d) { d.techLevel = c.techLevel; });
        EXPECT_EQ(f.optionsEnabled(c.key), c.enabled);
    }

    HullForm f([](ShipDesign& d) { d.techLevel = 8; });
    EXPECT_FALSE(f.form.choose("hull.armour", 2));  // crystaliron: greyed, so not raised from here
    EXPECT_EQ(f.session.design().armour, HullArmour::none);
    EXPECT_EQ(f.session.design().techLevel, 8);
    EXPECT_TRUE(f.form.choose("hull.armour", 1));
    EXPECT_EQ(f.text("hull.armour"), "Titanium Steel");
    EXPECT_EQ(f.row("hull.armour").selected, 1u);
}

TEST(HullStep, ProtectionShowsItsMaximumAndStepsWithinIt) {
    HullForm f([](ShipDesign& d) {
        d.armour = HullArmour::titaniumSteel;
        d.armourProtection = 4;
    });
    // The reference is read only before the first edit. After each edit the row is looked up
    // again, so the test does not rely on a row outliving a change to the form.
    const DesignRow& protection = f.row("hull.protection");
    EXPECT_EQ(protection.kind, DesignRowKind::stepper);
    EXPECT_EQ(protection.text, "4 (max 9)");
    EXPECT_EQ(protection.range.maximum, 9);
    // Each point of protection takes 2.5% of the hull: 4 points on 100 tons make 10 tons, and the
    // single point entered below makes 2.5.
    EXPECT_EQ(f.text("hull.armourTonnage"), "10 tons");
    EXPECT_EQ(f.text("hull.armourCost"), "Cr500,000");

    EXPECT_TRUE(f.form.enterInteger("hull.techLevel", 8));
    // Titanium steel allows the lower of 9 and the tech level: 9 at level 12, 8 at level 8, 3 at
    // level 3. Once the maximum drops below the 4 points set, the row shows the maximum instead.
    EXPECT_EQ(f.row("hull.protection").range.maximum, 8);
    EXPECT_TRUE(f.form.enterInteger("hull.techLevel", 3));
    EXPECT_EQ(f.text("hull.protection"), "3 (max 3)");

    EXPECT_TRUE(f.form.enterInteger("hull.protection", 1));
    EXPECT_EQ(f.text("hull.armourTonnage"), "2.5 tons");

    struct Case {
        const char* name;
        HullArmour armour;
        std::int64_t techLevel;
    };
    // The menus would not offer these armours at such levels, but a design can already hold them.
    // The maximum must stop at 0, or a negative level would turn the stepper's range upside down.
    for (const Case& c :
         {Case{"titanium at 0", HullArmour::titaniumSteel, 0},
          Case{"molecular bonded at -10, a maximum below 0", HullArmour::molecularBonded, -10}}) {
        SCOPED_TRACE(c.name);
        HullForm zero([&](ShipDesign& d) {
            d.armour = c.armour;
            d.techLevel = c.techLevel;
        });
        EXPECT_EQ(zero.text("hull.protection"), "0 (max 0)");
        EXPECT_EQ(zero.row("hull.protection").range.minimum, 0);
        EXPECT_EQ(zero.row("hull.protection").range.maximum, 0);
    }
}

TEST(HullStep, HullOptionsFollowTheirLevelsAndEachOther) {
    HullForm f([](ShipDesign& d) { d.techLevel = 9; });
    EXPECT_TRUE(f.row("hull.heatShielding").enabled);
    EXPECT_TRUE(f.row("hull.radiationShielding").enabled);
    EXPECT_FALSE(f.row("hull.reflec").enabled);
    EXPECT_FALSE(f.form.setChecked("hull.reflec", true));

    EXPECT_TRUE(f.form.enterInteger("hull.techLevel", 10));
    EXPECT_TRUE(f.row("hull.reflec").enabled);
    // Stealth and reflec exclude each other, and whichever is taken disables the other's row.
    // Stealth therefore has to go back to option 0 before reflec can be ticked.
    EXPECT_TRUE(f.form.choose("hull.stealth", 1));
    EXPECT_EQ(f.row("hull.stealth").readout, "(DM-2)");
    EXPECT_FALSE(f.row("hull.reflec").enabled);

    EXPECT_TRUE(f.form.choose("hull.stealth", 0));
    EXPECT_TRUE(f.form.setChecked("hull.reflec", true));
    EXPECT_TRUE(f.row("hull.reflec").checked);
    EXPECT_FALSE(f.row("hull.stealth").enabled);
    EXPECT_FALSE(f.form.choose("hull.stealth", 1));

    HullForm low([](ShipDesign& d) { d.techLevel = 5; });
    EXPECT_FALSE(low.row("hull.heatShielding").enabled);
    EXPECT_FALSE(low.form.setChecked("hull.heatShielding", true));
}

TEST(HullStep, TheOptionsCostShowsOnceThereIsOne) {
    HullForm f;
    EXPECT_TRUE(f.form.setChecked("hull.heatShielding", true));
    EXPECT_TRUE(f.shown("hull.optionsCost"));
    // Heat shielding costs Cr100,000 per hull ton, or Cr10,000,000 here. Stealth option 3 adds
    // Cr50,000,000 to it, and the refused option 4 adds nothing.
    EXPECT_EQ(f.text("hull.optionsCost"), "Cr10,000,000");
    EXPECT_FALSE(f.form.choose("hull.stealth", 4));  // advanced needs 14
    EXPECT_TRUE(f.form.choose("hull.stealth", 3));
    EXPECT_EQ(f.row("hull.stealth").readout, "(DM-4)");
    EXPECT_EQ(f.text("hull.optionsCost"), "Cr60,000,000");
}

TEST(HullStep, EveryRowOfTheFormHasAKeyOfItsOwn) {
    HullForm f;
    std::set<std::string> keys;
    for (const DesignRow& row : f.form.rows()) {
        EXPECT_FALSE(row.key.empty());
        // Inserting into a set reports false for a key already present, so the message names the
        // duplicate. Rows are found and edited by key, and two rows sharing one could not be told
        // apart.
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
    }
}

}  // namespace
}  // namespace orv
