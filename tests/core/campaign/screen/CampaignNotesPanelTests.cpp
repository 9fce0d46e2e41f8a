/*
 * Drives the notes panel and the store-level note actions against small campaigns. The panel
 * filters and sorts a campaign's notes into indices, and holds a new note as pending outside the
 * campaign until it is committed. Which row is open and which is edited lives in SharedNoteIDs, so
 * a change made there can end a pending note. Ending a session and renumbering bypass the panel:
 * they edit the store by campaign id, and their results are read back both from memory and from
 * disk.
 */
#include "core/campaign/screen/CampaignNoteActions.h"
#include "core/campaign/screen/CampaignNotesPanel.h"

#include "../sheets/SheetWorld.h"
#include "core/campaign/sheets/NoteRowSession.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using testing::SheetWorld;

// The year is fixed and the hour defaults to 12, so the day alone decides date order between notes
// made here.
CampaignNote note(std::int64_t number, std::int64_t day, std::string title = {}, std::string content = {},
                  std::int64_t hour = 12) {
    CampaignNote n;
    n.number = number;
    n.date.year = 1105;
    n.date.day = day;
    n.date.hour = hour;
    n.title = std::move(title);
    n.content = std::move(content);
    return n;
}

Campaign withNotes(std::vector<CampaignNote> notes) {
    Campaign c;
    c.code = "LOG";
    for (CampaignNote& n : notes)
        c.notes.push_back(std::move(n));
    return c;
}

// The visible notes by title.
std::vector<std::string> titles(CampaignNotesPanel& panel, const Campaign& campaign) {
    std::vector<std::string> out;
    // visibleNotes returns positions in campaign.notes, so the titles must be read from the same
    // campaign that was passed in.
    for (const std::size_t i : panel.visibleNotes(campaign))
        out.push_back(campaign.notes[i].title);
    return out;
}

TEST(CampaignNotesPanel, SortsByNumberOrDateEitherWayKeepingTiesInLogOrder) {
    // a and b share a number; c and d share a date; e is the earliest.
    const Campaign campaign = withNotes({note(2, 10, "a"), note(2, 3, "b"), note(5, 7, "c"), note(4, 7, "d"),
                                         note(9, 1, "e")});
    struct Case {
        NoteSortOrder order;
        bool reversed;
        std::vector<std::string> shown;
    };
    // Reversing is not the shown list read backwards. By number, a and b (both 2) stay a, b in
    // either direction. By date, c and d share day 7 and their numbers decide: d (4) comes before
    // c (5) going up, and c before d going down.
    const Case cases[] = {
        {NoteSortOrder::byNumber, true, {"e", "c", "d", "a", "b"}},
        {NoteSortOrder::byNumber, false, {"a", "b", "d", "c", "e"}},
        {NoteSortOrder::byDate, false, {"e", "b", "d", "c", "a"}},
        {NoteSortOrder::byDate, true, {"a", "c", "d", "b", "e"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(k.order)) + (k.reversed ? " reversed" : ""));
        // toggleReversed flips whatever is set, so a panel carried over from the case before would
        // start in an unknown direction.
        SharedNoteIDs ids;
        CampaignNotesPanel panel(ids);
        EXPECT_TRUE(panel.reversed());  // the start: highest first
        panel.setSortOrder(k.order);
        if (!k.reversed)
            panel.toggleReversed();
        EXPECT_EQ(titles(panel, campaign), k.shown);
    }
    EXPECT_TRUE(noteDateOrder(campaign.notes[3], campaign.notes[2], false));
    EXPECT_TRUE(noteDateOrder(campaign.notes[2], campaign.notes[3], true));
    // A note does not come before itself even when reversed. Standard sorting needs such a strict
    // order, and a plain negation of the forward comparison would break it.
    EXPECT_FALSE(noteDateOrder(campaign.notes[2], campaign.notes[2], true));
}

TEST(CampaignNotesPanel, SearchFindsTitleOrContentInAnyCaseUntrimmed) {
    const Campaign campaign = withNotes({note(1, 1, "Arrival at Regina", "Docked."), note(2, 2, "Trade", "Sold the REGINA ale"),
                                         note(3, 3, "Jump", "Misjump!")});
    SharedNoteIDs ids;
    CampaignNotesPanel panel(ids);
    struct Case {
        const char* search;
        std::vector<std::string> shown;
    };
    // The panel keeps its starting order, highest number first, so matches are listed as Jump (3),
    // Trade (2), Arrival at Regina (1).
    const Case cases[] = {
        {"", {"Jump", "Trade", "Arrival at Regina"}},
        {"regina", {"Trade", "Arrival at Regina"}},
        {"ALE", {"Trade"}},
        {" ale", {"Trade"}},
        {"ale ", {}},  // not trimmed: nothing has a blank after "ale"
        {"3", {}},  // numbers are not searched
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.search);
        panel.setSearchText(k.search);
        EXPECT_EQ(titles(panel, campaign), k.shown);
    }
    panel.setSearchText("nothing like it");
    EXPECT_EQ(panel.emptyText(&campaign, false), "No notes match your search");
    // The unmatched search text is still set here, yet a campaign without notes reports "No notes
    // yet": having no notes takes precedence over having no matches.
    const Campaign empty = withNotes({});
    EXPECT_EQ(panel.emptyText(&empty, false), "No notes yet");
    ASSERT_TRUE(panel.addNote(&campaign));
    EXPECT_EQ(panel.searchText(), "");  // Add Note clears the search
    EXPECT_EQ(panel.emptyText(&campaign, false), "");  // only the pending row shows
}

TEST(CampaignNotesPanel, SearchKeysFollowTheStoresNoteChanges) {
    SheetWorld world;
    const Uuid id = world.campaign("LOG");
    (void)world.store->edit(id, [](Campaign& c) {
        c.notes.push_back(note(1, 1, "Old title"));
        c.notes.push_back(note(2, 2, "Other"));
    });
    SharedNoteIDs ids;
    CampaignNotesPanel panel(ids);
    // The lambda holds the panel by reference. Being declared after the panel, the connection is
    // destroyed before it, so no store change can reach a dead panel.
    ScopedConnection forward = world.store->changed.connect([&](const CampaignChange& c) { panel.campaignChanged(c); });
    panel.setSearchText("title");
    EXPECT_EQ(titles(panel, world.campaignOf(id)), (std::vector<std::string>{"Old title"}));

    (void)world.store->edit(id, [](Campaign& c) { c.notes.mutableAt(0).title = "Renamed"; });
    EXPECT_EQ(titles(panel, world.campaignOf(id)), (std::vector<std::string>{}));
    (void)world.store->edit(id, [](Campaign& c) { c.notes.mutableAt(1).content = "the new title"; });
    EXPECT_EQ(titles(panel, world.campaignOf(id)), (std::vector<std::string>{"Other"}));
    (void)world.store->edit(id, [](Campaign& c) {
        // One note goes and one comes, so the count stays at 2 while "Other" moves from index 1 to
        // index 0. Search data matched up by position or by count alone would give wrong results
        // here.
        c.notes.erase(c.notes.begin());
        c.notes.push_back(note(3, 3, "Title again"));
    });
    EXPECT_EQ(titles(panel, world.campaignOf(id)), (std::vector<std::string>{"Title again", "Other"}));
}

TEST(CampaignNotesPanel, APendingNoteLivesUntilSavedCancelledOrLeft) {
    SheetWorld world;
    const Uuid id = world.campaign("LOG");
    (void)world.store->edit(id, [](Campaign& c) {
        // The gap between 2 and 5 matters: a new note takes the highest number plus one, 6, and
        // not the count plus one, 4.
        for (const std::int64_t n : {1, 2, 5})
            c.notes.push_back(note(n, 1, "N" + std::to_string(n)));
        // Differs from the notes' day 1, so a pending note dated day 40 must have taken its date
        // from the campaign.
        c.date.day = 40;
    });
    SharedNoteIDs ids;
    CampaignNotesPanel panel(ids);
    // Asks the store again on every call, so no pointer to the campaign is kept across an edit.
    const auto campaign = [&] { return world.store->selectedCampaign(); };

    enum class Step { add, editOther, stopEditing, cancel, commit, reset };
    struct Transition {
        const char* name;
        std::vector<Step> steps;
        bool pending;
        std::size_t notes;  // in the campaign afterwards
    };
    // The last column starts from the three notes above. Only a commit raises it to 4, as a
    // pending note is not part of the campaign.
    const Transition transitions[] = {
        {"add", {Step::add}, true, 3},
        {"add twice: a fresh note", {Step::add, Step::add}, true, 3},
        {"editing another note drops it", {Step::add, Step::editOther}, false, 3},
        {"editing ends without a commit", {Step::add, Step::stopEditing}, false, 3},
        {"cancel", {Step::add, Step::cancel}, false, 3},
        {"commit", {Step::add, Step::commit}, false, 4},
        {"another campaign shown", {Step::add, Step::reset}, false, 3},
    };
    for (const Transition& t : transitions) {
        // The cases share one store and one panel. Removing number 6 takes out what a commit case
        // left, so that the next new note is numbered 6 again and the count starts at 3.
        SCOPED_TRACE(t.name);
        (void)world.store->edit(id, [](Campaign& c) { c.notes.eraseIf([](const CampaignNote& n) { return n.number == 6; }); });
        std::optional<Uuid> firstPending;
        for (const Step step : t.steps) {
            switch (step) {
            case Step::add:
                ASSERT_TRUE(panel.addNote(campaign()));
                // Only the second add of a case gets here. It must replace the pending note with
                // one of a new id, not hand back the old one.
                if (firstPending) {
                    EXPECT_NE(panel.pendingNote()->id, *firstPending);
                }
                firstPending = panel.pendingNote()->id;
                break;
            // The panel is not called in this step or the next. It has to notice through the
            // shared ids that its pending note is no longer the one being edited.
            case Step::editOther: ids.setEditing(campaign()->notes[0].id); break;
            case Step::stopEditing: ids.setEditing(std::nullopt); break;
            case Step::cancel: panel.cancelPendingNote(); break;
            case Step::commit: {
                // The row's Save: the draft into the note, onCommitNew, then editing ends.
                CampaignNote written = *panel.pendingNote();
                written.title = "Written";
                // The commit must come before editing ends: clearing the edited id first would
                // drop the pending note, as the "editing ends without a commit" case shows.
                EXPECT_TRUE(panel.commitPendingNote(*world.store, written));
                ids.setEditing(std::nullopt);
                break;
            }
            case Step::reset: panel.reset(); break;
            }
        }
        EXPECT_EQ(panel.pendingNote().has_value(), t.pending);
        EXPECT_EQ(campaign()->notes.size(), t.notes);
        if (t.pending) {
            const CampaignNote& p = *panel.pendingNote();
            EXPECT_EQ(p.number, 6);
            EXPECT_EQ(p.date.day, 40);
            EXPECT_EQ(p.campaignCode, "LOG");
            EXPECT_EQ(ids.expanded(), p.id);
            EXPECT_EQ(ids.editing(), p.id);
        }
        // Cancelling and resetting also close the row, since the id it was opened under belongs to
        // a note that no longer exists.
        if (t.steps.back() == Step::cancel || t.steps.back() == Step::reset) {
            EXPECT_EQ(ids.expanded(), std::nullopt);
        }
        if (t.steps.back() == Step::commit) {
            EXPECT_EQ(campaign()->notes.back().title, "Written");
            EXPECT_EQ(ids.expanded(), campaign()->notes.back().id);  // still open, no longer edited
            EXPECT_EQ(world.campaignsOnDisk().at(0).notes.size(), 4u);
        }
        // Drops the note that the add cases leave pending, so that the next case starts with none.
        panel.reset();
    }
    ids.set(std::nullopt, std::nullopt);
    EXPECT_FALSE(panel.addNote(nullptr));
}

TEST(CampaignNoteActions, EndSessionStampsTheRealDateAndTheCampaignDate) {
    SheetWorld world;
    const Uuid id = world.campaign("LOG");
    (void)world.store->edit(id, [](Campaign& c) {
        // Borrows the helper's date: year 1105, day 1, hour 12. The content below writes it as "Y:
        // 1105 D: 001 H: 12:00", with the day padded to three digits.
        c.date = note(0, 1).date;
        c.notes.push_back(note(1, 1));
        c.notes.push_back(note(5, 1));
    });
    // 2026-12-27 16:05 UTC
    const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(1798387500));
    // The clock and the time zone are passed in, so the stamped title does not depend on when or
    // where the test runs.
    ASSERT_TRUE(endSession(*world.store, id, [at] { return at; }, "UTC"));
    const CampaignNote& ended = world.campaignOf(id).notes.back();
    EXPECT_EQ(ended.title, "End of session (RL Date: " + shortDateTimeText(at, "UTC") + ")");
    EXPECT_TRUE(shortDateTimeText(at, "UTC").starts_with("12/27/26, 4:05")) << shortDateTimeText(at, "UTC");
    EXPECT_EQ(ended.content, "Session ended on Y: 1105 D: 001 H: 12:00.");
    // The highest number, 5, plus one. Counting the two notes would give 3.
    EXPECT_EQ(ended.number, 6);
    EXPECT_FALSE(ended.showOnCalendar);
    EXPECT_EQ(world.campaignsOnDisk().at(0).notes.size(), 3u);
    TextServices::setLocale("de_DE");
    EXPECT_TRUE(shortDateTimeText(at, "UTC").starts_with("27.12.26, 16:05")) << shortDateTimeText(at, "UTC");
    // The locale is shared by the whole process, so it is put back for the tests that run
    // afterwards. The checks above are EXPECTs, which do not return early, so this line is reached
    // even when they fail.
    TextServices::setLocale("en_US");
    EXPECT_FALSE(endSession(*world.store, Uuid::random(), [at] { return at; }));
}

TEST(CampaignNoteActions, ReorderNumbersInDateOrderTouchingOnlyWhatChanges) {
    SheetWorld world;
    const Uuid id = world.campaign("LOG");
    (void)world.store->edit(id, [](Campaign& c) {
        c.notes.push_back(note(1, 10, "ten"));
        c.notes.push_back(note(2, 3, "three"));
        c.notes.push_back(note(3, 7, "seven"));
        c.notes.push_back(note(4, 12, "twelve"));
    });
    // Taken before renumbering. The fourth note has the latest date and already carries number 4,
    // so its slot must still compare equal afterwards.
    const CampaignNotes::Slot fourth = world.campaignOf(id).notes.slot(3);
    // Entry i is the new number of the i-th note in the log. Days 10, 3, 7, 12 rank as 3, 1, 2, 4.
    EXPECT_EQ(renumberedNoteNumbers(world.campaignOf(id)), (std::vector<std::int64_t>{3, 1, 2, 4}));
    ASSERT_TRUE(renumberNotes(*world.store, id));
    const Campaign& after = world.campaignOf(id);
    std::vector<std::int64_t> numbers;
    for (const CampaignNote& n : after.notes)
        numbers.push_back(n.number);
    EXPECT_EQ(numbers, (std::vector<std::int64_t>{3, 1, 2, 4}));  // the log's order stays
    EXPECT_EQ(after.notes.slot(3), fourth);                       // a right number is not touched
    EXPECT_FALSE(renumberNotes(*world.store, id));                 // again: nothing changes
    EXPECT_EQ(world.campaignsOnDisk().at(0).notes[0].number, 3);
    // Equal dates keep their numbers' order; the same date and number keep the log's order.
    const Campaign ties = withNotes({note(7, 5), note(2, 5), note(2, 5, "second"), note(1, 9)});
    // On day 5 the two notes numbered 2 become 1 and 2 in log order, and number 7 becomes 3. The
    // day 9 note comes last as 4, although its old number was the lowest.
    EXPECT_EQ(renumberedNoteNumbers(ties), (std::vector<std::int64_t>{3, 1, 2, 4}));
}

}  // namespace
}  // namespace orv
