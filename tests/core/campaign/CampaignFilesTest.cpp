/*
 * Starts the campaign store on prepared folders and checks what it shows, reports, logs and leaves
 * on disk. The constructor reads the files, an insert or an explicit save writes them, and the
 * tests then look at the folder, decode the list or start a second store on it to see what
 * survived. A table of damaged folders drives the first and longest test. A clock passed to the
 * store fixes the names of files set aside, so they can be written down beforehand.
 */
#include "core/campaign/CampaignFiles.h"

#include "core/campaign/Gamemastering.h"
#include "core/campaign/StoreTestData.h"
#include "core/util/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::codes;
using testing::fileText;
using testing::listed;
using testing::made;
using testing::TempFolder;

// 3 February 2025, 09:00 UTC, which is the 20250203T090000Z at the end of kAside. Change the two
// together, or the tests look for a file under the wrong name.
const auto kNow = std::chrono::sys_days{std::chrono::year{2025} / 2 / 3} + std::chrono::hours{9};
const std::string kAside = "OV_campaigns.json.unreadable-20250203T090000Z";
// A well-formed object that fails to read as a campaign because its date is absent. It makes one
// element of a list unreadable while the list itself still parses.
const std::string kNoDate = R"({"id": "4D7C3B7E-4E3A-4B0B-9C52-6B2F4F3B8A11", "name": "B", "code": "B"})";
const std::string kSameId = "5D7C3B7E-4E3A-4B0B-9C52-6B2F4F3B8A11";

// Both values are pasted in without escaping, so they must hold no quotes or backslashes.
std::string withId(const std::string& id, const std::string& code) {
    return R"({"id": ")" + id + R"(", "name": "N", "code": ")" + code + R"(", "date": )" + testing::kDateJson + "}";
}

// Where the bytes of the list as it was are after the start and after a save.
enum class Kept { rewritten, inPlace, setAside };

// A folder as the store finds it, and what must hold after the start, after one insert and after a
// second start.
struct Hostile {
    const char* name;
    std::string list;                            // the list file's bytes; empty: none written
    std::function<void(const fs::path&)> setup;  // more of the folder
    // The codes in list order after the start. Unless the case is refused, the second start must
    // show the same codes followed by NEW.
    std::vector<std::string> shown;
    std::string message;  // the start of what the message bar says, or "" for nothing
    std::string logged;   // a line of the log, in part
    // For `rewritten` the old bytes are not looked for; for the other two they must be found
    // unchanged after the insert.
    Kept kept;
    bool refused;  // nothing is written in this run
    // A file that must hold these bytes after the save (relative to the folder), if any.
    std::pair<std::string, std::string> alsoKept = {};
};

TEST(CampaignFiles, HostileFilesAreToldAndTheirBytesKept) {
    // GIVEN is the campaign handed to the constructor, and it shows when the list as a whole can't
    // be read. A list that parses but holds bad elements shows just the ones that read, even if
    // that leaves none, as with the copy's name taken. The two also differ in how the bytes are
    // kept: a wholly unreadable file is moved aside, while one with bad elements is copied, since
    // it stays in use.
    const Hostile cases[] = {
        {"not JSON", "[{\"code\": \"A\"", {}, {"GIVEN"}, "The campaigns file couldn't be read (The data isn't valid JSON",
         "Path to database is ", Kept::setAside, false},
        {"an object", R"({"campaigns": []})", {}, {"GIVEN"},
         "The campaigns file couldn't be read (The campaigns file holds an object where a list of campaigns belongs). "
         "It was set aside as \u201C" + kAside + "\u201D.",
         "Moved the unreadable campaigns file aside", Kept::setAside, false},
        {"a number element", "[5, " + listed("A") + "]", {}, {"A"},
         "1 campaign couldn't be read; it is kept in the campaigns file as it was, and a copy of the file was set "
         "aside as \u201C" + kAside + "\u201D.",
         "Path to database is ", Kept::setAside, false},
        {"one bad campaign of three", "[" + listed("A") + ", " + kNoDate + ", " + listed("C") + "]", {}, {"A", "C"},
         "1 campaign couldn't be read", "date", Kept::setAside, false},
        {"repeated ids and codes", "[" + withId(kSameId, "A") + ", " + withId(kSameId, "A") + ", " + withId(kSameId, "B") + "]",
         {}, {"A", "A", "B"}, "", "repeated the id " + kSameId, Kept::rewritten, false},
        {"a code file that is not UTF-8", "[" + listed("A") + "]",
         [](const fs::path& folder) { TempFolder::write(folder / "OV_selectedCampaignCode.txt", "A\xc3"); }, {"A"}, "",
         "is not UTF-8 text", Kept::rewritten, false},
        {"the set-aside name taken", "not json",
         [](const fs::path& folder) { TempFolder::write(folder / kAside / "earlier", "kept"); }, {"GIVEN"},
         "The campaigns file couldn't be read or set aside, so campaigns aren't saved until Orvandel starts again",
         "could not be set aside", Kept::inPlace, true},
        {"the copy's name taken", "[" + kNoDate + "]",
         [](const fs::path& folder) { TempFolder::write(folder / kAside, "an earlier copy"); }, {},
         "1 campaign couldn't be read and the campaigns file couldn't be copied aside, so campaigns aren't saved",
         "could not be copied aside", Kept::inPlace, true},
        {"a folder where the list belongs", "",
         [](const fs::path& folder) { TempFolder::write(folder / "OV_campaigns.json" / "inside", "x"); }, {"GIVEN"},
         "The campaigns file couldn't be read", "Path to database is ", Kept::rewritten, false,
         {kAside + "/inside", "x"}},
        {"a pipe where the code file belongs", "[" + listed("A") + "]",
         [](const fs::path& folder) { ::mkfifo((folder / "OV_selectedCampaignCode.txt").c_str(), 0600); }, {"A"}, "",
         "No selected campaign code file found on disk", Kept::rewritten, false},
        {"a roster in neither form", "[" + listed("A", R"(, "players": {"x": 1})") + "]", {}, {"A"},
         "The roster of campaign \u201CA\u201D is in no form this version reads; it is kept as it was until the roster "
         "changes.",
         "The roster of campaign A is in no form", Kept::rewritten, false},
    };
    const std::string earlierFixture =
        TempFolder::read(fs::path(ORV_TESTS_DIR) / "core/campaign/fixtures/unreadable-campaigns.json");
    // An empty text would mean that no list file is written, and the case would then test an
    // absent file.
    ASSERT_FALSE(earlierFixture.empty());
    std::vector<Hostile> all(std::begin(cases), std::end(cases));
    // The earlier store's own fixture, beside a file that store set aside once.
    all.push_back({"the earlier store's unreadable list", earlierFixture,
                   [](const fs::path& folder) {
                       // Its stamp differs from the one kNow gives, so the name does not stand in
                       // the way of the new set-aside file.
                       TempFolder::write(folder / "OV_campaigns.json.unreadable-20200101T000000Z", "[{");
                   },
                   {"GIVEN"}, "The campaigns file couldn't be read (The data isn't valid JSON", "Path to database is ",
                   Kept::setAside, false, {"OV_campaigns.json.unreadable-20200101T000000Z", "[{"}});
    for (const Hostile& c : all) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The case with a folder in the list's place depends on this: its setup makes a directory
        // at the same path, which a file written here would block.
        if (!c.list.empty())
            TempFolder::write(folder / "OV_campaigns.json", c.list);
        // Runs before the store starts. Cases without a setup hold an empty std::function, and
        // calling that would throw.
        if (c.setup)
            c.setup(folder.path());
        // Read before the store starts, so that the check after the insert can show an earlier
        // file at this name still has its own bytes.
        const std::optional<std::string> earlierAside = fileText(folder / kAside);
        CapturedLog log;
        // No store writer is passed, and the checks below count on the files being written by the
        // time insert returns.
        Gamemastering store(Uuid::random(), {made("GIVEN")}, AppPaths{{}, folder.path()}, log, {}, [] { return kNow; });
        EXPECT_EQ(codes(store), c.shown);
        EXPECT_TRUE(store.lastError().value_or("").starts_with(c.message)) << store.lastError().value_or("");
        // Needed beside the check above, because every text starts with "": a case that expects
        // silence would otherwise pass with any message.
        EXPECT_EQ(store.lastError().has_value(), !c.message.empty());
        EXPECT_TRUE(log.contains(c.logged)) << c.logged;

        // A change: written, unless the run may write nothing.
        ASSERT_TRUE(store.insert(made("NEW")));
        // The list file itself when the run may not write, else the name it was set aside under.
        const fs::path keptAt = c.kept == Kept::inPlace ? folder / "OV_campaigns.json" : folder / kAside;
        if (c.kept != Kept::rewritten) {
            EXPECT_EQ(fileText(keptAt), c.list);
        }
        if (earlierAside) {
            EXPECT_EQ(fileText(folder / kAside), earlierAside);  // never replaced
        }
        if (!c.alsoKept.first.empty()) {
            EXPECT_EQ(fileText(folder / c.alsoKept.first), c.alsoKept.second);
        }
        // The insert succeeded in memory although nothing may reach the disk. The message must
        // outlast the attempt, and the code file must not appear either, so the refusal covers
        // both files.
        if (c.refused) {
            EXPECT_TRUE(store.lastError().value_or("").starts_with(c.message));
            EXPECT_TRUE(log.contains("Not saving campaigns over the unreadable file at "));
            EXPECT_FALSE(fs::exists(folder / "OV_selectedCampaignCode.txt"));
            // NEW was not written, so a second start has nothing of it to show.
            continue;
        }
        // Given no campaigns of its own, this store can show only what the first one wrote. After
        // a list set aside whole, that is GIVEN and NEW.
        Gamemastering again(Uuid::random(), {}, AppPaths{{}, folder.path()}, log, {}, [] { return kNow; });
        std::vector<std::string> after = c.shown;
        after.push_back("NEW");
        EXPECT_EQ(codes(again), after);
        // What did not read is still there, where it was.
        EXPECT_EQ(again.unreadCampaigns().size(), store.unreadCampaigns().size());
        // Unread campaigns must come through the save equal, not just in the same number.
        EXPECT_EQ(again.unreadCampaigns(), store.unreadCampaigns());
    }
}

TEST(CampaignFiles, ACampaignThatDoesNotReadKeepsItsPlaceAndItsValue) {
    TempFolder folder;
    // The travel state is not one the reader knows, so the campaign is refused, but its id and
    // code can still be picked out of it.
    const std::string bad = R"({"id": "4D7C3B7E-4E3A-4B0B-9C52-6B2F4F3B8A11", "name": "B", "code": "B", "travelState": "warp",)"
                            R"( "date": )" + std::string(testing::kDateJson) + "}";
    TempFolder::write(folder / "OV_campaigns.json", "[" + listed("A") + ", " + bad + ", " + listed("C") + "]");
    CapturedLog log;
    {
        Gamemastering store(Uuid::random(), {}, AppPaths{{}, folder.path()}, log);
        ASSERT_EQ(store.unreadCampaigns().size(), 1u);
        const UnreadCampaign& unread = store.unreadCampaigns()[0];
        EXPECT_EQ(unread.position, 1u);
        EXPECT_EQ(unread.id, Uuid::parse("4D7C3B7E-4E3A-4B0B-9C52-6B2F4F3B8A11"));
        EXPECT_EQ(unread.code, "B");
        // The code of an unread campaign counts as taken, though the campaign is not among those
        // shown.
        EXPECT_TRUE(store.hasCode("B"));
        // Deleting the campaign before it keeps it after the one it followed.
        store.remove(store.campaigns()[0].id);
        // The list was A, B, C with B unread at 1. Without A it is B, C, so B moves to 0.
        EXPECT_EQ(store.unreadCampaigns()[0].position, 0u);
        ASSERT_TRUE(store.insert(made("D")));
    }
    // The file is decoded directly rather than through a second store, to see the place and value
    // that were actually written.
    auto read = decodeCampaignList(TempFolder::read(folder / "OV_campaigns.json"), testing::readingAt());
    ASSERT_TRUE(read) << read.error();
    ASSERT_EQ(read->unread.size(), 1u);
    EXPECT_EQ(read->unread[0].position, 0u);
    // `bad` is wrapped as a member and taken out again, so the expected text has been through the
    // JSON helper instead of being compared as typed above.
    EXPECT_EQ(read->unread[0].json, testing::memberJson("{\"x\": " + bad + "}", "x"));
    // C and D; A was removed and B is counted among the unread.
    EXPECT_EQ(read->campaigns.size(), 2u);
}

TEST(CampaignFiles, AListWithCampaignsThatDoNotReadIsCopiedAsideOnce) {
    TempFolder folder;
    const std::string list = "[" + kNoDate + ", " + listed("A") + "]";
    TempFolder::write(folder / "OV_campaigns.json", list);
    // An earlier version's set-aside of another list is left alone.
    TempFolder::write(folder / "OV_campaigns.json.unreadable-20200101T000000Z", "[{");
    CapturedLog log;
    // Two starts an hour apart with no save asked for between them. A second copy would carry the
    // stamp 20250203T100000Z; instead the second start has to recognise the first copy and name it
    // again.
    for (int hour : {9, 10}) {
        const auto now = std::chrono::sys_days{std::chrono::year{2025} / 2 / 3} + std::chrono::hours{hour};
        Gamemastering store(Uuid::random(), {}, AppPaths{{}, folder.path()}, log, {}, [&] { return now; });
        ASSERT_TRUE(store.setAsidePath());
        EXPECT_EQ(store.setAsidePath()->filename(), kAside);  // the first start's copy, named again
        EXPECT_NE(store.lastError()->find(kAside), std::string::npos);
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    // Naming the whole content of the folder also rules out a second copy under some other name.
    EXPECT_EQ(names, (std::vector<std::string>{"OV_campaigns.json", "OV_campaigns.json.unreadable-20200101T000000Z", kAside}));
    EXPECT_EQ(TempFolder::read(folder / "OV_campaigns.json.unreadable-20200101T000000Z"), "[{");
    EXPECT_EQ(TempFolder::read(folder / kAside), list);
}

TEST(CampaignFiles, AFileWhereTheFolderBelongsFailsEverySaveAndStaysAsItIs) {
    TempFolder root;
    // With a plain file at this path, no file can be made below it, so the save has to fail on any
    // account, even one with full rights.
    TempFolder::write(root / "data", "a file");
    CapturedLog log;
    Gamemastering store(Uuid::random(), {}, AppPaths{{}, root / "data"}, log);
    // The start does not treat this as an unreadable list: a list that can't exist there is logged
    // as not found.
    EXPECT_TRUE(log.contains("No campaigns file found on disk"));
    // The insert itself succeeds; the failed save is told through lastError and the log, not
    // through this result.
    ASSERT_TRUE(store.insert(made("A")));
    ASSERT_TRUE(store.lastError());
    EXPECT_TRUE(store.lastError()->starts_with("Couldn't save the campaigns (")) << *store.lastError();
    EXPECT_TRUE(log.contains("Failed to save campaigns at file://" + (root / "data").string() + "/OV_campaigns.json: "));
    EXPECT_EQ(TempFolder::read(root / "data"), "a file");
}

TEST(CampaignFiles, WhatTheEarlierStoreWroteReadsAndIsWrittenBackEqual) {
    TempFolder folder;
    const fs::path fixture = fs::path(ORV_TESTS_DIR) / "core/campaign/fixtures/written-by-earlier-store.json";
    const std::string original = TempFolder::read(fixture);
    ASSERT_FALSE(original.empty());
    TempFolder::write(folder / "OV_campaigns.json", original);
    // The second campaign of the list, so a store that merely fell back to the first would be
    // noticed.
    TempFolder::write(folder / "OV_selectedCampaignCode.txt", "OLD");
    CapturedLog log;
    std::vector<Campaign> first;
    {
        Gamemastering store(Uuid::random(), {}, AppPaths{{}, folder.path()}, log);
        EXPECT_EQ(codes(store), (std::vector<std::string>{"SPIN", "OLD", "ODD", "BARE"}));
        EXPECT_EQ(store.selectedCampaignCode(), "OLD");
        EXPECT_TRUE(store.unreadCampaigns().empty());
        first = store.campaigns().toVector();
        // The legacy roster has to be held in its old form, or the save below could not give the
        // same bytes back.
        ASSERT_TRUE(first[1].legacyPlayers);
        EXPECT_EQ(first[1].travelState, TravelState::hyperspace);
        // The length is spelled out because the first byte is zero and would end a plain C string
        // at once: 3 bytes, a space and 8 letters make 12.
        EXPECT_EQ(first[0].notes[2].fileLink->bookmark, std::string("\x00\x01\xff orvandel", 12));
        // Saved with no edit in between, so any difference in the file comes from reading and
        // writing alone.
        ASSERT_TRUE(store.saveCampaigns());
    }
    // The file is written exactly as the earlier store wrote it.
    EXPECT_EQ(TempFolder::read(folder / "OV_campaigns.json"), original);
    Gamemastering again(Uuid::random(), {}, AppPaths{{}, folder.path()}, log);
    // Compares whole campaigns from the second start with those of the first, beyond the few
    // fields picked out above.
    EXPECT_EQ(again.campaigns(), first);
    EXPECT_EQ(again.selectedCampaignCode(), "OLD");
}

TEST(CampaignFiles, AFileURLEscapesWhatAPathMayNotHold) {
    // Slashes stay as they are, while the space becomes %20.
    EXPECT_EQ(fileURLText("/home/ann/Campaigns 2/OV_campaigns.json"),
              "file:///home/ann/Campaigns%202/OV_campaigns.json");
    // Escaping goes by UTF-8 byte, so the accented letter gives two escapes, %C3%A9. Left bare, #
    // and ? would end the path of a URL and % would begin an escape.
    EXPECT_EQ(fileURLText("/d/\u00e9#?%"), "file:///d/%C3%A9%23%3F%25");
}

}  // namespace
}  // namespace orv
