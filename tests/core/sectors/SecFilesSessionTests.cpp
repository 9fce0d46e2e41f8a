/*
 * Exercises SecFilesSession from its form settings to the files it writes, importing sector text
 * into the current or a new universe and exporting it again. An import test sets what it needs of
 * destination, sector and overwrite flag, calls chooseFile, importFile or importText, and reads
 * importResult and importError. Tests compare these with the universe the manager holds and often
 * with the copy reloaded from storage, since the two differ after a failed save. Background tests
 * give the storage a hand-driven runner, so they can look at the state before and after a write.
 */
#include "core/sectors/SecFilesSession.h"

#include "SecFilesSessionFixture.h"
#include "SectorFixtures.h"
#include "core/sectors/SecImport.h"
#include "core/sectors/SecRegionBlock.h"
#include "core/sectors/SecWriter.h"
#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/TextServices.h"
#include "support/RunUntilIdle.h"
#include "support/ScriptedDialogService.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;

// Three worlds of sector (5, 5) with one region, as an earlier export wrote them.
std::string sampleSecText(const Region& region) {
    HexData a = test::hexWithMainWorld("Alpha", {5, 5, 1, 1});
    // The allegiance notes decide how many factions an import yields. Alpha and Beta share one and
    // Gamma has its own, so three worlds must give two factions.
    a.notes = "Allegiance: Third Imperium (Im)";
    HexData b = test::hexWithMainWorld("Beta", {5, 5, 2, 4});
    b.notes = "Allegiance: Third Imperium (Im)";
    HexData c = test::hexWithMainWorld("Gamma", {5, 5, 3, 9});
    c.notes = "Allegiance: Zhodani Consulate (Zh)";
    // Sector (5, 5) and "Old Name" are used by no importing test as its expected result, so a test
    // fails if the file's own position or name wins over the session's settings.
    return secExportText({a, b, c}, SectorInfo{5, 5, "Old Name", ""}, {region});
}

TEST_F(SessionFixture, ImportIntoTheOpenUniverseLandsInTheChosenSectorAndSaves) {
    // Differs from the (5, 5) in the text, so the checks below can tell moved worlds from worlds
    // left where the file had them.
    session->setSectorX(-2);
    session->setSectorY(3);
    dialogs.choosePath(writeFile("Spinward.sec", sampleSecText(region)));
    int changes = 0;
    int saves = 0;
    // Both connections are declared after the counters their lambdas capture by reference, so they
    // are destroyed before those counters are.
    ScopedConnection countChanges =
        manager->current()->changed.connect([&](const UniverseChange&) { ++changes; });
    ScopedConnection countSaves = storage->saved.connect([&](const UniverseSaveOutcome&) { ++saves; });
    session->chooseFile();
    EXPECT_EQ(changes, 1);  // one edit: hexes, factions, regions and the sector record together
    EXPECT_EQ(saves, 1);

    ASSERT_TRUE(session->importResult()) << session->importError().value_or("");
    EXPECT_EQ(*session->importResult(), "Imported 3 worlds into \"Home\", 1 region.");
    EXPECT_FALSE(session->importError());
    EXPECT_EQ(dialogs.asked.at(0).kind, "open");

    const auto& universe = *manager->current();
    ASSERT_EQ(universe.data().size(), 3u);
    for (const HexData& hex : universe.data()) {
        EXPECT_EQ(hex.coordinates.sectorX, -2);
        EXPECT_EQ(hex.coordinates.sectorY, 3);
    }
    // The sector name comes from the file name "Spinward.sec", because no name was set in the
    // session. The "Old Name" inside the text is not used.
    EXPECT_EQ(universe.sectors(), (std::vector<SectorInfo>{{-2, 3, "Spinward", ""}}));
    ASSERT_EQ(universe.regions().size(), 1u);
    // The region's anchors move to the chosen sector along with the worlds, while its id stays the
    // one that was exported.
    EXPECT_EQ(universe.regions()[0].anchors[0].hex.sectorX, -2);
    EXPECT_EQ(universe.regions()[0].id, region.id);

    // Two allegiances, two factions, each main world in its own.
    ASSERT_EQ(universe.factions().size(), 2u);
    // Worlds keep the order of the text, so index 0 is Alpha with the first allegiance and index 2
    // is Gamma with the second.
    EXPECT_EQ(universe.data()[0].starSystem.mainWorld()->factionIDs,
              std::vector<Uuid>{universe.factions()[0].id});
    EXPECT_EQ(universe.data()[2].starSystem.mainWorld()->factionIDs,
              std::vector<Uuid>{universe.factions()[1].id});

    // Looks at the stored copy too, since the checks above would also pass if the import had
    // changed only the universe in memory.
    auto saved = reloaded(universe.id());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->data().size(), 3u);
    EXPECT_EQ(saved->factions().size(), 2u);
}

TEST_F(SessionFixture, ImportingTheSameFileAgainSkipsOrOverwrites) {
    const fs::path file = writeFile("Sector.sec", sampleSecText(region));
    // The blanks and the newline around the name must be trimmed; the sector record checked below
    // holds just "Named Sector". A name set here also wins over the file name.
    session->setSectorName("  Named Sector \n");
    session->importFile(file);
    // The ids are copied before the next imports, so they can be compared after the records they
    // came from are skipped or replaced.
    const Uuid firstHex = manager->current()->data()[0].id;
    const Uuid firstSystem = manager->current()->data()[0].starSystem.id;

    session->importFile(file);
    // The skipped worlds are counted apart, and the line has no region part because the region is
    // already in the universe.
    EXPECT_EQ(session->importResult(), "Imported 0 worlds into \"Home\" (3 existing skipped).");
    EXPECT_EQ(manager->current()->data().size(), 3u);
    EXPECT_EQ(manager->current()->data()[0].id, firstHex);
    EXPECT_EQ(manager->current()->factions().size(), 2u);  // found again by their short names
    EXPECT_EQ(manager->current()->sectors(), (std::vector<SectorInfo>{{0, 0, "Named Sector", ""}}));

    // The same file now takes the other path: the three worlds count as imported again, although
    // the number of hexes stays at 3.
    session->setOverwriteExisting(true);
    session->importFile(file);
    EXPECT_EQ(session->importResult(), "Imported 3 worlds into \"Home\", 1 region.");
    EXPECT_EQ(manager->current()->data().size(), 3u);
    // Replaced as a whole, in place: a new system in the record that stood there.
    EXPECT_EQ(manager->current()->data()[0].id, firstHex);
    EXPECT_NE(manager->current()->data()[0].starSystem.id, firstSystem);
    // The region is replaced and not appended, so overwriting still leaves one.
    EXPECT_EQ(manager->current()->regions().size(), 1u);
}

TEST_F(SessionFixture, ImportIntoANewUniverseOpensIt) {
    const Uuid home = manager->current()->id();
    session->setDestination(ImportDestination::newUniverse);
    // One hex listed twice: both land.
    const std::string text = "Hex\tName\tUWP\tPBG\n0101\tTwin\tA788899-C\t100\n0101\tTwin\tB788899-C\t100\n";
    session->importFile(writeFile("Twins.tab", text));

    // The file name without its extension gives the universe its name, and the sector record below
    // takes the same name at the default position (0, 0).
    EXPECT_EQ(session->importResult(), "Created universe \"Twins\" with 2 worlds.");
    const auto& universe = manager->current();
    EXPECT_NE(universe->id(), home);
    EXPECT_EQ(universe->name(), "Twins");
    EXPECT_EQ(universe->data().size(), 2u);
    EXPECT_EQ(universe->sectors(), (std::vector<SectorInfo>{{0, 0, "Twins", ""}}));
    // Opening the new universe also records it in the settings as the last one used.
    EXPECT_EQ(settings.string("lastUniverseID"), universe->id().toString());
    // The two headers are "Home" and "Twins": the new universe is added beside the old one and
    // does not replace it.
    EXPECT_EQ(manager->headers().size(), 2u);
    EXPECT_TRUE(reloaded(universe->id()));

    // The destination setting outlasts an import, so this makes yet another universe instead of
    // merging into "Twins", which is current by now.
    session->importFile(writeFile("Regions.sec", sampleSecText(region)));
    EXPECT_EQ(session->importResult(), "Created universe \"Regions\" with 3 worlds and 1 region.");
}

TEST_F(SessionFixture, NothingChangesWhenNoRowGivesAWorld) {
    // Runs for each destination, because a new universe must not be created for a file without
    // worlds. The header count of 1 after each pass proves that none was left behind.
    for (ImportDestination destination : kAllImportDestinations) {
        SCOPED_TRACE(toString(destination));
        session->setDestination(destination);
        session->importFile(writeFile("Empty.sec", "# nothing\nSome legend text\n"));
        EXPECT_EQ(session->importError(), std::string(SecFilesSession::kNoWorldsText));
        EXPECT_FALSE(session->importResult());
        EXPECT_EQ(manager->current()->name(), "Home");
        EXPECT_TRUE(manager->current()->data().empty());
        EXPECT_EQ(manager->headers().size(), 1u);
    }
}

TEST_F(SessionFixture, AFileWhoseEveryHexIsOutsideTheSectorSaysWhichLines) {
    session->importFile(writeFile("Outside.tab",
                                  "Hex\tName\tUWP\tPBG\n9999\tFar\tA788899-C\t100\n"
                                  "0000\tNowhere\tA788899-C\t100\n"));
    EXPECT_EQ(session->importError(), std::string(SecFilesSession::kNoWorldsText) +
                                          " Lines 2 and 3 refused: their hexes are outside 0101\u20133240.");
    EXPECT_TRUE(manager->current()->data().empty());
}

TEST_F(SessionFixture, FilesThatCannotBeRead) {
    session->importFile(documents.path() / "missing.sec");
    ASSERT_TRUE(session->importError());
    // Only the fixed start is compared, so the reason after the colon may vary with the system.
    EXPECT_TRUE(session->importError()->starts_with("Couldn't read the file: ")) << *session->importError();

    // UTF-16 (and anything else with NUL bytes) is no text this reads.
    session->importFile(writeFile("Wide.sec", std::string("C\0a\0f\0", 6)));
    // The explicit length of 6 is needed to build the text above: without it the string would end
    // at the first NUL and hold only "C". The message names the file without its folder.
    EXPECT_EQ(session->importError(), "Couldn't read the file: \u201cWide.sec\u201d isn't a text file.");
    EXPECT_TRUE(manager->current()->data().empty());

    // A byte-order mark before a tab header is not part of the first column's name.
    session->importFile(
        writeFile("Marked.tab", "\xEF\xBB\xBFHex\tName\tUWP\tPBG\n0101\tA\tA788899-C\t100\n"));
    // If the three mark bytes stayed in the text, the first column would not be called "Hex" and
    // the row would have no hex to land in.
    EXPECT_EQ(session->importResult(), "Imported 1 world into \"Home\".");

    // Choosing clears the messages; cancelling leaves them cleared.
    dialogs.choosePath(std::nullopt);
    // The import above left a result line, so this shows that chooseFile clears the old outcome
    // even when the dialog returns no path.
    session->chooseFile();
    EXPECT_FALSE(session->importResult());
    EXPECT_FALSE(session->importError());
}

TEST_F(SessionFixture, NewUniverseThatCannotBeSavedIsNotOpened) {
    const Uuid home = manager->current()->id();
    // Storage is broken before the import, so the first write of the new universe is the one that
    // fails.
    breakStorage();
    session->setDestination(ImportDestination::newUniverse);
    session->importText(sampleSecText(region), "Broken");
    ASSERT_TRUE(session->importError());
    EXPECT_TRUE(session->importError()->starts_with("Couldn't create universe \"Broken\": "))
        << *session->importError();
    EXPECT_FALSE(session->importResult());
    // Home must stay open and empty: a failed creation neither switches universes nor puts the
    // worlds into the current one.
    EXPECT_EQ(manager->current()->id(), home);
    EXPECT_TRUE(manager->current()->data().empty());
}

// Written on a worker, a new universe opens once its file is there, and not at all when the
// write fails.
TEST_F(SessionFixture, ANewUniverseWrittenInTheBackgroundOpensOnlyOnceItsFileIsWritten) {
    // This runner holds its tasks until runUntilIdle drives it, which lets the test stop between
    // the request and the write.
    ManualTaskRunner tasks{scheduler, log};
    storage->setTaskRunner(&tasks);
    const Uuid home = manager->current()->id();
    session->setDestination(ImportDestination::newUniverse);
    breakStorage();
    session->importText(sampleSecText(region), "Broken");
    EXPECT_EQ(manager->current()->id(), home);
    // While the write is pending there is neither a result nor an error, because success cannot be
    // claimed before the file exists.
    EXPECT_FALSE(session->importResult());
    EXPECT_FALSE(session->importError());
    testing::runUntilIdle(scheduler, tasks);
    ASSERT_TRUE(session->importError());
    EXPECT_TRUE(session->importError()->starts_with("Couldn't create universe \"Broken\": "))
        << *session->importError();
    EXPECT_EQ(manager->current()->id(), home);

    // Removes what breakStorage left at the folder's path, so the next write can succeed.
    fs::remove(storage->universesFolder());
    session->importText(sampleSecText(region), "Written");
    EXPECT_EQ(manager->current()->id(), home) << "opened before its file was written";
    testing::runUntilIdle(scheduler, tasks);
    EXPECT_EQ(manager->current()->name(), "Written");
    EXPECT_NE(reloaded(manager->current()->id()), nullptr);
    // The runner is a local of this test while the storage belongs to the fixture, so the pointer
    // is taken back before the runner is destroyed.
    storage->setTaskRunner(nullptr);
}

TEST_F(SessionFixture, ImportThatCannotBeSavedSaysSo) {
    breakStorage();
    session->importText(sampleSecText(region), "Sector");
    ASSERT_TRUE(session->importError());
    // Merging and saving are separate steps. The merge succeeded, so its usual line comes first,
    // but the whole text goes to importError because the save failed.
    EXPECT_TRUE(session->importError()->starts_with(
        "Imported 3 worlds into \"Home\", 1 region. The universe couldn't be saved: "))
        << *session->importError();
    EXPECT_EQ(manager->current()->data().size(), 3u);  // kept in memory
    // The manager keeps the failure as well, not just the session's message.
    EXPECT_TRUE(manager->saveError());
}

// The worlds of a failed import are already in memory, so importing the file again skips them
// all; that second try must still reach the file, not read as done while the file lacks them.
TEST_F(SessionFixture, RetriedImportAfterAFailedSaveWritesTheFile) {
    const Uuid home = manager->current()->id();
    const std::string text = sampleSecText(region);
    breakStorage();
    session->importText(text, "Sector");
    ASSERT_TRUE(session->importError());

    fs::remove(storage->universesFolder());
    session->importText(text, "Sector");
    // GoogleTest evaluates the streamed part only when the check fails, and then the optional
    // holds a value, so the dereference is valid.
    EXPECT_FALSE(session->importError()) << *session->importError();
    // Reads the universe by its id from storage. The second import added no worlds, so a save made
    // only when worlds are added would leave this copy without them.
    const auto saved = reloaded(home);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->data().size(), 3u);
    EXPECT_FALSE(manager->saveError());
}

// Written on a worker, the merge's line reads as done until the write lands, then turns red
// with the save's message when it failed; the retry's write that succeeds keeps it green.
TEST_F(SessionFixture, AMergeWhoseBackgroundWriteFailsTurnsItsLineRedWhenTheWriteLands) {
    ManualTaskRunner tasks{scheduler, log};
    storage->setTaskRunner(&tasks);
    const std::string text = sampleSecText(region);
    breakStorage();
    int changes = 0;
    ScopedConnection countChanges = session->changed.connect([&] { ++changes; });
    session->importText(text, "Sector");
    ASSERT_TRUE(session->importResult());
    // Copied now, because importResult is empty once the write fails, and the error is expected to
    // begin with this same line.
    const std::string result = *session->importResult();
    EXPECT_FALSE(session->importError());
    // Separates the notifications of the import itself from those sent when the write lands; the
    // form would keep showing the old line without one of the latter.
    const int before = changes;
    testing::runUntilIdle(scheduler, tasks);
    EXPECT_GT(changes, before);
    EXPECT_FALSE(session->importResult());
    ASSERT_TRUE(session->importError());
    EXPECT_TRUE(session->importError()->starts_with(
        result + " The universe couldn't be saved: Couldn't save the universe"))
        << *session->importError();

    fs::remove(storage->universesFolder());
    session->importText(text, "Sector");
    testing::runUntilIdle(scheduler, tasks);
    // The retry skips the worlds already in memory, so the three found in the reloaded file come
    // from the write it started.
    EXPECT_TRUE(session->importResult());
    EXPECT_FALSE(session->importError()) << *session->importError();
    EXPECT_EQ(reloaded(manager->current()->id())->data().size(), 3u);
    storage->setTaskRunner(nullptr);
}

TEST_F(SessionFixture, ExportWritesTheChosenSectorWithEveryRegion) {
    auto& universe = *manager->current();
    // A universe without worlds has nothing to export.
    EXPECT_FALSE(session->canExport());
    // The two worlds lie in different sectors and no sector records exist yet, so the first export
    // has nothing to filter by and must write both.
    universe.setData(
        {test::hexWithMainWorld("Near", {1, 1, 2, 2}), test::hexWithMainWorld("Far", {7, 7, 2, 2})});
    universe.setRegions({test::sampleRegion("Here", 1, 1), test::sampleRegion("There", 7, 7)});
    EXPECT_TRUE(session->canExport());

    const fs::path target = documents.path() / "out.sec";
    dialogs.choosePath(target);
    session->exportSEC();
    // For a save dialog the recorded message is the suggested file name. Without a sector record
    // it falls back to "sector.sec".
    EXPECT_EQ(dialogs.asked.back().message, "sector.sec");
    auto all = readFile(target);
    ASSERT_TRUE(all);
    EXPECT_NE(all->find("Near"), std::string::npos);
    EXPECT_NE(all->find("Far"), std::string::npos);

    // With records present the selected index, still 0, picks sector (1, 1), and its name is used
    // for both the suggestion and the first line of the file.
    universe.setSectors({{1, 1, "Near Sector", ""}, {7, 7, "Far Sector", "FAR"}});
    EXPECT_EQ(session->sectorChoices(), (std::vector<std::string>{"Near Sector", "Far Sector"}));
    dialogs.choosePath(target);
    session->exportSEC();
    EXPECT_EQ(dialogs.asked.back().message, "Near Sector.sec");
    auto near = readFile(target);
    ASSERT_TRUE(near);
    EXPECT_TRUE(near->starts_with("# Near Sector\n"));
    EXPECT_EQ(near->find("Far "), std::string::npos);
    // Worlds are filtered by sector but regions are not: both come back, including the one placed
    // in (7, 7).
    EXPECT_EQ(secImportRegions(*near, 1, 1).size(), 2u);

    session->setSelectedSectorIndex(1);
    dialogs.choosePath(std::nullopt);
    session->exportSEC();
    // When the record's last field is filled, here "FAR", it is suggested in place of the name.
    EXPECT_EQ(dialogs.asked.back().message, "FAR.sec");
    EXPECT_TRUE(readFile(target)->starts_with("# Near Sector\n"));  // cancelled: untouched

    // A name from an imported file is offered as one plain file name.
    universe.setSectors({{1, 1, "../Trojan/Reach " + std::string(300, 'x'), ""}});
    session->setSelectedSectorIndex(0);
    dialogs.choosePath(std::nullopt);
    session->exportSEC();
    // The leading dots are dropped and the slashes become hyphens, so no folder can be reached
    // through the name. The result is cut to 255 bytes: 14 for "-Trojan-Reach ", 237 for the x's
    // and 4 for ".sec".
    EXPECT_EQ(dialogs.asked.back().message, "-Trojan-Reach " + std::string(237, 'x') + ".sec");

    // An index past the records exports every hex without a record.
    session->setSelectedSectorIndex(5);
    dialogs.choosePath(target);
    session->exportSEC();
    EXPECT_EQ(dialogs.asked.back().message, "sector.sec");
    EXPECT_TRUE(readFile(target)->starts_with("# Unknown Sector\n"));
}

TEST_F(SessionFixture, ExportFailureIsShownInAnAlert) {
    manager->current()->setData({test::hexWithMainWorld("Near", {1, 1, 2, 2})});
    // The parent folder does not exist, so a path is chosen but the write fails.
    dialogs.choosePath(documents.path() / "no such folder" / "out.sec");
    session->exportSEC();
    // Entry 0 is the save dialog and entry 1 the alert that reports the failure.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].kind, "alert");
    EXPECT_EQ(dialogs.asked[1].title, "Export Failed");
    EXPECT_TRUE(dialogs.asked[1].message.starts_with("The SEC file couldn't be written: "))
        << dialogs.asked[1].message;
    EXPECT_TRUE(log.contains("SEC export write failed: "));
}

TEST_F(SessionFixture, FormStateAndTexts) {
    int notified = 0;
    ScopedConnection c = session->changed.connect([&] { ++notified; });
    EXPECT_EQ(session->destination(), ImportDestination::current);
    EXPECT_TRUE(session->showsCurrentUniverseOptions());
    EXPECT_EQ(session->activeUniverseWarning(), "This will modify the active universe \"Home\".");
    session->setDestination(ImportDestination::newUniverse);
    // Setting the same value again must not notify.
    session->setDestination(ImportDestination::newUniverse);
    EXPECT_FALSE(session->showsCurrentUniverseOptions());
    manager->current()->setName("Renamed");
    EXPECT_EQ(session->activeUniverseWarning(), "This will modify the active universe \"Renamed\".");
    // One notification comes from the first change of destination and one from renaming the
    // universe, which alters the warning text.
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(toString(ImportDestination::current), "Current universe");
    EXPECT_EQ(toString(ImportDestination::newUniverse), "New universe");
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

TEST(SecReadNotes, ResultLinesTellWhatTheReadingFound) {
    const std::string merged = "Imported 3 worlds into \"Home\", 1 region.";
    EXPECT_EQ(withReadNotes(merged, {}), merged);
    // The count of unknown values joins the first sentence: the final period gives way to "; 120
    // with unknown values." The three values are that count, the refused lines and whether the
    // text was read as Windows-1252.
    EXPECT_EQ(withReadNotes(merged, {120, {}, false}),
              "Imported 3 worlds into \"Home\", 1 region; 120 with unknown values.");
    // The order is fixed: unknown values, refused lines, then the encoding. A single refused line
    // takes the singular wording.
    EXPECT_EQ(withReadNotes(merged, {1, {9}, true}),
              "Imported 3 worlds into \"Home\", 1 region; 1 with unknown values. Line 9 refused: its hex is "
              "outside 0101\u20133240. Read as Windows-1252 text, since the file isn't UTF-8.");
    // A count of 0 adds no clause, so the merged line stays whole and the refusal follows it as a
    // new sentence.
    EXPECT_EQ(withReadNotes(merged, {0, {4, 7}, false}),
              merged + " Lines 4 and 7 refused: their hexes are outside 0101\u20133240.");
    // A long list names the first ten lines and counts the rest.
    EXPECT_EQ(withReadNotes(merged, {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, false}),
              merged +
                  " Lines 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more refused: their hexes are outside "
                  "0101\u20133240.");
}

}  // namespace
}  // namespace orv
