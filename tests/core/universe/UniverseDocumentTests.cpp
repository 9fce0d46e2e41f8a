/*
 * Checks exporting a universe to a file the user picks and reading such a file back. The first
 * test compares the export with the file an ordinary save leaves in storage, then deletes the
 * stored file to show that the export stands on its own. The second feeds the reader things it
 * must refuse, each with an error text, and ends with a file lacking a schema version, which must
 * still load.
 */
#include "core/universe/UniverseDocument.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/FileIO.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;

TEST(UniverseDocument, WritesWhatSavingWritesAndReadsItBackWithItsId) {
    testing::TempFolder folder{"orv-universe"};
    ManualScheduler scheduler;
    auto storage = std::make_shared<UniverseStorage>(folder.path(), scheduler);
    auto u = VelmariUniverse::make();
    u->setName("Backed Up");
    u->setSectors({{1, 2, "Name", "Nm"}});
    u->setStorage(storage);
    // Saving first puts the reference file on disk that the export is compared with below.
    ASSERT_TRUE(u->save().ok());

    UniverseDocument document(u);
    const fs::path chosen = folder.path() / "Backed Up-backup.json";
    ASSERT_TRUE(document.writeUniverse(chosen).ok());
    // The whole contents are compared, so any difference in key order or spacing between the two
    // writers fails here.
    EXPECT_EQ(*readFile(chosen), *readFile(storage->universeFileURL(u->id())));

    // The universe's id need not exist among the universe files any more.
    fs::remove(storage->universeFileURL(u->id()));
    auto read = UniverseDocument::readUniverse(chosen);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->universe->id(), u->id());
    EXPECT_EQ(read->universe->sectors(), u->sectors());
}

TEST(UniverseDocument, RefusesWhatIsNotAUniverse) {
    testing::TempFolder folder{"orv-universe"};
    struct Case {
        const char* name;
        const char* contents;  // null: a folder instead of a file
        std::string expected;  // empty: any sentence
    };
    const std::vector<Case> cases = {
        {"a folder", nullptr, std::string(UniverseDocument::kNotARegularFileText)},
        {"an empty file", "", ""},
        {"a newer schema", R"({"schemaVersion":2})", UniverseLoadError::newerSchemaDescription()},
        {"not an object", "[1,2]", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = folder.path() / c.name;
        // Null and "" differ: the empty-file case has a non-null pointer and so writes a real file
        // of zero bytes.
        if (c.contents) {
            ASSERT_TRUE(writeFileAtomically(path, c.contents).ok());
        } else {
            fs::create_directories(path);
        }
        auto read = UniverseDocument::readUniverse(path);
        EXPECT_FALSE(read.ok());
        // An empty expected text means the wording is left open, but the reader must still give
        // some message.
        if (c.expected.empty()) {
            EXPECT_FALSE(read.error().empty());
        } else {
            EXPECT_EQ(read.error(), c.expected);
        }
    }
    auto old = UniverseDocument::readUniverse([&] {
        const fs::path path = folder.path() / "old.json";
        // EXPECT rather than ASSERT, because ASSERT returns without a value and would not compile
        // in a lambda that returns a path.
        EXPECT_TRUE(writeFileAtomically(path, R"({"name":"No schema"})").ok());
        return path;
    }());
    ASSERT_TRUE(old.ok());
    EXPECT_EQ(old->universe->name(), "No schema");
}

}  // namespace
}  // namespace orv
