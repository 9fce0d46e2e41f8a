/*
 * Drives the system editor's session without any interface. A session is built from a universe and
 * one hex and works on its own copy: edits, additions, deletions and world generation change that
 * copy, move the selection where needed and are announced through the changed signal. The universe
 * sees none of it until saveChanges, which asks before overwriting another system, writes the hex
 * into the list and stores the universe on disk. Questions go to a scripted dialog service whose
 * answer has to be set before the call that asks. The save tests add a temporary folder and a
 * storage.
 */
#include "core/systems/editing/SystemEditorSession.h"

#include "EditorFixtures.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orv {
namespace {

using test::body;
using test::hexOfStars;
using test::letter;
using test::orbit;
using test::star;
using Pane = SystemEditorSession::Pane;
using SaveOutcome = SystemEditorSession::SaveOutcome;

class SystemEditorSessionTest : public test::SystemsTest {};

// Flattens the sections into one list in display order. A row without orbit text, such as the
// star's, appears as its label alone.
std::vector<std::string> rowLabels(const SystemEditorSession& session) {
    std::vector<std::string> labels;
    for (const auto& section : session.listSections())
        for (const auto& row : section.rows)
            labels.push_back(row.orbitText.empty() ? row.label : row.orbitText + " " + row.label);
    return labels;
}

// Looks the selection up in the session rather than remembering names, so a selected world that
// has been removed reads as (gone) and not as a stale name. A missing star falls back to a default
// Star, which keeps the name access valid.
std::string selectedName(const SystemEditorSession& session) {
    if (!session.selection())
        return "(none)";
    if (session.selection()->isStar())
        return "star " + session.star(session.selection()->id).value_or(Star{}).name;
    auto world = session.world(session.selection()->id);
    return world ? world->name : "(gone)";
}

TEST_F(SystemEditorSessionTest, OpensOnTheMainWorldElseTheFirstBodyElseNothing) {
    WorldData far = body("Far", 4);
    far.mainWorld = true;
    auto universe = VelmariUniverse::make();
    {
        SCOPED_TRACE("main world on the companion");
        // Near comes first in the list, but a main world takes precedence even on a later star.
        SystemEditorSession session(*universe,
                                    hexOfStars({0, 0, 1, 1}, "Two", {star({body("Near", 1)}), star({far})}));
        EXPECT_EQ(selectedName(session), "Far");
        EXPECT_EQ(session.pane(), Pane::world);
    }
    {
        SCOPED_TRACE("no main world");
        SystemEditorSession session(*universe,
                                    hexOfStars({0, 0, 1, 1}, "One", {star({}), star({body("Only", 3)})}));
        EXPECT_EQ(selectedName(session), "Only");
    }
    {
        SCOPED_TRACE("no worlds");
        SystemEditorSession session(*universe, hexOfStars({0, 0, 1, 1}, "Empty", {star({})}));
        // No selection and a selection that no longer resolves are separate states: the first
        // shows the hint pane, the second shows nothing.
        EXPECT_EQ(session.selection(), std::nullopt);
        EXPECT_EQ(session.pane(), Pane::hint);
        // A selection whose element has gone shows nothing, and nothing is written through it.
        const Uuid gone = Uuid::random();
        session.select(EditorSelection::world(gone));
        EXPECT_EQ(session.pane(), Pane::nothing);
        // The write is refused and reported as false; it must not add the world.
        EXPECT_FALSE(session.writeWorld(gone, body("Ghost", 2)));
        EXPECT_TRUE(session.system().allWorlds().empty());
        session.select(EditorSelection::star(gone));
        EXPECT_EQ(session.pane(), Pane::nothing);
    }
}

TEST_F(SystemEditorSessionTest, HeaderClampsColumnAndRowAndFollowsTheCoordinates) {
    auto universe = VelmariUniverse::make();
    HexData hex = test::hex({0, 0, 1, 1}, "");
    hex.coordinates.column = 45;  // stored values are shown as they are until edited
    SystemEditorSession session(*universe, hex);
    EXPECT_EQ(session.coordinates().column, 45);

    struct Case {
        const char* name;
        bool column;
        std::int64_t typed;
        std::int64_t stored;
    };
    // The setters clamp to 0 through 32 for columns and 0 through 40 for rows. Zero itself is
    // allowed, and the same session carries over from case to case.
    for (const Case& c :
         {Case{"column 40", true, 40, 32}, Case{"column -3", true, -3, 0}, Case{"column 0", true, 0, 0},
          Case{"column 32", true, 32, 32}, Case{"row 45", false, 45, 40}, Case{"row -1", false, -1, 0},
          Case{"row 0", false, 0, 0}, Case{"row 17", false, 17, 17}}) {
        SCOPED_TRACE(c.name);
        c.column ? session.setColumn(c.typed) : session.setRow(c.typed);
        EXPECT_EQ(c.column ? session.coordinates().column : session.coordinates().row, c.stored);
    }

    // Without a name the title is the coordinates, and it follows their edits at once.
    session.setSectorX(-1);
    session.setSectorY(2);
    session.setColumn(12);
    session.setRow(5);
    // Sector x -1 is written A and y 2 stays 2, while column and row take two digits each, giving
    // 1205.
    EXPECT_EQ(session.title(), "A2-1205");
    EXPECT_EQ(session.locationLine(), "HEX: A2-1205");
    session.setName("Morrow");
    EXPECT_EQ(session.title(), "Morrow");

    // Negative sector numbers become letters counting away from zero, -1 being A and -26 being Z;
    // zero stays a numeral.
    EXPECT_EQ(SystemEditorSession::sectorLabel("X: ", -26), "X: Z");
    EXPECT_EQ(SystemEditorSession::sectorLabel("X: ", -1), "X: A");
    EXPECT_EQ(SystemEditorSession::sectorLabel("Y: ", 0), "Y: 0");
    EXPECT_EQ(SystemEditorSession::countLabel("G: ", 12), "G: 12");
}

TEST_F(SystemEditorSessionTest, AwarenessLabelsFollowTheUniversesScale) {
    WorldData traveller = test::mainWorld("Regina");
    traveller.uwp.techLevel = TechnologyLevel::ttl12;
    WorldData shortScale = test::mainWorld("Home");
    shortScale.uwp.techLevel = TechnologyLevel::tl5;
    struct Case {
        const char* name;
        std::vector<HexData> hexes;
        const char* first;
        const char* second;
    };
    // This world has a ttl tech level but is not the main world, so it must not switch the labels
    // to the traveller names.
    HexData withoutMain = test::hex({0, 0, 1, 1}, "Plain", {test::world("Plain")});
    withoutMain.starSystem.stars[0].worlds[0].uwp.techLevel = TechnologyLevel::ttl12;
    for (const Case& c :
         {Case{"traveller scale", {test::hex({0, 0, 1, 1}, "Regina", {traveller})}, "Imperium", "Zhodani"},
          Case{"short scale", {test::hex({0, 0, 1, 1}, "Home", {shortScale})}, "Velmaris", "Sathar"},
          Case{"first system without a main world", {withoutMain}, "Velmaris", "Sathar"},
          Case{"empty universe", {}, "Velmaris", "Sathar"}}) {
        SCOPED_TRACE(c.name);
        auto universe = test::universeWith(c.hexes);
        // The edited hex is the same in each case, so the difference in labels must come from the
        // systems in the universe.
        SystemEditorSession session(*universe, test::hex({0, 0, 3, 3}, "Edited"));
        EXPECT_EQ(session.firstAwarenessLabel(), c.first);
        EXPECT_EQ(session.secondAwarenessLabel(), c.second);
    }
}

TEST_F(SystemEditorSessionTest, ListShowsSectionsOnlyForSeveralStarsAndBodiesInOrbitOrder) {
    WorldData home = body("Home", 3);
    home.mainWorld = true;
    auto universe = VelmariUniverse::make();
    SystemEditorSession session(
        *universe, hexOfStars({0, 0, 1, 1}, "Sol",
                              {star({body("Moon", 3, 'A'), home, body("Close", -1), body("Outer", 7)})}));
    auto sections = session.listSections();
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].header, "");
    // Bodies were entered as Moon, Home, Close, Outer. They are sorted by orbit, with -1 before 3,
    // and a satellite follows the planet whose orbit it shares. Row 0 is the star, hence index 2
    // for Home and 3 for Moon.
    EXPECT_EQ(rowLabels(session),
              (std::vector<std::string>{"G2-V", "-1 Close", "3 Home", "\u21b3A Moon", "7 Outer"}));
    EXPECT_TRUE(sections[0].rows[2].mainWorld);
    EXPECT_TRUE(sections[0].rows[3].satellite);
    EXPECT_FALSE(sections[0].rows[2].satellite);

    session.addCompanionStar();
    // The earlier list is a copy made before the star was added, so it has to be fetched again.
    sections = session.listSections();
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].header, "Primary");
    EXPECT_EQ(sections[1].header, "Companion");
    EXPECT_EQ(sections[1].rows.size(), 1u);    // the new star, without bodies
    EXPECT_EQ(selectedName(session), "Home");  // adding a star keeps the selection
}

TEST_F(SystemEditorSessionTest, AddedBodiesGoToTheTargetStarAndAreSelected) {
    auto universe = VelmariUniverse::make();
    HexData hex = hexOfStars({0, 0, 1, 1}, "Pair",
                             {star({body("Inner", 0)}), star({body("Remote", 1)}, SpectralType::M)});
    const Uuid primary = hex.starSystem.stars[0].id;
    const Uuid companion = hex.starSystem.stars[1].id;
    const Uuid remote = hex.starSystem.stars[1].worlds[0].id;
    SystemEditorSession session(*universe, hex);

    // New bodies go to the selected star, or to the star that holds the selected world. Without a
    // selection, or when its element is gone, index 0 is used.
    struct Case {
        const char* name;
        std::optional<EditorSelection> selection;
        std::int64_t target;
    };
    for (const Case& c : {Case{"nothing selected", std::nullopt, 0},
                          Case{"companion star", EditorSelection::star(companion), 1},
                          Case{"world of the companion", EditorSelection::world(remote), 1},
                          Case{"primary", EditorSelection::star(primary), 0},
                          Case{"a star that has gone", EditorSelection::star(Uuid::random()), 0},
                          Case{"a world that has gone", EditorSelection::world(Uuid::random()), 0}}) {
        SCOPED_TRACE(c.name);
        session.select(c.selection);
        EXPECT_EQ(session.targetStarIndex(), c.target);
    }

    session.select(EditorSelection::star(companion));
    // Orbits are searched per star: the primary's orbit 0 is taken by Inner, but on the companion
    // Remote sits at 1, so the new giant gets 0.
    session.addBody(WorldType::largeGasGiant);
    ASSERT_TRUE(session.selection() && session.selection()->isWorld());
    auto giant = session.world(session.selection()->id);
    ASSERT_TRUE(giant);
    EXPECT_EQ(giant->type, WorldType::largeGasGiant);
    EXPECT_EQ(giant->sunOrbit, orbit(0));  // orbit 0 was free on the companion
    EXPECT_EQ(giant->uwp.techLevel, TechnologyLevel::tl0);
    EXPECT_EQ(session.system().stars[1].worlds.size(), 2u);

    // With the world selected, "Satellite of" offers that star's bodies at satellite orbit "0".
    auto candidates = session.satelliteParentCandidates();
    ASSERT_EQ(candidates.size(), 2u);
    // Candidates come in orbit order, the new giant at 0 before Remote at 1.
    EXPECT_EQ(candidates[0].label, "Asteroid Belt");  // an unnamed body of size 0
    EXPECT_EQ(candidates[1].label, "Remote");
    // The new moon takes over its parent's sun orbit and the first free letter, so the second call
    // gives B. It also becomes the selection, which is how the test finds it.
    session.addSatellite(candidates[0].id);
    auto moon = session.world(session.selection()->id);
    ASSERT_TRUE(moon);
    EXPECT_EQ(moon->type, WorldType::worldlet);
    EXPECT_EQ(moon->sunOrbit, orbit(0));
    EXPECT_EQ(moon->satelliteOrbit, letter('A'));
    session.addSatellite(candidates[0].id);
    EXPECT_EQ(session.world(session.selection()->id)->satelliteOrbit, letter('B'));

    // A star without planets offers no parent.
    SystemEditorSession bare(*universe, hexOfStars({0, 0, 1, 1}, "Bare", {star({body("Moonlet", 2, 'A')})}));
    EXPECT_TRUE(bare.satelliteParentCandidates().empty());
}

TEST_F(SystemEditorSessionTest, AFullStarTakesNoMoreBodies) {
    std::vector<WorldData> planets;
    // Orbits 0 through 20 hold 21 planets and leave no free planet orbit.
    for (int o = 0; o <= 20; ++o)
        planets.push_back(body("P" + std::to_string(o), o));
    auto universe = VelmariUniverse::make();
    SystemEditorSession session(*universe, hexOfStars({0, 0, 1, 1}, "Full", {star(planets)}));
    // Copies are taken so that the state after both refused calls can be compared with the state
    // before them, selection included.
    const auto before = session.system();
    const auto selection = session.selection();
    session.addBody(WorldType::planet);
    session.duplicateSelectedWorld();
    EXPECT_EQ(session.system(), before);
    EXPECT_EQ(session.selection(), selection);
}

TEST_F(SystemEditorSessionTest, DuplicateDeleteAndRemoveStarMoveTheSelection) {
    WorldData home = body("Home", 2);
    home.mainWorld = true;
    WorldData giant = body("Giant", 5, '0', WorldType::smallGasGiant);
    WorldData moonB = body("Moon B", 5, 'B');
    WorldData moonC = body("Moon C", 5, 'C');
    auto universe = VelmariUniverse::make();
    HexData hex =
        hexOfStars({0, 0, 1, 1}, "Busy", {star({home, giant, moonB, moonC}), star({body("Remote", 1)})});
    const Uuid companion = hex.starSystem.stars[1].id;
    SystemEditorSession session(*universe, hex);

    // Duplicate: the copy, at the first free orbit, becomes the selection.
    session.select(EditorSelection::world(moonB.id));
    ASSERT_TRUE(session.canDuplicateSelectedWorld());
    // B and C are taken around the giant, so the copy lands on A.
    session.duplicateSelectedWorld();
    auto copy = session.world(session.selection()->id);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->id, moonB.id);
    EXPECT_EQ(copy->name, "Moon B");
    EXPECT_EQ(copy->satelliteOrbit, letter('A'));
    session.deleteSelectedWorld();  // back to the main world
    EXPECT_EQ(selectedName(session), "Home");

    // Deleting a planet with satellites B and C: B takes its place, C stays B's satellite.
    session.select(EditorSelection::world(giant.id));
    // The giant's moons must outlive it. Moon B gets the marker planetOrbit0 in place of its
    // letter, which makes it a planet, while Moon C keeps letter C and now reports B as its
    // parent.
    session.deleteSelectedWorld();
    EXPECT_FALSE(session.world(giant.id));
    EXPECT_EQ(session.world(moonB.id)->satelliteOrbit, PlanetOrbits::planetOrbit0);
    EXPECT_EQ(session.world(moonC.id)->satelliteOrbit, letter('C'));
    EXPECT_EQ(session.orbitEditor(moonC.id).parent, moonB.id);
    EXPECT_EQ(selectedName(session), "Home");

    // Deleting the main world leaves none; the first body is selected.
    session.deleteSelectedWorld();
    EXPECT_EQ(session.system().mainWorld(), std::nullopt);
    EXPECT_EQ(selectedName(session), "Moon B");

    // A star selected: no duplicate, no delete; removing it hands its bodies to the first star.
    session.select(EditorSelection::star(companion));
    EXPECT_FALSE(session.canDuplicateSelectedWorld());
    EXPECT_FALSE(session.canDeleteSelectedWorld());
    ASSERT_TRUE(session.canRemoveSelectedStar());
    // Remote is appended behind the bodies already on the first star, and with no main world left
    // the selection falls to Moon B again.
    session.removeSelectedStar();
    ASSERT_EQ(session.system().stars.size(), 1u);
    EXPECT_EQ(session.listSections()[0].header, "");
    EXPECT_EQ(session.system().stars[0].worlds.back().name, "Remote");
    EXPECT_EQ(selectedName(session), "Moon B");
    session.select(EditorSelection::star(session.system().stars[0].id));
    EXPECT_FALSE(session.canRemoveSelectedStar());  // the last star stays

    // The last body cannot be deleted.
    SystemEditorSession single(*universe, hexOfStars({0, 0, 1, 1}, "Lone", {star({body("Lone", 3)})}));
    EXPECT_TRUE(single.canDuplicateSelectedWorld());
    EXPECT_FALSE(single.canDeleteSelectedWorld());
}

TEST_F(SystemEditorSessionTest, RemovingThePrimaryLeavesTheCompanionWithEveryBody) {
    auto universe = VelmariUniverse::make();
    HexData hex = hexOfStars({0, 0, 1, 1}, "Pair",
                             {star({body("Inner", 0)}), star({body("Remote", 1)}, SpectralType::M)});
    SystemEditorSession session(*universe, hex);
    session.select(EditorSelection::star(hex.starSystem.stars[0].id));
    session.removeSelectedStar();
    ASSERT_EQ(session.system().stars.size(), 1u);
    // The remaining star is the former companion, identified by its id, and its name must read A
    // now that it is the primary.
    EXPECT_EQ(session.system().stars[0].id, hex.starSystem.stars[1].id);
    EXPECT_EQ(session.system().stars[0].name, "A");
    EXPECT_EQ(session.system().allWorlds().size(), 2u);
    // With no main world the first body is selected, and that is the companion's own Remote; Inner
    // was moved in behind it.
    EXPECT_EQ(selectedName(session), "Remote");
}

TEST_F(SystemEditorSessionTest, GenerateWorldsAsksOnlyWhenWorldsWereEnteredByHand) {
    auto universe = VelmariUniverse::make();
    WorldData home = test::mainWorld("Home", 6);
    home.sunOrbit = orbit(3);
    // Home is the main world, the second body carries a default type name, and Sorrow is a name of
    // its own, so Sorrow alone makes the session ask.
    HexData hex = hexOfStars({0, 0, 1, 1}, "Gen", {star({home, body("planet", 5), body("Sorrow", 6)})});
    hex.starSystem.gasGiant = 2;
    hex.starSystem.planetoidBelts = 1;
    hex.starSystem.totalNumberOfWorlds = 6;
    const Uuid sorrow = hex.starSystem.stars[0].worlds[2].id;
    testing::ScriptedDialogService dialogs;

    SystemEditorSession session(*universe, hex);
    session.select(EditorSelection::world(sorrow));
    dialogs.confirmWith(false);
    EXPECT_FALSE(session.requestGenerateWorlds(dialogs));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Replace hand-authored worlds?");
    EXPECT_EQ(dialogs.asked[0].button, "Generate");
    EXPECT_TRUE(dialogs.asked[0].destructive);
    EXPECT_TRUE(session.world(sorrow));  // cancelled: nothing changed

    dialogs.confirmWith(true);
    EXPECT_TRUE(session.requestGenerateWorlds(dialogs));
    // Generation replaces the other bodies but keeps the main world with its profile, which then
    // becomes the selection in place of the vanished Sorrow.
    EXPECT_FALSE(session.world(sorrow));
    EXPECT_EQ(selectedName(session), "Home");
    EXPECT_EQ(session.world(home.id)->uwp, home.uwp);
    EXPECT_EQ(universe->data().size(), 0u);  // only the working copy changed

    // Default type names, no tags, factions or notes: no question (an unscripted one would throw).
    HexData plain = hex;
    // The last body is Sorrow. What remains is a main world, which generation preserves, and a
    // body with a default name, so no hand-made entry is at stake.
    plain.starSystem.stars[0].worlds.pop_back();
    SystemEditorSession quiet(*universe, plain);
    EXPECT_TRUE(quiet.requestGenerateWorlds(dialogs));
    EXPECT_EQ(dialogs.asked.size(), 2u);
}

TEST_F(SystemEditorSessionTest, GenerateWorldsKeepsAMainWorldHeldByACompanion) {
    auto universe = VelmariUniverse::make();
    WorldData far = test::mainWorld("Far", 5);
    far.sunOrbit = orbit(4);
    HexData hex = hexOfStars({0, 0, 1, 1}, "Split", {star({}), star({far}, SpectralType::K)});
    hex.starSystem.totalNumberOfWorlds = 3;
    hex.starSystem.gasGiant = 1;
    SystemEditorSession session(*universe, hex);
    // Called directly, without the question. The main world moves from the companion to the first
    // star with its id and profile unchanged.
    session.generateWorlds();
    auto kept = session.world(far.id);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->mainWorld);
    EXPECT_EQ(kept->uwp, far.uwp);
    EXPECT_EQ(session.system().indexOfWorld(far.id)->star, 0u);
    EXPECT_EQ(selectedName(session), "Far");

    // A first star without worlds and no main world elsewhere: unchanged, the selection reset.
    HexData empty = hexOfStars({0, 0, 1, 1}, "Void", {star({}), star({body("Stray", 2)})});
    SystemEditorSession unchanged(*universe, empty);
    unchanged.select(std::nullopt);
    unchanged.generateWorlds();
    EXPECT_EQ(unchanged.system(), empty.starSystem);
    EXPECT_EQ(selectedName(unchanged), "Stray");
}

TEST_F(SystemEditorSessionTest, EditsSayWhatTheyTouchedAndOnlyWhenSomethingChanged) {
    auto universe = VelmariUniverse::make();
    WorldData home = test::mainWorld("Home");
    SystemEditorSession session(*universe, hexOfStars({0, 0, 1, 1}, "Told", {star({home})}));
    std::vector<std::string> told;
    ScopedConnection connection = session.changed.connect([&](const SystemEditorSession::Changes& c) {
        // Flags are joined without a separator, so a signal that carried two at once would show as
        // one word such as bodiesselection. The expected list therefore also proves that addBody
        // sends two signals, bodies first.
        told.push_back(std::string(c.header ? "header" : "") + (c.bodies ? "bodies" : "") +
                       (c.selection ? "selection" : ""));
    });
    session.setName("Told");                               // the same name
    session.writeWorld(home.id, *session.world(home.id));  // the same world
    // Stored as 32 and announced once; the following 50 clamps to the same 32 and stays silent.
    session.setColumn(40);
    session.setColumn(50);  // still 32
    session.editWorld(home.id, [](WorldData& w) { w.name = "Renamed"; });
    session.addBody(WorldType::planet);
    EXPECT_EQ(told, (std::vector<std::string>{"header", "bodies", "bodies", "selection"}));
}

class SystemEditorSaveTest : public SystemEditorSessionTest {
protected:
    // The storage initialiser uses the folder, scheduler and log, so these must be declared before
    // it. On destruction the order is reversed, and the fixture's hold on the storage is released
    // before they go.
    testing::TempFolder folder;
    ManualScheduler scheduler;
    CapturedLog log;
    std::shared_ptr<UniverseStorage> storage =
        std::make_shared<UniverseStorage>(folder.path(), scheduler, log);
    testing::ScriptedDialogService dialogs;

    // The folder is created before the storage is attached, so that writes can succeed. EXPECT is
    // used because ASSERT returns without a value and would not compile in this function.
    std::shared_ptr<VelmariUniverse> stored(std::vector<HexData> hexes) {
        EXPECT_TRUE(storage->ensureUniversesFolder().ok());
        auto universe = test::universeWith(std::move(hexes));
        universe->setStorage(storage);
        return universe;
    }
    // Shows names with coordinates in list order, so a comparison catches a system that moved
    // within the list as well as a missing or duplicated one.
    std::vector<std::string> names(const VelmariUniverse& universe) {
        std::vector<std::string> list;
        for (const HexData& hex : universe.data())
            list.push_back(hex.starSystem.name + "@" + hex.coordinates.description());
        return list;
    }
};

TEST_F(SystemEditorSaveTest, SavingWritesTheWorkingCopyInPlaceWithTheWorldsRecounted) {
    HexData edited = test::hex({0, 0, 1, 1}, "Edited", {test::mainWorld("Edited"), body("Second", 4)});
    // The stored count of 9 does not match the two bodies; saving replaces it with 3, once the
    // planet below has been added.
    edited.starSystem.totalNumberOfWorlds = 9;
    auto universe = stored({test::hex({0, 0, 5, 5}, "Before"), edited, test::hex({0, 0, 6, 6}, "After")});
    SystemEditorSession session(*universe, edited);
    session.setVelmarisAware(true);
    session.setSurveyed(true);
    session.setSystemNotes("Notes");
    session.addBody(WorldType::planet);
    EXPECT_EQ(universe->data()[1], edited);  // nothing reaches the universe before the save

    // Its own coordinates: no question.
    EXPECT_EQ(session.saveChanges(dialogs).outcome, SaveOutcome::saved);
    EXPECT_TRUE(dialogs.asked.empty());
    // This refers to the element inside the universe, so it is read before the second save below
    // changes that element.
    const HexData& saved = universe->data()[1];
    EXPECT_EQ(saved.id, edited.id);
    EXPECT_EQ(saved.starSystem.totalNumberOfWorlds, 3);
    EXPECT_TRUE(saved.starSystem.velmaris);
    EXPECT_TRUE(saved.starSystem.surveyed);
    EXPECT_EQ(saved.notes, "Notes");
    EXPECT_TRUE(std::filesystem::exists(storage->universeFileURL(universe->id())));

    // Moved to empty coordinates: the same place in the list, nothing left at the old ones.
    session.setColumn(9);
    EXPECT_EQ(session.saveChanges(dialogs).outcome, SaveOutcome::saved);
    EXPECT_EQ(names(*universe),
              (std::vector<std::string>{"Before@00-0505", "Edited@00-0901", "After@00-0606"}));
    EXPECT_EQ(universe->hexDataAt({0, 0, 1, 1}), nullptr);
}

TEST_F(SystemEditorSaveTest, OccupiedCoordinatesAskBeforeOverwriting) {
    HexData morrow = test::hex({0, 0, 1, 1}, "Morrow");
    HexData unnamed = test::hex({0, 0, 2, 2}, "");
    HexData edited = test::hex({0, 0, 3, 3}, "Edited");
    auto universe = stored({morrow, unnamed, edited});
    SystemEditorSession session(*universe, edited);

    session.setColumn(2);
    session.setRow(2);
    // The occupant is tested first because the next statement dereferences it. A system without a
    // name gets its own wording, since there is nothing to quote.
    ASSERT_TRUE(session.collisionOccupant());
    EXPECT_EQ(
        session.collisionMessage(*session.collisionOccupant()),
        "00-0202 already holds an unnamed system. Overwrite it, or cancel and choose different coordinates.");

    session.setColumn(1);
    session.setRow(1);
    dialogs.confirmWith(false);
    EXPECT_EQ(session.saveChanges(dialogs).outcome, SaveOutcome::cancelled);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Coordinates in use");
    EXPECT_EQ(dialogs.asked[0].message,
              "00-0101 already holds \u201cMorrow\u201d. Overwrite it, or cancel and choose different "
              "coordinates.");
    EXPECT_EQ(dialogs.asked[0].button, "Overwrite");
    EXPECT_TRUE(dialogs.asked[0].destructive);
    // Cancelling leaves the universe as it was, Morrow included, while the session keeps the new
    // coordinates so that saving can be tried again.
    EXPECT_EQ(names(*universe), (std::vector<std::string>{"Morrow@00-0101", "@00-0202", "Edited@00-0303"}));
    EXPECT_EQ(session.coordinates(), (GalacticCoordinates{0, 0, 1, 1}));  // the edits stay

    dialogs.confirmWith(true);
    EXPECT_EQ(session.saveChanges(dialogs).outcome, SaveOutcome::saved);
    // Overwriting removes Morrow and leaves Edited at its own place in the list, behind the
    // unnamed system.
    EXPECT_EQ(names(*universe), (std::vector<std::string>{"@00-0202", "Edited@00-0101"}));
}

TEST_F(SystemEditorSaveTest, OnlyTheFirstHexAtTheCoordinatesCountsAndAGoneHexIsAppended) {
    HexData edited = test::hex({0, 0, 1, 1}, "Edited");
    HexData twin = test::hex({0, 0, 1, 1}, "Twin");
    auto universe = stored({edited, twin, test::hex({0, 0, 4, 4}, "Other")});
    SystemEditorSession session(*universe, edited);
    // The lookup at 00-0101 finds the first match, which is the edited hex itself, so Twin does
    // not count as an occupant and is left alone by the save.
    EXPECT_EQ(session.collisionOccupant(), std::nullopt);
    EXPECT_EQ(session.saveChanges(dialogs).outcome, SaveOutcome::saved);
    EXPECT_TRUE(dialogs.asked.empty());

    universe->remove<HexData>(edited.id);  // deleted from the list while the editor was open
    // After the removal there is no place in the list to write back to, so the save appends the
    // hex at the end. Column 7 is free, so no question comes up.
    session.setColumn(7);
    EXPECT_EQ(session.saveChanges(dialogs).outcome, SaveOutcome::saved);
    EXPECT_EQ(names(*universe),
              (std::vector<std::string>{"Twin@00-0101", "Other@00-0404", "Edited@00-0701"}));
}

TEST_F(SystemEditorSaveTest, AFailedWriteReportsTheStoresSentence) {
    HexData edited = test::hex({0, 0, 1, 1}, "Edited");
    // Built without the stored helper, which would create the folder that has to be missing here.
    auto universe = test::universeWith({edited});
    universe->setStorage(storage);
    // A file where the universes folder belongs: every write fails.
    ASSERT_TRUE(writeFileAtomically(folder.path() / "Universes", "not a folder").ok());
    SystemEditorSession session(*universe, edited);
    session.setName("Renamed");

    auto result = session.saveChanges(dialogs);
    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    // Just the opening of the sentence is compared; the text after the colon is left open and
    // printed if the check fails.
    EXPECT_TRUE(result.error.starts_with("Couldn't save the universe \"Untitled Universe\": "))
        << result.error;
    // Saving again writes again (the universe already holds the change) and still reports it.
    result = session.saveChanges(dialogs);
    EXPECT_EQ(result.outcome, SaveOutcome::failed);
    // A failed save leaves the edit in the session's working copy.
    EXPECT_EQ(session.system().name, "Renamed");
}

}  // namespace
}  // namespace orv
