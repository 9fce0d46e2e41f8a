/*
 * Drives the import of an exported Traveller through a session whose background work stands still
 * until the test runs it. importTraveller() asks for a path, the decode waits in tasks, its result
 * is posted to the scheduler, and with a writer the portrait's write is another task before the
 * record is added, selected and saved. settle() runs all of that to the end, while runNext()
 * followed by runPosted() stops halfway, so that a test can close the universe or drop the session
 * at a chosen moment.
 */
#include "TravellerListFixture.h"

#include "core/travellers/TravellerExport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace orv {
namespace {

using orv::testing::namedTraveller;
using orv::testing::richTraveller;
using orv::testing::TempFolder;
using orv::testing::TravellerListFixture;
using namespace std::chrono_literals;

struct ImportFixture : TravellerListFixture {
    // An export file of a rich Traveller with a portrait of these bytes, in the user's folder.
    std::filesystem::path exportFile(const std::string& portrait = "PNGDATA") {
        TravellerExport record;
        record.traveller = richTraveller();
        // A file name from the exporting side, which the import must replace with one of its own.
        record.traveller.pictureName = "theirs.png";
        record.portraitExtension = "png";
        record.portraitData = portrait;
        const auto file = documents / "chosen" / "Jamison.json";
        TempFolder::write(file, *makeTravellerExportData(record));
        return file;
    }
    // The error_code overload turns a folder that doesn't exist into an empty list instead of an
    // exception, so an empty result covers both "no portraits" and "no folder yet".
    std::vector<std::string> portraitFiles() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(portraits().folder(), ec))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(ImportFixture, AnImportIsDecodedAwayThenAddedWithItsOwnPortraitAndSelected) {
    auto& s = open({namedTraveller("Old")});
    const auto file = exportFile();
    dialogs.choosePath(file);
    s.importTraveller();
    EXPECT_EQ(dialogs.asked.at(0).kind, "open");
    EXPECT_EQ(dialogs.asked.at(0).title, "Import Traveller");
    EXPECT_TRUE(s.importing());
    // The decode is still queued in tasks here, so the universe holds just "Old".
    EXPECT_EQ(saved.universe->travellers().size(), 1u) << "nothing is added before the file is decoded";

    settle();
    EXPECT_FALSE(s.importing());
    ASSERT_EQ(saved.universe->travellers().size(), 2u);
    // A copy, not a reference: the second import below changes the universe's list, which could
    // leave a reference dangling.
    const Traveller added = saved.universe->travellers().back();
    EXPECT_EQ(added.name, "Jamison");
    EXPECT_NE(added.pictureName, "theirs.png");
    EXPECT_EQ(TempFolder::read(*portraits().url(added.pictureName)), "PNGDATA");
    EXPECT_EQ(s.selection(), TravellerSelection::existing(added.id));
    EXPECT_EQ(saved.writes, 1) << "saved at once";

    // The same file again must give a second, independent record. With a shared id or picture
    // name, deleting one of the two would take the other's record or portrait with it.
    dialogs.choosePath(file);
    s.importTraveller();
    settle();
    ASSERT_EQ(saved.universe->travellers().size(), 3u);
    const Traveller second = saved.universe->travellers().back();
    EXPECT_NE(second.id, added.id);
    EXPECT_NE(second.pictureName, added.pictureName);
    EXPECT_EQ(portraitFiles().size(), 2u);
    EXPECT_EQ(stored(second.id, true).pictureName, second.pictureName) << "in the file too";
}

TEST_F(ImportFixture, AnImportSavesAtOnceAndCancelsAWaitingDebouncedSave) {
    Traveller a = namedTraveller("A");
    auto& s = open({a});
    ASSERT_TRUE(s.binding(a.id).setCurrentValue(Characteristic::end, 3));
    // 200 ms is less than the debounce, so the step is in the universe but not yet in the file
    // when the import begins.
    saved.scheduler.advance(200ms);
    EXPECT_EQ(saved.writes, 0);
    dialogs.choosePath(exportFile());
    s.importTraveller();
    settle();
    EXPECT_EQ(saved.writes, 1);
    EXPECT_EQ(stored(a.id, true).currentEND, 3) << "the step went with the import's save";
    // A second is well past the debounce, so a save still waiting would show up as a second write.
    saved.scheduler.advance(1s);
    EXPECT_EQ(saved.writes, 1) << "no debounced save left behind";
}

TEST_F(ImportFixture, ARefusedOrUnreadableFileIsToldAndChangesNothing) {
    auto& s = open({namedTraveller("Old")});
    TempFolder::write(documents / "chosen" / "universe.json", R"({"id": "x", "data": []})");
    TempFolder::write(documents / "chosen" / "newer.json", R"({"formatVersion": 2, "traveller": {}})");
    struct Case {
        const char* file;
        std::string message;
    };
    // The first file is valid JSON without the shape of an export, the second has a format version
    // above the supported one, and the third doesn't exist. That last message holds the full path,
    // so it is put together from the temporary folder at run time, and it ends in the system's own
    // error text.
    const Case cases[] = {
        {"universe.json", "This file isn't a Traveller export."},
        {"newer.json", "This Traveller file was made by a newer version of the app. Update the app to import it."},
        {"missing.json", "Could not read \"" + (documents / "chosen" / "missing.json").string() +
                             "\": No such file or directory."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.asked.clear();
        dialogs.choosePath(documents / "chosen" / c.file);
        s.importTraveller();
        settle();
        // The open panel is entry 0 and the alert entry 1. ASSERT stops the test here if no alert
        // came, before asked[1] is read.
        ASSERT_EQ(dialogs.asked.size(), 2u);
        EXPECT_EQ(dialogs.asked[1].kind, "alert");
        EXPECT_EQ(dialogs.asked[1].title, "Couldn't Import Traveller");
        EXPECT_EQ(dialogs.asked[1].message, c.message);
        EXPECT_EQ(dialogs.asked[1].alertKind, AlertKind::critical);
    }
    EXPECT_EQ(saved.universe->travellers().size(), 1u);
    EXPECT_EQ(saved.writes, 0);
    EXPECT_TRUE(portraitFiles().empty());

    dialogs.asked.clear();
    dialogs.choosePath(std::nullopt);  // a cancelled panel
    s.importTraveller();
    settle();
    // The panel is the one dialog asked: cancelling isn't an error and brings no alert.
    EXPECT_EQ(dialogs.asked.size(), 1u);
    EXPECT_FALSE(s.importing());
}

TEST_F(ImportFixture, AnImportForAUniverseNoLongerOpenIsDropped) {
    auto& s = open();
    const auto file = exportFile();

    // Closed while the file is decoded: nothing is delivered, no portrait written.
    dialogs.choosePath(file);
    s.importTraveller();
    // The importer asks stillOpen, which reads this flag at the time of the call, so setting it
    // now affects the import already under way.
    universeOpen = false;
    settle();
    EXPECT_TRUE(saved.universe->travellers().empty());
    EXPECT_TRUE(portraitFiles().empty());

    // Closed while its portrait is written: the portrait goes again.
    universeOpen = true;
    dialogs.choosePath(file);
    s.importTraveller();
    ASSERT_TRUE(tasks.runNext());  // the decode
    saved.scheduler.runPosted();   // its result: the portrait's write is asked for
    universeOpen = false;
    // This runs the portrait's write and what follows it. With the universe closed, the file must
    // not outlive the import, since no record would refer to it.
    settle();
    EXPECT_TRUE(saved.universe->travellers().empty());
    EXPECT_TRUE(portraitFiles().empty());
    EXPECT_EQ(saved.writes, 0);
}

TEST_F(ImportFixture, AScreenThatGoesMidImportLeavesNoPortraitBehind) {
    // The two passes drop the session on either side of the portrait's write: before it the write
    // must leave nothing, after it the file already on disk must be removed.
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "its portrait written, not yet told" : "its portrait waiting to be written");
        open();
        dialogs.choosePath(exportFile());
        session->importTraveller();
        ASSERT_TRUE(tasks.runNext());  // the decode
        saved.scheduler.runPosted();
        if (written) {
            ASSERT_TRUE(tasks.runNext());  // the writer's turn
            EXPECT_EQ(portraitFiles().size(), 1u);
        }
        // Destroys the session with its import unfinished; tasks, scheduler and writer live on in
        // the fixture and may still hold work for it.
        session.reset();
        settle();
        // Waits for the writer to run out of work, so the folder is looked at in its final state.
        writer->waitUntilIdle();
        EXPECT_TRUE(portraitFiles().empty());
        EXPECT_TRUE(saved.universe->travellers().empty());
    }
}

TEST_F(ImportFixture, WithoutAWriterThePortraitIsWrittenAtOnce) {
    // Must come before open(), which copies the writer into the importer's services; a reset
    // afterwards would leave that copy in use.
    writer.reset();
    auto& s = open();
    dialogs.choosePath(exportFile("bytes"));
    s.importTraveller();
    settle();
    ASSERT_EQ(saved.universe->travellers().size(), 1u);
    EXPECT_EQ(TempFolder::read(*portraits().url(saved.universe->travellers()[0].pictureName)), "bytes");
}

}  // namespace
}  // namespace orv
