// Importing a ship export folder: what is read, what is refused, and what completing an import
// writes. Export folders come from anywhere: a crafted one reads nothing outside itself and
// writes nothing it should not.

#include "core/ships/SavedShipDesignsStore.h"

#include "ShipLibraryFixture.h"

#include "core/util/FileIO.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::shipNamed;
using testing::TempFolder;
using Store = SavedShipDesignsStore;

// Builds export folders on disk, sound and damaged, and follows them through the two steps of an
// import. readImportFolder() reads a folder into a pending import, with the design, the image
// bytes and the names left out, and writes nothing to the library. completeImport() then stores
// the images and the record, and reports through its callback and the store's lastError(). Between
// the two steps a caller can look up the id with header() to learn whether a ship would be
// replaced. A private file beside the exports shows whether a link or path led outside.
class ShipImportTest : public ::testing::Test, public testing::ShipLibraryFixture {
protected:
    // An export of `record` with the given image files.
    fs::path exportFolder(const SavedShipDesign& record, const std::vector<std::pair<std::string, std::string>>& images,
                          const std::string& name = "export") {
        // A test that makes several exports needs a different name for each: create_directories
        // accepts an existing folder, so images of an earlier export would stay in it.
        const fs::path folder = temp() / name;
        fs::create_directories(folder / "images");
        TempFolder::write(folder / "design.json", encodeSavedShipDesign(record).value());
        for (const auto& [file, bytes] : images)
            TempFolder::write(folder / "images" / file, bytes);
        // A file the record does not mention; its presence must not disturb the reading.
        TempFolder::write(folder / "Scout Datasheet.pdf", "%PDF-1.4");
        return folder;
    }
    // Lies next to the export folders, so "../../private/secret.txt" taken from an images folder
    // really leads here: up from images, up from the export, then into private.
    fs::path secret() const { return temp() / "private" / "secret.txt"; }
    void SetUp() override { TempFolder::write(secret(), "the user's private file"); }
};

TEST_F(ShipImportTest, ReadsTheRecordAndTheListedImagesAndIgnoresEverythingElse) {
    auto store = makeStore();
    const SavedShipDesign scout = shipNamed("Scout", {"deck.png", "absent.png", "deck.png"});
    const fs::path folder = exportFolder(scout, {{"deck.png", "deck bytes"}, {"unlisted.png", "other"}});
    // Ten thousand unlisted files: the names to read come from the record, so these must neither
    // appear in the result nor make the import fail.
    for (int i = 0; i < 10'000; ++i)
        std::ofstream(folder / "images" / ("stray-" + std::to_string(i))).put('x');
    const auto pending = store->readImportFolder(folder);
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->design, scout) << "id, dates and all as in the file";
    // The map is keyed by name, so deck.png, listed twice, is held once.
    EXPECT_EQ(pending->imageData, (std::map<std::string, std::string>{{"deck.png", "deck bytes"}}));
    EXPECT_TRUE(pending->leftOut.empty()) << "a missing image is left out silently";
    EXPECT_FALSE(store->lastError());
}

// Each folder is refused with its sentence, or its bad image left out and named; nothing is
// written, and nothing outside the folder is read.
TEST_F(ShipImportTest, HostileFoldersAreRefusedOrLoseTheirBadImages) {
    const std::string corrupt(kCorruptShipExportText);
    const std::string noExport(kNoShipExportText);
    using Edit = std::function<void(const fs::path& folder)>;
    const auto withImages = [](std::vector<std::string> names) {
        return shipNamed("Hostile", std::move(names));
    };
    struct Case {
        const char* name;
        SavedShipDesign record;
        Edit edit;
        std::string refusal;                  // empty: the import reads
        std::vector<std::string> leftOut{};  // the names left out, when it reads
    };
    // The cases fall into groups. A bad name in the list condemns the whole record, while a bad
    // file behind a good name costs only that image. A design.json that is absent, a link or a
    // FIFO counts as no export at all; one that is a real file but cut short, wrongly typed or too
    // large counts as corrupt. The NUL case passes the length 6 because the string would otherwise
    // end after "a".
    const Case cases[] = {
        {"an image name up and out", withImages({"../../private/secret.txt"}), {}, corrupt},
        {"an absolute image name", withImages({secret().string()}), {}, corrupt},
        {"an image name with a folder", withImages({"a/b"}), {}, corrupt},
        {"an empty image name", withImages({""}), {}, corrupt},
        {"an image named .", withImages({"."}), {}, corrupt},
        {"an image named ..", withImages({".."}), {}, corrupt},
        {"an image name holding a NUL", withImages({std::string("a\0.png", 6)}), {}, corrupt},
        {"an image name of a write under way", withImages({".a.png.0123456789abcdef.tmp"}), {}, corrupt},
        {"an image linking to a file outside",
         withImages({"link.png"}),
         [&](const fs::path& f) { fs::create_symlink(secret(), f / "images" / "link.png"); },
         "",
         {"link.png"}},
        {"the images folder a link to outside",
         withImages({"secret.txt"}),
         [&](const fs::path& f) {
             // The real folder has to go before a link can take its name. The listed name exists
             // behind the link, so an import that followed it would find a file to read.
             fs::remove_all(f / "images");
             fs::create_directory_symlink(secret().parent_path(), f / "images");
         },
         "",
         {"secret.txt"}},
        {"an images entry that is a folder",
         withImages({"folder.png"}),
         [](const fs::path& f) { fs::create_directories(f / "images" / "folder.png"); },
         "",
         {"folder.png"}},
        {"a sparse image of 300 MB",
         withImages({"huge.png"}),
         [](const fs::path& f) {
             std::ofstream(f / "images" / "huge.png").close();
             // Extending an empty file gives it the length without writing the bytes: 300u << 20
             // is 300 x 1,048,576 = 314,572,800.
             fs::resize_file(f / "images" / "huge.png", 300u << 20);
         },
         "",
         {"huge.png"}},
        {"design.json a link to an endless device",
         withImages({}),
         [](const fs::path& f) {
             fs::remove(f / "design.json");
             // Reading this device never reaches an end, so the refusal has to come from what the
             // entry is and not from its contents.
             fs::create_symlink("/dev/zero", f / "design.json");
         },
         noExport},
        {"design.json a link to a ship outside",
         withImages({}),
         [&](const fs::path& f) {
             // The link leads to a complete, valid record, so only the fact that it is a link can
             // be the reason for refusing it.
             fs::rename(f / "design.json", secret().parent_path() / "design.json");
             fs::create_symlink(secret().parent_path() / "design.json", f / "design.json");
         },
         noExport},
        {"design.json a FIFO",
         withImages({}),
         [](const fs::path& f) {
             fs::remove(f / "design.json");
             // An ordinary open for reading waits on a FIFO until a writer appears, so an import
             // that opened it that way would hang here. The assertion returns from this lambda
             // only; the loop goes on.
             ASSERT_EQ(::mkfifo((f / "design.json").c_str(), 0600), 0);
         },
         noExport},
        {"no design.json", withImages({}), [](const fs::path& f) { fs::remove(f / "design.json"); }, noExport},
        {"a truncated design.json",
         withImages({}),
         [](const fs::path& f) {
             const std::string text = TempFolder::read(f / "design.json");
             // The text breaks off 40 bytes early, so it starts like a record but is no longer
             // complete JSON.
             TempFolder::write(f / "design.json", text.substr(0, text.size() - 40));
         },
         corrupt},
        {"a wrongly typed design.json",
         withImages({}),
         [](const fs::path& f) {
             std::string text = TempFolder::read(f / "design.json");
             // The searched text is exactly 20 characters long and must be present, as replace
             // throws when find returns npos. The result is still well-formed JSON, with a string
             // where the list belongs.
             text.replace(text.find("\"imageFilenames\": []"), 20, "\"imageFilenames\": \"x\"");
             TempFolder::write(f / "design.json", text);
         },
         corrupt},
        {"a design.json over 64 MB",
         withImages({}),
         [](const fs::path& f) { fs::resize_file(f / "design.json", (64u << 20) + 1); },
         corrupt},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new store for each case, so that an error left by one cannot pass for the result of
        // the next.
        auto store = makeStore();
        const fs::path folder = exportFolder(c.record, {}, "export-" + std::to_string(n++));
        // The cases with {} hold an empty std::function, and calling that would throw.
        if (c.edit)
            c.edit(folder);
        // Taken anew each time, because the cases that read are also completed and leave their
        // ship in the shared library folder.
        const auto before = namesIn(base());
        auto pending = store->readImportFolder(folder);
        EXPECT_EQ(namesIn(base()), before) << "reading writes nothing";
        if (!c.refusal.empty()) {
            EXPECT_FALSE(pending);
            EXPECT_EQ(store->lastError(), c.refusal);
            continue;
        }
        ASSERT_TRUE(pending);
        EXPECT_TRUE(pending->imageData.empty()) << "nothing from outside the folder";
        ASSERT_EQ(pending->leftOut.size(), c.leftOut.size());
        // Each entry is the name followed by a reason in brackets; only the name and the opening
        // bracket are fixed here.
        for (std::size_t i = 0; i < c.leftOut.size(); ++i)
            EXPECT_TRUE(pending->leftOut[i].starts_with(c.leftOut[i] + " (")) << pending->leftOut[i];

        // Completing it names what was left out, and writes no file for it.
        store->completeImport(*pending);
        ASSERT_TRUE(store->lastError());
        EXPECT_NE(store->lastError()->find(c.leftOut[0]), std::string::npos) << *store->lastError();
        EXPECT_EQ(namesIn(base() / c.record.id.toString() / "images"), std::vector<std::string>{});
        EXPECT_EQ(TempFolder::read(secret()), "the user's private file");
    }
}

TEST_F(ShipImportTest, CompletingWritesImagesThenTheRecordAndReplacesNothingItDoesNotList) {
    auto store = makeStore();
    SavedShipDesign listed = shipNamed("Old Name", {"old.png", "shared.png"});
    listed = store->save(listed);
    const fs::path images = base() / listed.id.toString() / "images";
    TempFolder::write(images / "old.png", "old");
    TempFolder::write(images / "shared.png", "old shared");

    // Keeps the id of the ship in the library, so completing the import replaces that ship. Name,
    // dates and image list differ, to show which side each value comes from.
    SavedShipDesign imported = listed;
    imported.shipName = "New Name";
    imported.imageFilenames = {"shared.png", "new.png"};
    imported.createdDate = now() - 1000h;
    imported.modifiedDate = now() - 10h;
    const auto pending =
        store->readImportFolder(exportFolder(imported, {{"shared.png", "new shared"}, {"new.png", "new"}}));
    ASSERT_TRUE(pending);
    ASSERT_NE(store->header(pending->design.id), nullptr) << "matched by id: the screen asks first";
    EXPECT_EQ(store->header(pending->design.id)->shipName, "Old Name");

    // Moves the clock on, so that the time of the import differs from the time of the first save.
    advance(1s);
    std::optional<Status> landed;
    const SavedShipDesign written = store->completeImport(*pending, [&](const Status& s) { landed = s; });
    // landed starts empty, so this checks both that the callback ran and that it reported success.
    ASSERT_TRUE(landed && landed->ok());
    EXPECT_FALSE(store->lastError());
    // The created date is the export's, 1000 hours back; the modified date is the moment of the
    // import and not the 10 hours back that the file gave.
    EXPECT_EQ(written.createdDate, imported.createdDate);
    EXPECT_EQ(written.modifiedDate, now());
    EXPECT_EQ(store->openDesign(listed.id), written);
    EXPECT_EQ(namesIn(images), (std::vector<std::string>{"new.png", "old.png", "shared.png"}));
    EXPECT_EQ(TempFolder::read(images / "shared.png"), "new shared");
    EXPECT_EQ(TempFolder::read(images / "old.png"), "old") << "unlisted, not removed";
    ASSERT_EQ(store->headers().size(), 1u);
    EXPECT_EQ(store->headers()[0].shipName, "New Name");

    // Another id with the same name is another ship.
    SavedShipDesign twin = imported;
    // Only the id differs from the ship just imported. Its listed images have no files this time,
    // which does not stop the import.
    twin.id = Uuid::random();
    const auto second = store->readImportFolder(exportFolder(twin, {}, "twin"));
    ASSERT_TRUE(second);
    EXPECT_EQ(store->header(second->design.id), nullptr);
    store->completeImport(*second);
    EXPECT_EQ(store->headers().size(), 2u);
}

TEST_F(ShipImportTest, AnImportWhoseRecordCannotBeWrittenLeavesNoFolderAndSaysWhy) {
    auto store = makeStore();
    const SavedShipDesign ship = shipNamed("Scout", {"deck.png"});
    const auto pending = store->readImportFolder(exportFolder(ship, {{"deck.png", std::string(50, 'x')}}));
    ASSERT_TRUE(pending);
    std::optional<Status> landed;
    {
        // The block ends the limit before the checks, so it applies to completeImport() alone.
        testing::FileSizeLimit full(200);  // the image fits, the record does not
        store->completeImport(*pending, [&](const Status& s) { landed = s; });
    }
    // The callback runs on failure too, so a caller waiting for it gets an answer either way.
    ASSERT_TRUE(landed);
    EXPECT_FALSE(landed->ok());
    ASSERT_TRUE(store->lastError());
    EXPECT_TRUE(store->lastError()->starts_with(Store::kSaveFailedPrefix)) << *store->lastError();
    // The images are written before the record, so an empty library means that the folder begun
    // for them was taken away again.
    EXPECT_EQ(namesIn(base()), std::vector<std::string>{});
    EXPECT_TRUE(store->headers().empty());
}

TEST_F(ShipImportTest, ImagesThatCannotBeWrittenAreNamedWhileTheShipIsImported) {
    auto store = makeStore();
    const SavedShipDesign ship = shipNamed("Scout", {"big.png", "small.png"});
    const auto pending = store->readImportFolder(
        exportFolder(ship, {{"big.png", std::string(100'000, 'x')}, {"small.png", "s"}}));
    ASSERT_TRUE(pending);
    {
        // Lies between the two images: 100,000 bytes do not fit, while the single byte and the
        // record do.
        testing::FileSizeLimit full(50'000);
        store->completeImport(*pending);
    }
    ASSERT_TRUE(store->lastError());
    EXPECT_EQ(store->lastError()->rfind("\"Scout\" was imported without one of its images: big.png (", 0), 0u)
        << *store->lastError();
    // The record keeps both names, big.png included, though only small.png reached the disk.
    EXPECT_EQ(store->openDesign(ship.id)->imageFilenames, ship.imageFilenames);
    EXPECT_EQ(namesIn(base() / ship.id.toString() / "images"), std::vector<std::string>{"small.png"});
}

}  // namespace
}  // namespace orv
