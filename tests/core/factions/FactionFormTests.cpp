/*
 * Drives the faction editor's form by setting its fields, toggling tags, adding assets and saving,
 * then compares labels, stored factions and what is read back. A FactionForm holds a working copy
 * of one faction and a nested FactionAssetForm for the asset being typed. addAsset moves the
 * nested values into the working copy, and save puts that copy into the universe. Saving finds its
 * target by id, so the same call creates, replaces or puts back a faction. The fixture's
 * SavedUniverse supplies the universe and can make writes fail.
 */
#include "core/factions/editing/FactionForm.h"

#include "FactionFixtures.h"
#include "support/SavedUniverse.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using factiontest::systemAt;
using testing::SavedUniverse;

// Fills in just the fields these tests vary; the rest keep FactionAsset's defaults, which is why
// an asset from here shows "HP 0/0" in its row. With maintenance left at 0, the upkeep in a total
// comes from the over-limit surcharge alone.
FactionAsset asset(std::string name, AssetCategory category, AssetType type, std::int64_t maintenance = 0) {
    FactionAsset a;
    a.name = std::move(name);
    a.category = category;
    a.type = type;
    a.maintenance = maintenance;
    return a;
}

std::vector<std::string> names(const std::vector<FactionAsset>& assets) {
    std::vector<std::string> out;
    for (const auto& a : assets)
        out.push_back(a.name);
    return out;
}

class FactionFormTest : public ::testing::Test {
protected:
    // The tests compare label text literally, so the locale is fixed before each one.
    void SetUp() override { TextServices::setLocale("en_US"); }
    SavedUniverse saved;
    // Bound to the object that saved holds, so it must be declared after saved: members are
    // initialised in declaration order.
    VelmariUniverse& universe = *saved.universe;
};

TEST_F(FactionFormTest, ANewFactionShowsTheBlankForm) {
    FactionForm form;
    EXPECT_EQ(form.title(), "Faction Creation");
    EXPECT_EQ(form.saveTitle(), "Create Faction");
    EXPECT_FALSE(form.canSave());
    EXPECT_EQ(form.ratingLabel(AssetCategory::force), "Force: 1");
    // Current hit points start at 0, while the maximum is worked out from the three ratings, here
    // 1 each, giving 7.
    EXPECT_EQ(form.hpLabel(), "HP: 0 / 7");
    EXPECT_EQ(form.incomeText(), "Income: 1 FacCreds/turn");
    EXPECT_EQ(form.maintenanceText(), "Maintenance: 0 FacCreds/turn");
    EXPECT_EQ(form.tagsSummary(), "None");
    EXPECT_TRUE(form.assetRows().empty());
    EXPECT_EQ(form.category, FactionCategory::other);
    EXPECT_EQ(form.color, FactionColor::black);
    // The line prints the coordinates whether or not a system lies there; the menu title needs a
    // system at that hex and otherwise asks for one.
    EXPECT_EQ(form.homeworldLine(universe), "Homeworld: 00-0000");
    EXPECT_EQ(form.homeworldMenuTitle(universe), "Select a system");
    EXPECT_EQ(form.assetForm.tl, TechnologyLevel::tl0);

    form.name = " ";  // not trimmed: a space is a name
    EXPECT_TRUE(form.canSave());
    form.name.clear();
    EXPECT_FALSE(form.canSave());
}

// The form keeps hit points as a plain field, while the maximum follows the ratings. Here
// setFullHP is the one step that copies the maximum into the field, so a value the user typed
// survives a change of rating.
TEST_F(FactionFormTest, HitPointsFollowTheRatingsOnlyWhenAsked) {
    FactionForm form;
    form.force = form.cunning = form.wealth = 8;
    form.setFullHP();
    // Each 8 adds 19 over a rating of 1, and three ratings of 1 give 7: 7 + 3 * 19 = 64. With
    // Force back at 1 it is 7 + 2 * 19 = 45.
    EXPECT_EQ(form.hpLabel(), "HP: 64 / 64");
    form.force = 1;  // lowering a rating never touches the hit points
    EXPECT_EQ(form.hpLabel(), "HP: 64 / 45");
    form.setFullHP();
    EXPECT_EQ(form.hp, 45);

    form.force = 4;
    form.cunning = 3;
    form.wealth = 5;
    form.setFullHP();
    EXPECT_EQ(form.hp, 23);
    EXPECT_EQ(form.incomeText(), "Income: 4 FacCreds/turn");

    Faction stored;
    stored.hp = 30;
    EXPECT_EQ(FactionForm(stored).hpLabel(), "HP: 30 / 7");  // opened as stored, unclamped
}

// The surcharge is one FacCred per asset above the rating, counted per category, and it is added
// to the assets' own maintenance.
TEST_F(FactionFormTest, OverLimitWarningsAndMaintenance) {
    FactionForm form;
    form.assets = {asset("A", AssetCategory::force, AssetType::militaryUnit),
                   asset("B", AssetCategory::force, AssetType::militaryUnit)};
    EXPECT_EQ(form.overLimitCategories(), std::vector<AssetCategory>{AssetCategory::force});
    EXPECT_EQ(
        form.categoryWarnings(),
        std::vector<std::string>{"Force assets exceed the rating by 1 \u2014 +1 FacCred/turn maintenance"});
    EXPECT_EQ(form.maintenanceText(), "Maintenance: 1 FacCreds/turn");

    form.assets[1].type = AssetType::baseOfInfluence;  // a base never counts against the rating
    EXPECT_TRUE(form.categoryWarnings().empty());
    EXPECT_EQ(form.maintenanceText(), "Maintenance: 0 FacCreds/turn");

    // Cunning comes before Force whatever the order of the assets.
    form.assets = {asset("F1", AssetCategory::force, AssetType::starship),
                   asset("F2", AssetCategory::force, AssetType::starship),
                   asset("F3", AssetCategory::force, AssetType::starship),
                   asset("C1", AssetCategory::cunning, AssetType::tactics),
                   asset("C2", AssetCategory::cunning, AssetType::tactics)};
    EXPECT_EQ(form.overLimitCategories(),
              (std::vector<AssetCategory>{AssetCategory::cunning, AssetCategory::force}));
    // Three starships less a Force of 1 make 2 over. The Force warning is the second one because
    // Cunning is listed first; at(1) throws if there is just one, where [] would read past the
    // end.
    EXPECT_EQ(form.categoryWarnings().at(1),
              "Force assets exceed the rating by 2 \u2014 +2 FacCred/turn maintenance");
    // Three assets at a rating of 3 are within the limit: the count must exceed the rating.
    // Cunning stays listed with 2 assets against 1.
    form.force = 3;  // the rating as the form shows it
    EXPECT_EQ(form.overLimitCategories(), std::vector<AssetCategory>{AssetCategory::cunning});
}

// Toggling a chosen tag removes it, and toggling it again puts it at the end instead of its former
// place. The summary names the first three tags in that order and counts the others as +n.
TEST_F(FactionFormTest, TagsKeepTheOrderChosenAndNeverRepeat) {
    struct Step {
        FactionTag toggled;
        std::string summary;
    };
    using T = FactionTag;
    // The steps build on one another in a single form, so their order matters. Before the last
    // step five tags are chosen; removing Colonists, the first, moves Planetarygovernment into the
    // three that are named and leaves Savage as +1.
    const std::vector<Step> steps = {
        {T::pirates, "Pirates"},
        {T::colonists, "Pirates, Colonists"},
        {T::pirates, "Colonists"},
        {T::pirates, "Colonists, Pirates"},
        {T::deepRooted, "Colonists, Pirates, Deeprooted"},
        {T::planetaryGovernment, "Colonists, Pirates, Deeprooted +1"},
        {T::savage, "Colonists, Pirates, Deeprooted +2"},
        {T::colonists, "Pirates, Deeprooted, Planetarygovernment +1"},
    };
    FactionForm form;
    for (const Step& step : steps) {
        form.toggleTag(step.toggled);
        EXPECT_EQ(form.tagsSummary(), step.summary) << toString(step.toggled);
    }

    FactionForm example;
    for (T tag : {T::pirates, T::colonists, T::savage, T::warlike, T::secretive})
        example.toggleTag(tag);
    EXPECT_EQ(example.tagsSummary(), "Pirates, Colonists, Savage +2");

    // The menu lists the tags in a fixed order, not in the order chosen: Pirates was toggled first
    // and still sits at index 8. The size is asserted because the lines below index up to 24.
    const auto menu = example.tagMenu();
    ASSERT_EQ(menu.size(), 25u);
    EXPECT_EQ(menu[1].text, "Deeprooted");
    EXPECT_FALSE(menu[1].chosen);
    EXPECT_EQ(menu[8].text, "Pirates");
    EXPECT_TRUE(menu[8].chosen);
    EXPECT_EQ(menu[24].text, "Vrusks");
}

TEST_F(FactionFormTest, HomeworldMenuTitleNamesTheSystemAndItsHex) {
    universe.setData({systemAt({-1, 2, 5, 12}, "Alpha"), systemAt({0, 0, 3, 4}, "")}, SaveMode::none);
    FactionForm form;
    // A coordinate of -1 is written as A and the 2 as it is; the last two are padded to two
    // digits, so {-1, 2, 5, 12} reads A2-0512.
    form.homeworld = {-1, 2, 5, 12};
    EXPECT_EQ(form.homeworldMenuTitle(universe), "Alpha (A2-0512)");
    EXPECT_EQ(form.homeworldLine(universe), "Homeworld: A2-0512");
    form.homeworld = {0, 0, 3, 4};
    EXPECT_EQ(form.homeworldMenuTitle(universe), "Unnamed System (00-0304)");
    form.homeworld = {0, 0, 3, 5};
    EXPECT_EQ(form.homeworldMenuTitle(universe), "Select a system");
    EXPECT_EQ(form.homeworldLine(universe), "Homeworld: 00-0305");
}

TEST_F(FactionFormTest, AssetRowsAndDeletingOne) {
    FactionAsset unit = asset("Gravtanks", AssetCategory::force, AssetType::militaryUnit, 1);
    unit.hp = 4;
    unit.maxHP = 6;
    unit.stealthed = true;
    unit.requiresPermission = true;
    const FactionForm::AssetRow row = FactionForm::assetRow(unit);
    EXPECT_EQ(row.name, "Gravtanks");
    EXPECT_EQ(row.detail, "Force \u00B7 Military Unit \u00B7 HP 4/6 \u00B7 Upkeep 1");
    EXPECT_TRUE(row.stealthed);
    EXPECT_TRUE(row.requiresPermission);
    EXPECT_EQ(FactionForm::assetRow(asset("Plots", AssetCategory::cunning, AssetType::tactics)).detail,
              "Cunning \u00B7 Tactic \u00B7 HP 0/0");  // no upkeep part at maintenance 0

    FactionForm form;
    form.assets = {asset("one", AssetCategory::force, AssetType::starship),
                   asset("two", AssetCategory::force, AssetType::starship),
                   asset("three", AssetCategory::force, AssetType::starship)};
    // Rows are removed by index, so an index taken before a removal may name another asset or none
    // afterwards. Here "three" moves from 2 to 1.
    form.removeAsset(1);
    EXPECT_EQ(names(form.assets), (std::vector<std::string>{"one", "three"}));
    form.removeAsset(5);  // a row that is no longer there
    EXPECT_EQ(form.assets.size(), 2u);
}

TEST_F(FactionFormTest, StandardAssetMenuMarksTemplatesAboveTheRating) {
    const auto menu = FactionAssetForm::standardAssetMenu();
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].title, "Cunning");
    EXPECT_EQ(menu[1].title, "Force");
    EXPECT_EQ(menu[2].title, "Wealth");
    EXPECT_EQ(menu[0].templates.size() + menu[1].templates.size() + menu[2].templates.size(), 71u);
    EXPECT_EQ(menu[0].templates.front()->name, "Smugglers");

    FactionForm form;
    std::vector<std::string> unmarked;
    // With the form's Force at 1, the labels without the mark are those of the templates that need
    // no more than Force 1, three in all.
    for (const AssetTemplate* t : menu[1].templates)
        if (!form.templateMenuLabel(*t).ends_with("rating too low"))
            unmarked.push_back(form.templateMenuLabel(*t));
    EXPECT_EQ(unmarked.size(), 3u);
    EXPECT_EQ(unmarked[1], "Hitmen (Force 1, 2 FC)");
    const AssetTemplate& capitalFleet = *menu[1].templates.back();
    EXPECT_EQ(form.templateMenuLabel(capitalFleet), "Capital Fleet (Force 8, 40 FC) \u2014 rating too low");
    // A rating equal to the one required is enough, 8 against 8.
    form.force = 8;
    EXPECT_EQ(form.templateMenuLabel(capitalFleet), "Capital Fleet (Force 8, 40 FC)");
    // Each category is measured against its own rating.
    EXPECT_TRUE(form.templateMenuLabel(*menu[2].templates.back()).ends_with(" FC) \u2014 rating too low"));
}

TEST_F(FactionFormTest, ApplyingATemplateFillsTheFormAndAddsNothing) {
    const AssetTemplate& capitalFleet = AssetTemplate::forceAssetTemplates().back();
    const AssetTemplate& psychicAssassins = AssetTemplate::forceAssetTemplates().at(16);
    // The template was picked by position, so the name check stops the test if the catalogue's
    // order shifts, before the stealth check could be judged on another template.
    ASSERT_EQ(psychicAssassins.name, "Psychic Assassins");

    FactionForm form;
    form.assetForm.applyTemplate(capitalFleet, universe);
    const FactionAssetForm& a = form.assetForm;
    EXPECT_EQ(a.name, "Capital Fleet");
    EXPECT_EQ(a.category, AssetCategory::force);
    EXPECT_EQ(a.type, AssetType::starship);
    EXPECT_EQ(a.hp, 30);
    EXPECT_EQ(a.cost, 40);
    EXPECT_EQ(a.maintenance, 2);
    EXPECT_EQ(a.ratingRequired, 8);
    EXPECT_TRUE(a.requiresPermission);
    EXPECT_FALSE(a.stealthed);
    EXPECT_EQ(a.attack, "Force vs. Force, 3d10+4 dmg");
    EXPECT_EQ(a.counter, "3d8");
    EXPECT_EQ(a.note, capitalFleet.note);
    // The universe is on the short scale at this point, so the template's own level is taken.
    EXPECT_EQ(a.tl, TechnologyLevel::tl4);
    EXPECT_TRUE(form.assets.empty());

    form.assetForm.applyTemplate(psychicAssassins, universe);
    EXPECT_TRUE(form.assetForm.stealthed);

    // On the Traveller scale the level chosen stays: the catalogue's levels are of the short scale.
    universe.setData({systemAt({0, 0, 1, 1}, "Regina", TechnologyLevel::ttl12)}, SaveMode::none);
    form.assetForm.tl = TechnologyLevel::ttl9;
    form.assetForm.applyTemplate(capitalFleet, universe);
    EXPECT_EQ(form.assetForm.tl, TechnologyLevel::ttl9);
}

TEST_F(FactionFormTest, AddingAnAssetPlacesItAtTheHomeworldAndClearsTheForm) {
    FactionForm form;
    form.homeworld = {0, 0, 4, 7};
    // A reference to the form's own member, so the same name shows the values typed before
    // addAsset and the cleared ones after it.
    FactionAssetForm& a = form.assetForm;
    a.name = "Outpost";
    a.type = AssetType::baseOfInfluence;
    a.hp = 7;
    a.cost = 3;  // ignored for a base of influence
    a.tl = TechnologyLevel::tl5;
    a.maintenance = 1;
    EXPECT_TRUE(a.showsBaseOfInfluenceCaption());
    // The single hit point field fills both hp and maxHP, and for a base of influence the cost as
    // well: 7 typed gives hp 7, maxHP 7 and cost 7.
    form.addAsset(universe);
    ASSERT_EQ(form.assets.size(), 1u);
    EXPECT_EQ(form.assets[0].cost, 7);
    EXPECT_EQ(form.assets[0].hp, 7);
    EXPECT_EQ(form.assets[0].maxHP, 7);
    EXPECT_EQ(form.assets[0].tl, TechnologyLevel::tl5);
    EXPECT_EQ(form.assets[0].location, (GalacticCoordinates{0, 0, 4, 7}));
    EXPECT_EQ(form.assets[0].maintenance, 1);
    form.homeworld = {0, 0, 9, 9};  // later changes of the homeworld leave the asset where it was
    EXPECT_EQ(form.assets[0].location, (GalacticCoordinates{0, 0, 4, 7}));

    // The form is back at its start values, with the first level of the universe's scale.
    EXPECT_EQ(a.name, "");
    EXPECT_EQ(a.category, AssetCategory::force);
    EXPECT_EQ(a.type, AssetType::starship);
    EXPECT_EQ(a.hp, 0);
    EXPECT_EQ(a.cost, 0);
    EXPECT_EQ(a.ratingRequired, 1);
    EXPECT_EQ(a.tl, TechnologyLevel::tl0);
    EXPECT_FALSE(a.showsBaseOfInfluenceCaption());

    a.type = AssetType::facility;
    a.cost = 3;
    a.hp = 7;
    EXPECT_EQ(a.effectiveCost(), 3);
    form.addAsset(universe);  // no name: nothing is added
    EXPECT_EQ(form.assets.size(), 1u);
}

// The scale comes from the systems in the universe. A level from the other scale is not among the
// options, so aligning replaces it with the first level of the current scale and makes no attempt
// to convert it: ttl5 becomes tl0.
TEST_F(FactionFormTest, TechLevelsFollowTheUniverseScale) {
    FactionAssetForm a;
    EXPECT_EQ(FactionAssetForm::techLevelOptions(universe).size(), 8u);
    a.tl = TechnologyLevel::ttl5;
    a.alignTLToScale(universe);
    EXPECT_EQ(a.tl, TechnologyLevel::tl0);
    a.tl = TechnologyLevel::tl4Plus;
    a.alignTLToScale(universe);  // a level of the universe's own scale stays
    EXPECT_EQ(a.tl, TechnologyLevel::tl4Plus);

    // A single system at ttl12 is enough to switch the scale, from 8 options to the 23 from ttl0
    // to ttl22. The tl4Plus kept above is now foreign and falls back to ttl0.
    universe.setData({systemAt({0, 0, 1, 1}, "Regina", TechnologyLevel::ttl12)}, SaveMode::none);
    const auto options = FactionAssetForm::techLevelOptions(universe);
    ASSERT_EQ(options.size(), 23u);
    EXPECT_EQ(options.front(), TechnologyLevel::ttl0);
    EXPECT_EQ(options.back(), TechnologyLevel::ttl22);
    a.alignTLToScale(universe);
    EXPECT_EQ(a.tl, TechnologyLevel::ttl0);
    a.reset(universe);
    EXPECT_EQ(a.tl, TechnologyLevel::ttl0);
}

TEST_F(FactionFormTest, CreatingAppendsAndClearsTheForm) {
    Faction first;
    first.name = "First";
    universe.setFactions({first}, SaveMode::none);
    universe.setData({systemAt({0, 0, 1, 1}, "Regina", TechnologyLevel::ttl12)}, SaveMode::none);

    FactionForm form;
    form.name = "  Zhodani ";
    form.short_ = "Zh";
    form.force = 5;
    form.hp = 99;
    form.toggleTag(FactionTag::psychicAcademy);
    form.assetForm.name = "Consulate";
    form.addAsset(universe);
    // Text left in the asset fields is not part of the faction: the save stores Consulate alone
    // and clears this with the rest.
    form.assetForm.name = "typed but not added";
    ASSERT_TRUE(form.save(universe));

    ASSERT_EQ(universe.factions().size(), 2u);
    const Faction created = universe.factions()[1];  // a copy: the list grows below
    EXPECT_NE(created.id, first.id);
    EXPECT_EQ(created.name, "  Zhodani ");  // stored as typed
    EXPECT_EQ(created.short_, "Zh");
    EXPECT_EQ(created.force, 5);
    EXPECT_EQ(created.hp, 99);
    EXPECT_EQ(created.tags, std::vector<FactionTag>{FactionTag::psychicAcademy});
    EXPECT_EQ(names(created.assets), std::vector<std::string>{"Consulate"});
    // Compares the written copy with memory, so a save that changed memory alone would fail here.
    EXPECT_EQ(saved.reread()->factions(), universe.factions());

    EXPECT_FALSE(form.isEditing());
    EXPECT_EQ(form.title(), "Faction Creation");
    EXPECT_EQ(form.name, "");
    EXPECT_EQ(form.force, 1);
    EXPECT_TRUE(form.assets.empty());
    EXPECT_TRUE(form.tags.empty());
    EXPECT_EQ(form.assetForm.name, "");
    EXPECT_EQ(form.assetForm.tl, TechnologyLevel::ttl0);  // the scale's first level

    form.name = "Second";
    ASSERT_TRUE(form.save(universe));
    ASSERT_EQ(universe.factions().size(), 3u);
    EXPECT_NE(universe.factions()[2].id, created.id);
}

// Unlike a creation, an edit leaves the form filled and in editing mode. The save must also bring
// the form's copy of the stored record up to date, or the form would report its own save as a
// change made elsewhere.
TEST_F(FactionFormTest, SavingAnEditReplacesInPlaceAndKeepsTheForm) {
    Faction a, b, c;
    a.name = "A";
    b.name = "B";
    c.name = "C";
    // A save that rebuilt the faction from the form's visible fields alone would lose this note.
    b.notes = {FactionNote{3, "Founded", Stardate{1105, 7, 3, 5}, "…"}};
    universe.setFactions({a, b, c}, SaveMode::none);

    FactionForm form(b);
    EXPECT_EQ(form.title(), "Edit Faction");
    EXPECT_EQ(form.saveTitle(), "Save Changes");
    form.name = "Bee";
    form.wealth = 4;
    ASSERT_TRUE(form.save(universe));

    ASSERT_EQ(universe.factions().size(), 3u);
    const Faction& stored = universe.factions()[1];
    EXPECT_EQ(stored.id, b.id);
    EXPECT_EQ(stored.name, "Bee");
    EXPECT_EQ(stored.wealth, 4);
    EXPECT_EQ(stored.notes, b.notes);
    EXPECT_EQ(form.editingFaction(), stored);
    EXPECT_EQ(form.name, "Bee");
    EXPECT_EQ(form.storedRecord(universe), FactionForm::StoredRecord::unchanged);
    EXPECT_EQ(saved.reread()->factions()[1], stored);
}

// The form remembers the record it opened and compares it with the one now stored under the same
// id. The outcome informs without blocking: save works whether the record is unchanged, changed or
// gone.
TEST_F(FactionFormTest, AFactionChangedElsewhereIsNoticedAndNeverDuplicated) {
    Faction a, b;
    a.name = "A";
    b.name = "B";
    universe.setFactions({a, b}, SaveMode::none);
    FactionForm form(b);
    form.credits = 50;

    // Another window renames the faction and adds a note while the editor is open.
    const FactionNote note{9, "Raid", Stardate{1105, 100, 0, 0}, "Lost a fleet."};
    universe.edit<Faction>(b.id, [&](Faction& f) {
        f.name = "B renamed";
        f.notes.push_back(note);
    });
    EXPECT_EQ(form.storedRecord(universe), FactionForm::StoredRecord::changedElsewhere);
    EXPECT_FALSE(FactionForm::storedRecordNotice(FactionForm::StoredRecord::changedElsewhere).empty());
    EXPECT_TRUE(FactionForm::storedRecordNotice(FactionForm::StoredRecord::unchanged).empty());

    // Saving anyway replaces the faction with that id (not by equality, which finds nothing),
    // and keeps the note it never showed.
    ASSERT_TRUE(form.save(universe));
    ASSERT_EQ(universe.factions().size(), 2u);
    EXPECT_EQ(universe.factions()[1].id, b.id);
    // The form's own fields win over the other window's, so the rename is lost, while the added
    // note stays.
    EXPECT_EQ(universe.factions()[1].name, "B");
    EXPECT_EQ(universe.factions()[1].credits, 50);
    EXPECT_EQ(universe.factions()[1].notes, std::vector<FactionNote>{note});
    EXPECT_EQ(form.storedRecord(universe), FactionForm::StoredRecord::unchanged);

    // Reloading takes the stored values again and keeps the asset being typed.
    universe.edit<Faction>(b.id, [](Faction& f) { f.xp = 12; });
    form.assetForm.name = "half typed";
    form.name = "unsaved";
    ASSERT_TRUE(form.reload(universe));
    EXPECT_EQ(form.xp, 12);
    EXPECT_EQ(form.name, "B");
    EXPECT_EQ(form.assetForm.name, "half typed");
    EXPECT_EQ(form.storedRecord(universe), FactionForm::StoredRecord::unchanged);

    // Deleted elsewhere: nothing to reload, and saving adds it back once, with its id.
    universe.remove<Faction>(b.id);
    EXPECT_EQ(form.storedRecord(universe), FactionForm::StoredRecord::removedElsewhere);
    EXPECT_FALSE(form.reload(universe));
    // The first save finds no faction with the id and appends it; the second finds it and replaces
    // it, so the count is A plus one B.
    ASSERT_TRUE(form.save(universe));
    ASSERT_TRUE(form.save(universe));
    ASSERT_EQ(universe.factions().size(), 2u);
    EXPECT_EQ(universe.factions()[1].id, b.id);
    EXPECT_EQ(universe.factions()[1].notes, std::vector<FactionNote>{note});
    EXPECT_TRUE(form.isEditing());
    EXPECT_EQ(form.name, "B");
}

// A failed write leaves the faction in the universe and the form filled. The retry must go out
// under the same id, or it would append a second faction.
TEST_F(FactionFormTest, AFailedWriteKeepsTheFormAndTheMessage) {
    saved.breakWrites();
    FactionForm form;
    form.name = "Vargr";
    form.force = 3;
    EXPECT_FALSE(form.save(universe));
    EXPECT_FALSE(form.saveMessage().empty());
    EXPECT_EQ(form.name, "Vargr");
    EXPECT_EQ(form.force, 3);
    ASSERT_EQ(universe.factions().size(), 1u);  // in memory all the same

    // Saving again once the disk is back writes the same faction, not a second one.
    saved.mendWrites();
    ASSERT_TRUE(form.save(universe));
    EXPECT_TRUE(form.saveMessage().empty());
    ASSERT_EQ(universe.factions().size(), 1u);
    EXPECT_EQ(saved.reread()->factions().size(), 1u);
    EXPECT_EQ(form.name, "");

    // An edit whose write failed is written by the next save, even with nothing changed since.
    FactionForm edit(universe.factions()[0]);
    edit.credits = 8;
    saved.breakWrites();
    EXPECT_FALSE(edit.save(universe));
    saved.mendWrites();
    // Memory already holds 8 credits from the failed attempt, so a comparison of form and memory
    // would find nothing to do; the unfinished write has to count by itself.
    ASSERT_TRUE(edit.save(universe));
    EXPECT_EQ(saved.reread()->factions()[0].credits, 8);
}

TEST_F(FactionFormTest, OpeningAndLeavingWithoutSavingChangesNothing) {
    Faction stored;
    stored.name = "Solomani";
    universe.setFactions({stored}, SaveMode::none);
    // Taken after the setup, so the comparison below counts just what the form causes.
    const int writes = saved.writes;
    {
        // The inner block destroys the form before the checks, so a write or change made on
        // closing would show too.
        FactionForm form(stored);
        form.name = "changed";
        form.toggleTag(FactionTag::warlike);
        form.assetForm.name = "x";
        form.addAsset(universe);
    }
    EXPECT_EQ(universe.factions()[0], stored);
    EXPECT_EQ(saved.writes, writes);
}

}  // namespace
}  // namespace orv
