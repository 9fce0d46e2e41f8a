/*
 * Drives the edit form against a small host that owns one optional world. The form reads a copy of
 * the world through one callback and hands the edited copy back through another, so the tests look
 * at the host's world and its write count. The zone switches and the typed race name are
 * different: they are state of the form itself, with their own rules for when they are read again
 * or emptied. Later tests add a universe, which supplies the race and faction menus and stores new
 * custom races.
 */
#include "core/systems/editing/WorldEditForm.h"

#include "SystemsFixtures.h"
#include "core/systems/editing/RaceMenu.h"
#include "core/systems/editing/WorldFactionsMenu.h"
#include "core/systems/editing/WorldTagMenu.h"
#include "core/systems/editing/ZoneToggles.h"
#include "core/util/RandomSource.h"
#include "support/ScriptedDialogService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using WorldEditFormTest = test::SystemsTest;

// A host that keeps one world and counts the writes the form makes.
struct Host {
    std::optional<WorldData> world = test::mainWorld("Regina");
    int writes = 0;
    // Both callbacks capture this, so the host must outlive the form and must not be moved or
    // copied while a form is bound to it.
    WorldBinding binding() {
        return {[this] { return world; },
                [this](WorldData w) {
                    world = std::move(w);
                    ++writes;
                }};
    }
};

std::vector<std::string> names(const std::vector<Race>& races) {
    std::vector<std::string> out;
    for (const auto& r : races)
        out.push_back(r.description());
    return out;
}

TEST_F(WorldEditFormTest, ZoneSwitchesReplaceEachOtherAndKeepTheOtherTags) {
    using T = WorldTag;
    struct Case {
        const char* name;
        std::vector<WorldTag> tags;
        void (*use)(WorldEditForm&);
        std::vector<WorldTag> expected;
    };
    // Switching a zone on drops every copy of the other zone and of itself, then appends the new
    // tag at the end. In the first case amberZone leaves the middle of the list and redZone comes
    // after civilWar; in the second, two redZone entries give way to a single amberZone.
    const std::vector<Case> cases = {
        {"red over amber",
         {T::plague, T::amberZone, T::civilWar},
         [](WorldEditForm& f) { f.setRedZone(true); },
         {T::plague, T::civilWar, T::redZone}},
        {"amber over red",
         {T::redZone, T::redZone},
         [](WorldEditForm& f) { f.setAmberZone(true); },
         {T::amberZone}},
        {"refuelling with both zones",
         {T::amberZone, T::redZone},
         [](WorldEditForm& f) { f.setRefuellingStop(true); },
         {T::amberZone, T::redZone, T::refuellingStop}},
        {"refuelling off removes duplicates",
         {T::refuellingStop, T::plague, T::refuellingStop},
         [](WorldEditForm& f) { f.setRefuellingStop(false); },
         {T::plague}},
        {"amber off",
         {T::amberZone, T::plague},
         [](WorldEditForm& f) { f.setAmberZone(false); },
         {T::plague}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host host;
        host.world->worldTags = c.tags;
        WorldEditForm form(host.binding());
        c.use(form);
        EXPECT_EQ(c.expected, host.world->worldTags);
        // One switch means one write, even where several tags are removed and one is added.
        EXPECT_EQ(1, host.writes);
    }
}

TEST_F(WorldEditFormTest, ZoneSwitchesAreReadWhenShownOrWhenTheWorldIsAnotherOne) {
    Host host;
    host.world->worldTags = {WorldTag::amberZone};
    WorldEditForm form(host.binding());
    EXPECT_EQ((ZoneToggles{false, true, false}), form.zones());

    // The dice replaces the tags; the switches keep their state until the world changes.
    ScriptedRandom dice;
    // The dice are not passed to the form; they take effect while this object is in scope. The two
    // draws must not yield amberZone, because the check after the id change expects that switch to
    // be off.
    dice.ints({0, 1});
    form.randomizeWorldTags();
    form.worldMayHaveChanged();
    EXPECT_TRUE(form.zones().amberZone);

    // The id alone tells the form that it faces another world. Before this line the tags had
    // changed under the same id, and the switches kept their old state.
    host.world->id = Uuid::random();  // the host switched to another world
    form.worldMayHaveChanged();
    EXPECT_FALSE(form.zones().amberZone);

    host.world->worldTags = {WorldTag::redZone};
    // The id is the same as at the last check, so worldMayHaveChanged would leave the switches
    // alone; this call reads the tags regardless.
    form.syncZoneState();  // the panel came on screen again
    EXPECT_TRUE(form.zones().redZone);
}

TEST_F(WorldEditFormTest, EditsWriteOnceThroughTheBindingAndOnlyWhenSomethingChanged) {
    Host host;
    host.world->uwp.size = 8;
    WorldEditForm form(host.binding());

    EXPECT_TRUE(form.setName("  Regina  "));
    EXPECT_EQ("  Regina  ", host.world->name) << "names are stored as typed";
    EXPECT_TRUE(form.setNotes("line one\nline two"));
    EXPECT_EQ(2, host.writes);

    // The first choice clamps the atmosphere and derives the classes; the same choice again
    // finds nothing to change and writes nothing.
    EXPECT_TRUE(form.chooseProfileOption(ProfileRow::size, 8));
    // At size 8 the allowed atmospheres run from 3 to 13, so the fixture's lower starting value is
    // raised to 3.
    EXPECT_EQ(3, host.world->uwp.atmosphere);
    // True means that the option was accepted, not that a write took place. Size 40 is refused
    // because it is not among the offered options. The count therefore stays at three: name, notes
    // and the first size choice.
    EXPECT_TRUE(form.chooseProfileOption(ProfileRow::size, 8));
    EXPECT_FALSE(form.chooseProfileOption(ProfileRow::size, 40));
    const int afterSize = host.writes;
    EXPECT_EQ(3, afterSize);

    // With an empty optional from the getter, an edit returns false and never reaches the setter.
    host.world.reset();  // the host has nothing to edit
    EXPECT_FALSE(form.toggleBase(Base::scoutBase));
    EXPECT_FALSE(form.setName("x"));
    EXPECT_EQ(afterSize, host.writes);
}

TEST_F(WorldEditFormTest, TagMenuTogglesTheFirstOccurrenceOrAppends) {
    Host host;
    EXPECT_EQ("World Tags", worldTagMenuLabel(*host.world));
    host.world->worldTags = {WorldTag::plague, WorldTag::civilWar, WorldTag::plague};
    EXPECT_EQ("World Tags (3)", worldTagMenuLabel(*host.world));

    WorldEditForm form(host.binding());
    // Only the first of the two plague tags goes, which leaves the later one behind civilWar. This
    // differs from the switches, which remove all copies of a tag.
    form.toggleWorldTag(WorldTag::plague);
    EXPECT_EQ((std::vector<WorldTag>{WorldTag::civilWar, WorldTag::plague}), host.world->worldTags);
    form.toggleWorldTag(WorldTag::area51);
    EXPECT_EQ(WorldTag::area51, host.world->worldTags.back());
    // Both zones may be set here; only the switches keep them apart.
    form.toggleWorldTag(WorldTag::amberZone);
    form.toggleWorldTag(WorldTag::redZone);
    // Chips keep the stored order, while the entries of a submenu are sorted by label.
    EXPECT_EQ((std::vector<std::string>{"Civil War", "Plague", "Area 51", "Amber Zone", "Red Zone"}),
              worldTagChipTexts(*host.world));

    const auto menu = worldTagMenu(*host.world);
    ASSERT_EQ(7u, menu.size());
    EXPECT_EQ("Environment", menu.front().title);
    EXPECT_EQ("Travel Zones", menu.back().title);
    std::vector<std::string> zoneLabels;
    std::vector<std::string> zoneChecked;
    std::size_t total = 0;
    for (const auto& submenu : menu)
        total += submenu.entries.size();
    for (const auto& entry : menu.back().entries) {
        zoneLabels.push_back(entry.label);
        if (entry.checked)
            zoneChecked.push_back(entry.label);
    }
    // The dice pick from the same number of tags: their last index is 126.
    EXPECT_EQ(127u, total);
    EXPECT_EQ((std::vector<std::string>{"Amber Zone", "Plague", "Red Zone", "Sathar Base", "Sathar Homeworld",
                                        "Sathar Scc", "Slf Scc"}),
              zoneLabels);
    EXPECT_EQ((std::vector<std::string>{"Amber Zone", "Plague", "Red Zone"}), zoneChecked);
}

TEST_F(WorldEditFormTest, DiceGivesTwoDifferentEditableTagsInPlaceOfAllTags) {
    Host host;
    host.world->worldTags = {WorldTag::gov3, WorldTag::redZone, WorldTag::plague};
    WorldEditForm form(host.binding());
    {
        // Draws 126 then 126 again: the last candidate, then the one the first swap moved there.
        ScriptedRandom dice;
        dice.ints({126, 126});
        form.randomizeWorldTags();
        EXPECT_EQ(0u, dice.remainingInts());
    }
    const auto& tags = host.world->worldTags;
    ASSERT_EQ(2u, tags.size());
    EXPECT_EQ(WorldTag::slfSCC, tags[0]);  // the last tag of the last editable category
    // The first draw swapped indexes 0 and 126, so the first environment tag now sits at 126 and
    // the second draw finds it there. Without the swap, drawing 126 twice would give slfSCC twice.
    EXPECT_EQ(tagsInCategory(WorldTagCategory::environment).front(), tags[1]);

    // The scripted dice went out of scope with the block above, so these rounds use ordinary
    // random draws. They check the rules that hold for every draw: two tags, never equal, none
    // from the government category.
    for (int i = 0; i < 200; ++i) {
        const auto drawn = randomWorldTags();
        ASSERT_EQ(2u, drawn.size());
        EXPECT_NE(drawn[0], drawn[1]);
        for (WorldTag tag : drawn)
            EXPECT_NE(WorldTagCategory::government, category(tag));
    }
}

TEST_F(WorldEditFormTest, RaceMenusFollowTheUniversesScaleSorted) {
    auto shortScale = VelmariUniverse::make();  // an empty universe counts as the short scale
    EXPECT_EQ((std::vector<std::string>{"Corporation", "Dralasite", "Human", "Humma", "Ifshnit", "Mechanon",
                                        "Mhemne", "Mixed", "Mixed (RIM)", "None", "Osakar", "Sathar",
                                        "Unknown", "Vrusk", "Yazirian"}),
              names(raceMenu(*shortScale).builtIn));

    WorldData traveller = test::mainWorld("Regina");
    // A single world with a tech level of the longer scale is enough to switch the whole universe
    // to the other race list.
    traveller.uwp.techLevel = TechnologyLevel::ttl12;
    auto travellerScale = test::universeWith({test::hex({0, 0, 1, 1}, "Regina", {traveller})});
    const RaceMenu menu = raceMenu(*travellerScale);
    EXPECT_EQ((std::vector<std::string>{"Aslan", "Corporation", "Droyne", "Hiver", "Human", "K'kree", "Mixed",
                                        "None", "Solomani", "Unknown", "Vargr", "Vilani", "Zhodani"}),
              names(menu.builtIn));
    EXPECT_TRUE(menu.custom.empty());

    // A race of the other scale still shows in the label.
    traveller.prevalentRace = BuiltInRace::zhodani;
    EXPECT_EQ("PR: Zhodani", raceMenuLabel(traveller));
}

TEST_F(WorldEditFormTest, ACustomRaceIsAddedOnceAndGivenToTheWorldAsTyped) {
    auto universe = VelmariUniverse::make();
    Host host;
    WorldEditForm form(host.binding());
    int announced = 0;
    auto connection = universe->changed.connect([&](const UniverseChange&) { ++announced; });

    form.beginAddCustomRace();
    // Surrounding spaces and line breaks are trimmed on commit, so both the world and the universe
    // receive "Zeta".
    form.setDraftCustomRaceName("  Zeta \n");
    EXPECT_TRUE(form.commitCustomRace(*universe));
    EXPECT_EQ("PR: Zeta", raceMenuLabel(*host.world));
    EXPECT_EQ(std::vector<std::string>{"Zeta"}, universe->customRaces());

    form.beginAddCustomRace();
    EXPECT_EQ("", form.draftCustomRaceName()) << "opening the alert empties the name";
    form.setDraftCustomRaceName("zeta");
    EXPECT_TRUE(form.commitCustomRace(*universe));
    EXPECT_EQ(std::vector<std::string>{"Zeta"}, universe->customRaces());
    // The name matches a known race when case is ignored, so the list keeps its first spelling
    // "Zeta" while the world takes "zeta".
    EXPECT_EQ(Race::custom("zeta"), host.world->prevalentRace);
    EXPECT_EQ(std::vector<std::string>{"Zeta"}, raceMenu(*universe).custom);

    const WorldData before = *host.world;
    // Nothing is left of this name after trimming, so the commit is refused and neither the world
    // nor the list changes.
    form.setDraftCustomRaceName(" \n\t");
    EXPECT_FALSE(form.commitCustomRace(*universe));
    EXPECT_EQ(before, *host.world);
    // Of the three commits only the first announced a change: the second found its race already
    // listed and the third was refused.
    EXPECT_EQ(1, announced);

    // The alert: "Cancel" changes nothing, "Add" adds what was typed.
    orv::testing::ScriptedDialogService dialogs;
    // The answers are used up in order, so the first call is cancelled and the second gets "Hhkar
    // ", whose trailing space is trimmed.
    dialogs.typeText(std::nullopt).typeText("Hhkar ");
    EXPECT_FALSE(form.addCustomRace(dialogs, *universe));
    EXPECT_EQ(before, *host.world);
    EXPECT_TRUE(form.addCustomRace(dialogs, *universe));
    EXPECT_EQ((std::vector<std::string>{"Zeta", "Hhkar"}), universe->customRaces());
    EXPECT_EQ("PR: Hhkar", raceMenuLabel(*host.world));
    ASSERT_EQ(2u, dialogs.asked.size());
    EXPECT_EQ("Add Custom Race", dialogs.asked[1].title);
    EXPECT_EQ("Add", dialogs.asked[1].button);
    EXPECT_EQ("", dialogs.asked[1].message) << "the field starts empty";
}

TEST_F(WorldEditFormTest, FactionsMenuIsSortedIgnoringCaseAndAddsEachFactionOnce) {
    auto universe = VelmariUniverse::make();
    Faction beta;
    beta.name = "beta";
    beta.short_ = "B";
    Faction alpha;
    alpha.name = "Alpha";
    alpha.short_ = "A";
    alpha.category = FactionCategory::religious;
    Faction gamma;
    gamma.name = "Gamma";
    gamma.short_ = "G";
    // The list is given unsorted and in mixed case. A plain byte comparison would put "beta" after
    // "Gamma", since capitals sort before small letters.
    universe->setFactions({beta, alpha, gamma});

    std::vector<std::string> titles;
    for (const auto& entry : factionMenu(*universe))
        titles.push_back(entry.title);
    EXPECT_EQ((std::vector<std::string>{"Alpha (A)", "beta (B)", "Gamma (G)"}), titles);

    Host host;
    WorldEditForm form(host.binding());
    // No faction in the universe has this id, which is how a world looks once a faction it refers
    // to has been removed.
    const Uuid deleted = Uuid::random();
    form.addFaction(gamma.id);
    form.addFaction(deleted);
    form.addFaction(alpha.id);
    const int writes = host.writes;
    form.addFaction(gamma.id);
    EXPECT_EQ(writes, host.writes) << "a faction the world has changes nothing";

    const auto chips = worldFactionChips(*universe, *host.world);
    // Chips follow the order in which the factions were added, so Gamma comes before Alpha here,
    // unlike in the sorted menu.
    ASSERT_EQ(2u, chips.size()) << "the deleted faction shows no chip";
    EXPECT_EQ("G", chips[0].shortName);
    EXPECT_EQ("Alpha", chips[1].name);
    EXPECT_EQ("scroll.fill", chips[1].symbol);
    EXPECT_EQ(3u, host.world->factionIDs.size()) << "its id stays until the world's factions are cleared";

    form.clearFactions();
    EXPECT_TRUE(host.world->factionIDs.empty());
}

}  // namespace
}  // namespace orv
