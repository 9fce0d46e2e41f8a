/*
 * Exercises the campaign store against real files: the campaign list in one, the selected code in
 * another. Most tests start a store on a temporary folder, act on it, then compare its memory, the
 * change notifications and the files. Edits made inside an open edit scope are gathered, and told
 * and written when it closes; outside one, each effective action is told and written by itself.
 * Where a test must show that nothing was written, sentinel text replaces the files after setup
 * and before the action. The last test needs no store and checks the text form that pairs an id
 * with a campaign list.
 */
#include "core/campaign/Gamemastering.h"

#include "core/campaign/StoreTestData.h"
#include "core/util/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <vector>

namespace orv {
namespace {

using testing::Changes;
using testing::codes;
using testing::fileText;
using testing::listed;
using testing::made;
using testing::TempFolder;
using testing::Writes;

const Uuid kUniverse = *Uuid::parse("11111111-1111-4111-8111-111111111111");

// Members are destroyed in reverse order, so the store goes before the log and the folder it was
// given. Keep it declared last.
struct Store : ::testing::Test {
    TempFolder appData;
    CapturedLog log;
    std::unique_ptr<Gamemastering> store;

    // The store, reading what the folder holds; with `fresh`, an empty folder.
    void start(std::vector<Campaign> initial = {}, bool fresh = false) {
        if (fresh) {
            // The old store goes before its folder does, so nothing it might do at its end can
            // reach the emptied folder.
            store.reset();
            std::filesystem::remove_all(appData.path());
            std::filesystem::create_directories(appData.path());
        }
        store = std::make_unique<Gamemastering>(Uuid::random(), std::move(initial), AppPaths{{}, appData.path()}, log);
    }
    std::optional<std::string> listFile() { return fileText(appData / "OV_campaigns.json"); }
    std::optional<std::string> codeFile() { return fileText(appData / "OV_selectedCampaignCode.txt"); }
    // The codes in the list file, in order.
    std::vector<std::string> codesOnDisk() {
        // The list is decoded rather than compared as text, so these checks do not depend on
        // layout. A list that fails to decode gives no codes.
        auto read = decodeCampaignList(listFile().value_or(""), testing::readingAt());
        std::vector<std::string> out;
        if (read)
            for (const Campaign& c : read->campaigns)
                out.push_back(c.code);
        return out;
    }
    // Sentinels in place of both files, so that a write shows.
    void markFiles() {
        // The store would not write this text itself, so finding it later proves the file was left
        // alone. Call this after any setup that writes.
        TempFolder::write(appData / "OV_campaigns.json", "sentinel");
        TempFolder::write(appData / "OV_selectedCampaignCode.txt", "sentinel");
    }
};

TEST_F(Store, AFirstStartFindsNeitherFileAndWritesNothingUntilTheFirstChange) {
    const auto folder = appData / "nested/app";  // created by the first save
    store = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{}, AppPaths{{}, folder}, log);
    EXPECT_TRUE(store->loaded());
    EXPECT_FALSE(store->isInitializing());
    EXPECT_TRUE(store->campaigns().empty());
    EXPECT_EQ(store->selectedCampaignCode(), std::nullopt);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"No campaigns file found on disk",
                                                     "No selected campaign code file found on disk"}));
    EXPECT_FALSE(std::filesystem::exists(folder));

    {
        // The inner block matters: the files are looked at only after the scope has closed and the
        // save has run.
        auto scope = store->beginEdit();
        ASSERT_TRUE(store->insert(made("A")));
        store->setSelectedCampaignCode("A");
    }
    EXPECT_NE(fileText(folder / "OV_campaigns.json").value_or("").find("\"code\": \"A\""), std::string::npos);
    EXPECT_EQ(fileText(folder / "OV_selectedCampaignCode.txt"), "A");
}

TEST_F(Store, TheCodeFileSelectsOnlyACodeSomeCampaignHasExactly) {
    // All rows share one list with the codes A, B, A and an unreadable entry U; only the code file
    // differs.
    struct Case {
        const char* name;
        std::string code;
        std::optional<std::string> selected;
        const char* warning;  // the line printed, if any
    } cases[] = {
        {"the code", "B", "B", nullptr},
        {"repeated code: the first has it", "A", "A", nullptr},
        {"a line end after it", "B\n", std::nullopt, "Warning: Selected campaign code 'B\n' not found in campaigns array, ignoring"},
        {"no campaign has it", "Z", std::nullopt, "Warning: Selected campaign code 'Z' not found in campaigns array, ignoring"},
        {"not UTF-8", "B\xff", std::nullopt, nullptr},
        {"only a campaign that did not read has it", "U", "U", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Name and date are absent, so this entry cannot become a campaign, yet its code must
        // still count as known.
        const std::string unread = R"({"id": ")" + Uuid::random().toString() + R"(", "code": "U"})";
        TempFolder::write(folder / "OV_campaigns.json",
                          "[" + listed("A", R"(, "description": "first")") + ", " + listed("B") + ", " + listed("A") +
                              ", " + unread + "]");
        TempFolder::write(folder / "OV_selectedCampaignCode.txt", c.code);
        CapturedLog lines;
        Gamemastering state(Uuid::random(), {}, AppPaths{{}, folder.path()}, lines);
        EXPECT_EQ(codes(state), (std::vector<std::string>{"A", "B", "A"}));
        EXPECT_EQ(state.selectedCampaignCode(), c.selected);
        // Checks both ways: rows without an expected line must not print this warning at all,
        // which includes the code that is not UTF-8.
        EXPECT_EQ(lines.contains("Warning: Selected campaign code"), c.warning != nullptr);
        if (c.warning) {
            EXPECT_TRUE(lines.contains(c.warning));
        }
        // Two campaigns have the code A, and only the first has this description, so it tells
        // which one was picked.
        if (c.code == "A") {
            EXPECT_EQ(state.selectedCampaign()->description, "first");
        }
        if (c.code == "U") {
            EXPECT_EQ(state.selectedCampaign(), nullptr);  // kept, so the file is, but shown nowhere
        }
        // The stale code file stays until a save.
        EXPECT_EQ(TempFolder::read(folder / "OV_selectedCampaignCode.txt"), c.code);
    }
}

TEST_F(Store, SavingWithNothingSelectedRemovesTheCodeFileAndAgainPrintsNothing) {
    start({made("A")});
    TempFolder::write(appData / "OV_selectedCampaignCode.txt", "A");
    ASSERT_TRUE(store->saveCampaigns());
    EXPECT_EQ(codeFile(), std::nullopt);
    EXPECT_EQ(codesOnDisk(), std::vector<std::string>{"A"});
    // The first save has removed the code file. The second finds none, and that must count as
    // success without a new log line.
    const auto printed = log.lines().size();
    ASSERT_TRUE(store->saveCampaigns());
    EXPECT_EQ(codeFile(), std::nullopt);
    EXPECT_EQ(log.lines().size(), printed);
    EXPECT_FALSE(store->lastError());
}

// Removing the selected campaign moves the selection: with A, B, C and B selected, it goes to A.
// Removing the only campaign clears it, and removing an unselected one leaves it alone.
TEST_F(Store, TheFourDeletes) {
    struct Case {
        const char* name;
        std::vector<std::string> campaigns;
        std::optional<std::string> selected;
        int removed;  // index, or -1 for an id no campaign has
        std::vector<std::string> after;
        std::optional<std::string> selectedAfter;
        bool written;
    } cases[] = {
        {"the selected one", {"A", "B", "C"}, "B", 1, {"A", "C"}, "A", true},
        {"the last one", {"A"}, "A", 0, {}, std::nullopt, true},
        {"one not selected", {"A", "B", "C"}, "C", 0, {"B", "C"}, "C", true},
        {"one not in the list", {"A", "B"}, "A", -1, {"A", "B"}, "A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Campaign> campaigns;
        for (const std::string& code : c.campaigns)
            campaigns.push_back(made(code));
        start(campaigns, true);
        // Setting the selection writes the code file, so it comes before the sentinels and the
        // observers; otherwise this setup would be counted as part of the delete.
        store->setSelectedCampaignCode(c.selected);
        markFiles();
        Changes changes(*store);
        Writes writes(*store);
        // The ids can be read here because start was given a copy of the vector. A negative index
        // stands for a random id that no campaign has.
        const Uuid id = c.removed < 0 ? Uuid::random() : campaigns[static_cast<std::size_t>(c.removed)].id;
        EXPECT_EQ(store->remove(id), c.written);
        EXPECT_EQ(codes(*store), c.after);
        EXPECT_EQ(store->selectedCampaignCode(), c.selectedAfter);
        if (!c.written) {
            EXPECT_EQ(listFile(), "sentinel");
            EXPECT_EQ(codeFile(), "sentinel");
            EXPECT_TRUE(changes.seen.empty());
            continue;
        }
        // One notification, one write of both files: the code file once.
        ASSERT_EQ(changes.seen.size(), 1u);
        EXPECT_EQ(changes.seen[0].campaigns.removed, std::vector<Uuid>{id});
        // The flag is set only when the code really differs: removing A while C is selected must
        // leave it false.
        EXPECT_EQ(changes.seen[0].selection, c.selected != c.selectedAfter);
        EXPECT_EQ(writes.seen.size(), 1u);
        EXPECT_EQ(codesOnDisk(), c.after);
        EXPECT_EQ(codeFile(), c.selectedAfter);
    }
}

TEST_F(Store, OneActionIsOneNotificationAndOneWrite) {
    start({made("A"), made("B")});
    const Uuid a = store->campaigns()[0].id;
    const Uuid b = store->campaigns()[1].id;
    Changes changes(*store);
    Writes writes(*store);
    Campaign c = made("C");
    // Kept before the campaign is moved into the store, as the later edit and the checks still
    // need its id.
    const Uuid cId = c.id;
    {
        auto scope = store->beginEdit();
        store->edit(a, [](Campaign& x) { x.commonCredits += 100; });
        store->edit(a, [](Campaign& x) { x.name = "Renamed"; });
        ASSERT_TRUE(store->insert(std::move(c)));
        store->edit(cId, [](Campaign& x) { x.description = "new"; });  // told as inserted
        store->remove(b);
        store->setSelectedCampaignCode("C");
        // Still inside the scope: the edits are already made, but neither observers nor files may
        // learn of them yet.
        EXPECT_TRUE(changes.seen.empty());
        EXPECT_TRUE(writes.seen.empty());
    }
    ASSERT_EQ(changes.seen.size(), 1u);
    const CampaignChange& change = changes.seen[0];
    EXPECT_EQ(change.campaigns.inserted, std::vector<Uuid>{cId});
    EXPECT_EQ(change.campaigns.removed, std::vector<Uuid>{b});
    EXPECT_EQ(change.campaigns.changed, std::vector<Uuid>{a});
    ASSERT_NE(change.editsOf(a), nullptr);
    // Two edits of one campaign merge into one set of fields. Its order is not that of the edits:
    // the credits changed first, yet the name is listed first.
    EXPECT_EQ(change.editsOf(a)->fields.fields(), (std::vector<CampaignField>{CampaignField::name, CampaignField::commonCredits}));
    EXPECT_TRUE(change.selection);
    EXPECT_TRUE(change.touches(a, CampaignField::name));
    EXPECT_FALSE(change.touches(a, CampaignField::notes));
    // An inserted campaign counts as touched in its notes too, though the edit after the insert
    // set only the description.
    EXPECT_TRUE(change.touches(cId, CampaignField::notes));
    EXPECT_EQ(writes.seen.size(), 1u);
    EXPECT_EQ(codesOnDisk(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(codeFile(), "C");
}

TEST_F(Store, WhatChangesNothingIsNeitherToldNorWritten) {
    start({made("A")});
    const Uuid a = store->campaigns()[0].id;
    store->setSelectedCampaignCode("A");
    // The selection above has already written the code file, so the sentinels go in after it.
    markFiles();
    Changes changes(*store);
    struct Case {
        const char* name;
        std::function<bool()> action;
    } cases[] = {
        {"an equal value", [&] { return store->edit(a, [](Campaign& x) { x.code = "A"; }); }},
        {"the same date under another id",
         [&] { return store->edit(a, [](Campaign& x) { x.date.id = Uuid::random(); }); }},
        {"an unknown id", [&] { return store->edit(Uuid::random(), [](Campaign& x) { x.name = "X"; }); }},
        {"the id itself", [&] { return store->edit(a, [](Campaign& x) { x.id = Uuid::random(); }); }},
        {"the selection again", [&] { store->setSelectedCampaignCode("A"); return false; }},
        {"edits that undo each other", [&] {
             // Adding 5 and taking 5 away leaves the campaign as it was when the scope opened, so
             // closing it must find nothing to tell or write.
             auto scope = store->beginEdit();
             store->edit(a, [](Campaign& x) { x.commonCredits += 5; });
             store->edit(a, [](Campaign& x) { x.commonCredits -= 5; });
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last two rows return false by themselves, so for them the proof lies in the checks
        // that follow.
        EXPECT_FALSE(c.action());
        EXPECT_TRUE(changes.seen.empty());
        EXPECT_EQ(listFile(), "sentinel");
        EXPECT_EQ(codeFile(), "sentinel");
    }
    // The attempt to give the campaign another id must leave the old one in place, not merely
    // report no change.
    EXPECT_EQ(store->campaigns()[0].id, a);
}

TEST_F(Store, AnEditTellsWhichNotesChanged) {
    Campaign a = made("A");
    for (int i = 0; i < 5; ++i) {
        CampaignNote note;
        note.number = i + 1;
        note.title = "Note " + std::to_string(i);
        a.notes.push_back(note);
    }
    start({a});
    const auto ids = [&] {
        std::vector<Uuid> out;
        for (const CampaignNote& n : store->campaigns()[0].notes)
            out.push_back(n.id);
        return out;
    };
    // Read once and used for all rows: each row starts again from a copy of the same campaign, so
    // the note ids stay the same.
    const std::vector<Uuid> note = ids();
    CampaignNote added;
    struct Case {
        const char* name;
        std::function<void(Campaign&)> edit;
        // As the rows show, the members are a flag for changed order, then the added, the changed
        // and the removed ids.
        RecordChanges expected;
    } cases[] = {
        {"one edited", [](Campaign& c) { c.notes.mutableAt(2).title = "Edited"; }, {false, {}, {note[2]}, {}}},
        {"one added", [&](Campaign& c) { c.notes.push_back(added); }, {false, {added.id}, {}, {}}},
        {"one removed", [](Campaign& c) { c.notes.erase(c.notes.begin() + 1); }, {false, {}, {}, {note[1]}}},
        {"two swapped", [](Campaign& c) {
             // Swapping the first and fourth notes alters no note, so only the order flag is
             // expected and the three id lists stay empty.
             auto all = c.notes.toVector();
             std::swap(all[0], all[3]);
             c.notes = CampaignNotes(all);
         }, {true, {}, {}, {}}},
        {"the whole log assigned, one of them changed", [](Campaign& c) {
             // Assigning a whole new log must still be told note by note: five notes are replaced,
             // but only the first differs, so only its id is reported.
             auto all = c.notes.toVector();
             all[0].content = "more";
             c.notes = CampaignNotes(all);
         }, {false, {}, {}, {}}},  // filled in below: the first note
    };
    // The index 4 means the last row. A row added before it has to move this index as well.
    cases[4].expected.changed = {note[0]};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({a}, true);
        Changes changes(*store);
        ASSERT_TRUE(store->edit(a.id, c.edit));
        ASSERT_EQ(changes.seen.size(), 1u);
        const CampaignEdits* edits = changes.seen[0].editsOf(a.id);
        ASSERT_NE(edits, nullptr);
        EXPECT_TRUE(edits->fields.contains(CampaignField::notes));
        EXPECT_EQ(edits->notes, c.expected);
    }
}

TEST_F(Store, InsertRefusesAnIdAlreadyInTheList) {
    // Belongs to an entry that cannot be read as a campaign. Its id is still taken, since the
    // entry is kept though not shown.
    const std::string unreadId = "7D7C3B7E-4E3A-4B0B-9C52-6B2F4F3B8A11";
    TempFolder::write(appData / "OV_campaigns.json",
                      "[" + listed("A") + R"(, {"id": ")" + unreadId + R"(", "code": "U"}])");
    start();
    Campaign copy = store->campaigns()[0];
    // With a new code, the copy can be refused only for its id.
    copy.code = "B";
    EXPECT_EQ(store->insert(copy).error(), Gamemastering::kTakenIdText);
    Campaign unread = made("V");
    unread.id = *Uuid::parse(unreadId);
    EXPECT_EQ(store->insert(unread).error(), Gamemastering::kTakenIdText);
    EXPECT_EQ(codes(*store), std::vector<std::string>{"A"});
    // A repeated code is the caller's to refuse; the codes of both kinds count.
    EXPECT_TRUE(store->hasCode("A"));
    // The code of the unreadable entry counts as well, while the comparison is exact, so a
    // lower-case letter is a different code.
    EXPECT_TRUE(store->hasCode("U"));
    EXPECT_FALSE(store->hasCode("a"));
}

TEST_F(Store, TheSelectionSetterWritesTheCodeFile) {
    start({made("A"), made("B")});
    markFiles();
    Writes writes(*store);
    store->setSelectedCampaignCode("B");
    EXPECT_EQ(codeFile(), "B");
    EXPECT_EQ(listFile(), "sentinel");  // the list is not written for a selection
    // Clearing the selection removes the code file rather than leaving it empty, and it counts as
    // the second write.
    store->setSelectedCampaignCode(std::nullopt);
    EXPECT_EQ(codeFile(), std::nullopt);
    EXPECT_EQ(writes.seen.size(), 2u);
}

TEST_F(Store, AnExplicitSaveWritesBothFilesThoughNothingChanged) {
    start({made("A")});
    store->setSelectedCampaignCode("A");
    markFiles();
    ASSERT_TRUE(store->saveCampaigns());
    EXPECT_EQ(codesOnDisk(), std::vector<std::string>{"A"});
    EXPECT_EQ(codeFile(), "A");
    // Marked again so that saving the code alone has to show its own write, not the one left by
    // the full save.
    TempFolder::write(appData / "OV_selectedCampaignCode.txt", "sentinel");
    ASSERT_TRUE(store->saveSelectedCampaignCode());
    EXPECT_EQ(codeFile(), "A");
}

TEST_F(Store, ANumberNoFileCanHoldIsZeroedNotAFailedSave) {
    Campaign c = made("A");
    // JSON has no form for NaN or infinity, so such a value would otherwise stop the whole list
    // from being written.
    c.hoursToLocation = std::numeric_limits<double>::quiet_NaN();
    start({c});
    EXPECT_EQ(store->campaigns()[0].hoursToLocation, 0);
    store->edit(c.id, [](Campaign& x) {
        x.hoursToLocation = std::numeric_limits<double>::infinity();
        // The infinity goes back to 0, the value already held, so the new name is the real change
        // that makes this edit save.
        x.name = "Renamed";
    });
    EXPECT_EQ(store->campaigns()[0].hoursToLocation, 0);
    EXPECT_FALSE(store->lastError()) << *store->lastError();
    EXPECT_EQ(codesOnDisk(), std::vector<std::string>{"A"});
}

TEST_F(Store, SelectedLocationIsTheHexOfTheSelectedCampaignInItsOwnUniverse) {
    const Uuid other = Uuid::random();
    // A and B carry the same hex, so their answers can differ only through the universe asked for.
    const std::string hex = ", \"hex\": " + testing::hexJson();
    TempFolder::write(appData / "OV_campaigns.json",
                      "[" + listed("A", R"(, "universeID": ")" + kUniverse.toString() + "\"" + hex) + ", " +
                          listed("B", R"(, "universeID": ")" + other.toString() + "\"" + hex) + ", " +
                          listed("C", R"(, "universeID": ")" + kUniverse.toString() + R"(", "hex": null)") + "]");
    start();
    EXPECT_FALSE(store->selectedLocation(kUniverse));  // nothing selected
    store->setSelectedCampaignCode("A");
    EXPECT_EQ(store->selectedLocation(kUniverse), (GalacticCoordinates{-1, 2, 5, 7}));
    store->setSelectedCampaignCode("B");  // set in another universe
    EXPECT_FALSE(store->selectedLocation(kUniverse));
    EXPECT_EQ(store->selectedLocation(other), (GalacticCoordinates{-1, 2, 5, 7}));
    // The universe matches this time, so the null hex alone must be enough to give no location.
    store->setSelectedCampaignCode("C");  // no hex
    EXPECT_FALSE(store->selectedLocation(kUniverse));
}

TEST(CampaignStoreObject, ReadsBackWhatItWritesAndNeedsBothKeys) {
    std::vector<Campaign> campaigns{made("A"), made("B")};
    // The fraction has to survive the round trip, as the campaigns are compared whole below.
    campaigns[0].created = RealTime{12.5};
    const Uuid id = Uuid::random();
    auto text = encodeCampaignStoreObject(id, SharedRecords<Campaign>(campaigns));
    ASSERT_TRUE(text) << text.error();
    EXPECT_TRUE(text->starts_with("{\n  \"id\": \"" + id.toString() + "\",\n  \"campaigns\": ["));
    auto read = decodeCampaignStoreObject(*text);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read->id, id);
    EXPECT_EQ(read->campaigns, campaigns);
    // The first text lacks the id, the second the campaigns, and the third has an empty campaign.
    // That one fails the whole read here, while the store's own list file sets an unreadable entry
    // aside and keeps the rest.
    for (const char* bad : {R"({"campaigns": []})", R"({"id": "00000000-0000-4000-8000-000000000000"})",
                             R"({"id": "00000000-0000-4000-8000-000000000000", "campaigns": [{}]})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(decodeCampaignStoreObject(bad));
    }
}

}  // namespace
}  // namespace orv
