/*
 * Takes a Traveller and its portrait through the export format and back: travellerExportFor
 * gathers a record, makeTravellerExportData turns it into JSON text, and importTravellerExport
 * makes a new Traveller from such text and copies the portrait into the portraits folder. Both
 * directions share one TravellerPortraits over a temporary folder, so the tests list its files to
 * see what an import left behind. Other tests write the JSON by hand to reach shapes such as a
 * missing version or wrong Base64, and expect refused input to leave that folder empty.
 */
#include "core/travellers/TravellerExport.h"
#include "core/travellers/TravellerPortraits.h"

#include "TravellerFixtures.h"
#include "support/TempFolder.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using orv::testing::richTraveller;
using orv::testing::TempFolder;

// root is declared before portraits because members are built in that order and portraits takes
// its path from root.
struct ExportFixture : ::testing::Test {
    TempFolder root;
    TravellerPortraits portraits{root / "Documents" / "TravellerPortraits"};

    std::vector<std::string> portraitFiles() const {
        std::vector<std::string> names;
        // With an error code, a missing folder gives an iterator already at its end, so a folder
        // that was never created counts as empty instead of throwing.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(portraits.folder(), ec))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // An export file around `traveller` (a JSON object) with the given further members.
    static std::string file(const std::string& members, const std::string& traveller = "{\"name\": \"Ana\"}") {
        // The comma depends on there being further members: file("") closes right after the
        // Traveller, where a fixed comma would make the JSON invalid.
        return "{\"formatVersion\": 1, \"traveller\": " + traveller + (members.empty() ? "" : ", " + members) + "}";
    }
};

TEST_F(ExportFixture, APortraitTravelsWithTheTravellerAndComesBackUnderANewName) {
    Traveller original = richTraveller();
    // The length is passed because the bytes hold a zero: without it the string would stop after 8
    // of the 11 bytes, and data lost behind a zero would go unnoticed.
    const std::string png("\x89PNG\r\n\x1a\n\0\x01\xff", 11);
    TempFolder::write(portraits.folder() / "OLD.png", png);
    original.pictureName = "OLD.png";

    const TravellerExport record = travellerExportFor(original, portraits);
    EXPECT_EQ(record.formatVersion, 1);
    EXPECT_EQ(record.traveller, original);
    EXPECT_EQ(record.portraitExtension, "png");
    EXPECT_EQ(record.portraitData, png);
    const Result<std::string> bytes = makeTravellerExportData(record);
    ASSERT_TRUE(bytes.ok()) << bytes.error();

    const auto imported = importTravellerExport(*bytes, portraits);
    ASSERT_TRUE(imported.ok());
    EXPECT_NE(imported->id, original.id);
    EXPECT_NE(imported->pictureName, "OLD.png");
    EXPECT_TRUE(imported->pictureName.ends_with(".png")) << imported->pictureName;
    EXPECT_EQ(TempFolder::read(*portraits.url(imported->pictureName)), png);
    // Only the id and picture name are taken from the import, so a difference in any other
    // compared field still fails.
    Traveller expected = original;
    expected.id = imported->id;
    expected.pictureName = imported->pictureName;
    EXPECT_EQ(*imported, expected);

    // The same file twice: two Travellers, two portrait files.
    const auto again = importTravellerExport(*bytes, portraits);
    ASSERT_TRUE(again.ok());
    EXPECT_NE(again->id, imported->id);
    EXPECT_NE(again->pictureName, imported->pictureName);
    // OLD.png, which importing leaves alone, plus one file for each of the two imports.
    EXPECT_EQ(portraitFiles().size(), 3u);
}

TEST_F(ExportFixture, AnExportWithoutAReadablePortraitCarriesNone) {
    // An empty name, a file that is not there, a climb out of the folder and an absolute path.
    // Joining an absolute path to a folder with std::filesystem's / yields the absolute path
    // itself, so the last name could reach a real file if it were merely joined.
    for (const char* picture : {"", "missing.png", "../escape.png", "/etc/passwd"}) {
        SCOPED_TRACE(picture);
        Traveller t = richTraveller();
        t.pictureName = picture;
        const TravellerExport record = travellerExportFor(t, portraits);
        EXPECT_FALSE(record.portraitData.has_value());
        EXPECT_FALSE(record.portraitExtension.has_value());
        const std::string text = *makeTravellerExportData(record);
        // Both portrait keys start with this word, so its absence shows they are left out
        // altogether and not written as null.
        EXPECT_EQ(text.find("portrait"), std::string::npos);
    }
}

TEST_F(ExportFixture, TheFileIsSortedAtEveryLevel) {
    TravellerExport record;
    record.traveller = richTraveller();
    record.portraitExtension = "png";
    record.portraitData = "ab";
    const std::string text = *makeTravellerExportData(record);
    const auto doc = JsonDocument::parse(text);
    ASSERT_TRUE(doc.ok());
    std::vector<std::string> top;
    for (const auto& [key, value] : doc->root().asObject())
        top.emplace_back(key);
    EXPECT_EQ(top, (std::vector<std::string>{"formatVersion", "portraitData", "portraitExtension", "traveller"}));
    // Every object inside, the Traveller and its list records, in byte order too.
    const std::function<void(const JsonValue&)> sorted = [&](const JsonValue& value) {
        if (value.isObject()) {
            // The empty start lets the first key pass, and the strict comparison would also fail
            // on two equal neighbours.
            std::string previous;
            for (const auto& [key, member] : value.asObject()) {
                EXPECT_LT(previous, std::string(key));
                previous = std::string(key);
                sorted(member);
            }
        } else if (value.isArray()) {
            for (const JsonValue element : value.asArray())
                sorted(element);
        }
    };
    sorted(doc->root());
    EXPECT_NE(text.find("\"portraitData\": \"YWI=\""), std::string::npos) << "Base64 of the bytes";
    EXPECT_NE(text.find("\n  \"formatVersion\": 1,"), std::string::npos) << "pretty-printed, indent 2";
}

TEST_F(ExportFixture, TheReaderRefusesWhatIsNotACurrentTravellerExport) {
    const std::string newer = "This Traveller file was made by a newer version of the app. Update the app to import it.";
    const std::string notOne = "This file isn't a Traveller export.";
    struct Case {
        const char* name;
        std::string bytes;
        std::string message;  // empty: read
    };
    // A whole version of 1 or less is read and 2 is refused as newer, but only once the Traveller
    // itself is readable: version 2 with {} gives the newer message, version 2 with 3 the general
    // one. Portrait members may be absent or null, yet a wrong type or inexact Base64 refuses the
    // whole file: "YWI" lacks its padding sign, and the \n in the raw string reaches the reader as
    // a JSON escape for a line break.
    const Case cases[] = {
        {"version 1", file(""), ""},
        {"version 0 is read", "{\"formatVersion\": 0, \"traveller\": {}}", ""},
        {"a negative version is read", "{\"formatVersion\": -4, \"traveller\": {}}", ""},
        {"version 2, otherwise valid", "{\"formatVersion\": 2, \"traveller\": {}}", newer},
        {"version 2 does not hide a broken Traveller", "{\"formatVersion\": 2, \"traveller\": 3}", notOne},
        {"version as text", "{\"formatVersion\": \"1\", \"traveller\": {}}", notOne},
        {"version missing", "{\"traveller\": {}}", notOne},
        {"version null", "{\"formatVersion\": null, \"traveller\": {}}", notOne},
        {"version not whole", "{\"formatVersion\": 1.5, \"traveller\": {}}", notOne},
        {"no traveller", "{\"formatVersion\": 1}", notOne},
        {"a universe file", R"({"id": "00000000-0000-4000-8000-000000000000", "name": "U", "data": [], "schemaVersion": 3})", notOne},
        {"a Traveller that fails its own rules", file("", R"({"skills": [{"name": "Admin"}]})"), notOne},
        {"not JSON", "formatVersion: 1", notOne},
        {"an array", "[1]", notOne},
        {"empty", "", notOne},
        {"portraitData padded wrongly", file(R"("portraitData": "YWI")"), notOne},
        {"portraitData with a line break", file(R"("portraitData": "YWJj\nZGVm")"), notOne},
        {"portraitData not text", file(R"("portraitData": 12)"), notOne},
        {"portraitExtension not text", file(R"("portraitExtension": 12, "portraitData": "YWI=")"), notOne},
        {"null portrait keys read as none", file(R"("portraitExtension": null, "portraitData": null)"), ""},
        {"an unknown key is ignored", file(R"("origin": "elsewhere")"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = readTravellerExport(c.bytes);
        if (c.message.empty()) {
            EXPECT_TRUE(read.ok());
        } else {
            ASSERT_FALSE(read.ok());
            EXPECT_EQ(travellerExportErrorMessage(read.error()), c.message);
            // The importer has to refuse the same bytes as the reader. Accepted cases are read but
            // not imported, so a portrait found after the loop could only come from a refused one.
            EXPECT_FALSE(importTravellerExport(c.bytes, portraits).ok());
        }
    }
    EXPECT_TRUE(portraitFiles().empty()) << "a refused file writes no portrait";
}

TEST_F(ExportFixture, ThePortraitsNameAndFileFollowWhatTheExportHolds) {
    struct Case {
        const char* name;
        std::string members;
        std::string extension;  // empty: no portrait
        std::string bytes;
    };
    // The data decides whether there is a portrait; the extension only shapes its name. "png" and
    // "jpg" are kept, while a missing, null or empty one, or one with a slash, dots, a hyphen or a
    // letter beyond ASCII, becomes "img" and the bytes are still stored.
    const Case cases[] = {
        {"no portrait data", "", "", ""},
        {"an extension alone is ignored", R"("portraitExtension": "png")", "", ""},
        {"png", R"("portraitExtension": "png", "portraitData": "YWI=")", "png", "ab"},
        {"no extension", R"("portraitData": "YWI=")", "img", "ab"},
        {"null extension", R"("portraitExtension": null, "portraitData": "YWI=")", "img", "ab"},
        {"empty extension", R"("portraitExtension": "", "portraitData": "YWI=")", "img", "ab"},
        {"a path in the extension", R"("portraitExtension": "a/b", "portraitData": "YWI=")", "img", "ab"},
        {"a climb in the extension", R"("portraitExtension": "..", "portraitData": "YWI=")", "img", "ab"},
        {"letters beyond ASCII", R"("portraitExtension": "j\u00e9g", "portraitData": "YWI=")", "img", "ab"},
        {"a hyphen", R"("portraitExtension": "x-y", "portraitData": "YWI=")", "img", "ab"},
        {"empty data is still a portrait", R"("portraitExtension": "jpg", "portraitData": "")", "jpg", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no folder, so the files listed afterwards are this import's alone,
        // and an import with a portrait has to create the folder itself.
        std::filesystem::remove_all(portraits.folder());
        const auto imported =
            importTravellerExport(file(c.members, R"({"name": "Ana", "pictureName": "../../old.png"})"), portraits);
        ASSERT_TRUE(imported.ok());
        EXPECT_EQ(imported->name, "Ana");
        if (c.extension.empty()) {
            EXPECT_EQ(imported->pictureName, "") << "the file's picture name is never used";
            EXPECT_TRUE(portraitFiles().empty());
            continue;
        }
        EXPECT_TRUE(imported->pictureName.ends_with("." + c.extension)) << imported->pictureName;
        // Equality with a one-name list shows that there is a single file, directly in the folder,
        // under the very name the Traveller holds.
        ASSERT_EQ(portraitFiles(), std::vector<std::string>{imported->pictureName}) << "inside the folder";
        EXPECT_EQ(TempFolder::read(*portraits.url(imported->pictureName)), c.bytes);
    }
}

TEST_F(ExportFixture, APortraitThatCannotBeWrittenLeavesTheTravellerWithout) {
    // A plain file at the folder's path makes it impossible to create a file inside. The import
    // still succeeds and gives up the portrait only, with an empty name so that the Traveller does
    // not point to a missing file.
    TempFolder::write(portraits.folder(), "a file where the folder should be");
    const auto imported = importTravellerExport(file(R"("portraitExtension": "png", "portraitData": "YWI=")"), portraits);
    ASSERT_TRUE(imported.ok());
    EXPECT_EQ(imported->pictureName, "");
}

}  // namespace
}  // namespace orv
