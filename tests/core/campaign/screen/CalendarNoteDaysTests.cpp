#include "core/campaign/Campaign.h"
#include "core/campaign/CampaignChange.h"
#include "core/campaign/screen/CalendarNoteDays.h"
#include "core/campaign/screen/TravelBlock.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace orv {
namespace {

CampaignNote note(std::int64_t year, std::int64_t day, bool onCalendar) {
    CampaignNote n;
    n.date.year = year;
    n.date.day = day;
    n.showOnCalendar = onCalendar;
    return n;
}

TEST(CalendarNoteDays, FlaggedNotesMarkTheirDayOfTheirYearOnly) {
    Campaign campaign;
    campaign.notes = CampaignNotes({note(1105, 40, true), note(1105, 41, false)});
    CalendarNoteDays days;
    days.rebuild(&campaign);
    EXPECT_TRUE(days.hasNote(1105, 40));
    EXPECT_FALSE(days.hasNote(1106, 40));
    EXPECT_FALSE(days.hasNote(1105, 41));
    days.rebuild(nullptr);
    EXPECT_FALSE(days.hasNote(1105, 40));
}

TEST(CalendarNoteDays, FollowsTheNoteChangesOfEdits) {
    Campaign before;
    const CampaignNote first = note(1105, 40, true);
    const CampaignNote second = note(1105, 40, true);
    before.notes = CampaignNotes({first, second});
    CalendarNoteDays days;
    days.rebuild(&before);

    // One of two notes on a day goes: the day stays marked until the other goes too.
    Campaign after = before;
    after.notes = CampaignNotes({second});
    days.update(after, noteChanges(before, after));
    EXPECT_TRUE(days.hasNote(1105, 40));

    // The other moves to day 50 and loses nothing else.
    before = after;
    after.notes.mutableAt(0).date.day = 50;
    days.update(after, noteChanges(before, after));
    EXPECT_FALSE(days.hasNote(1105, 40));
    EXPECT_TRUE(days.hasNote(1105, 50));

    // Its flag is cleared; a new flagged note comes in.
    before = after;
    after.notes.mutableAt(0).showOnCalendar = false;
    days.update(after, noteChanges(before, after));
    EXPECT_FALSE(days.hasNote(1105, 50));
    before = after;
    after.notes = CampaignNotes({after.notes[0], note(1107, 2, true)});
    days.update(after, noteChanges(before, after));
    EXPECT_TRUE(days.hasNote(1107, 2));
    EXPECT_EQ(days.noteCount(), 1u);

    RecordChanges whole;
    whole.wholeList = true;
    days.update(before, whole);
    EXPECT_FALSE(days.hasNote(1107, 2));
}

// In a log of several runs the update looks only where the log changed; what it finds must be
// what a rebuild finds, wherever the change lies, and also when the log it last saw is not the
// one the change was made against.
TEST(CalendarNoteDays, AnUpdateInALongLogAgreesWithARebuild) {
    Campaign campaign;
    std::vector<CampaignNote> log;
    for (int i = 0; i < 3 * static_cast<int>(CampaignNotes::kRun) + 9; ++i)
        log.push_back(note(1105, 1 + i % 300, i % 5 == 0));
    campaign.notes = CampaignNotes(log);
    CalendarNoteDays days;
    days.rebuild(&campaign);
    const auto same = [](const CalendarNoteDays& a, const Campaign& c) {
        CalendarNoteDays b;
        b.rebuild(&c);
        if (a.noteCount() != b.noteCount())
            return false;
        for (std::int64_t day = 1; day <= 365; ++day)
            if (a.hasNote(1105, day) != b.hasNote(1105, day) || a.hasNote(1106, day) != b.hasNote(1106, day))
                return false;
        return true;
    };
    const std::size_t middle = CampaignNotes::kRun + 3;
    const std::vector<std::pair<const char*, std::function<void(Campaign&)>>> edits = {
        {"a note in the middle moves", [&](Campaign& c) { c.notes.mutableAt(middle).date.year = 1106; }},
        {"a note in the middle is flagged", [&](Campaign& c) { c.notes.mutableAt(middle + 1).showOnCalendar = true; }},
        {"a flagged note is added", [](Campaign& c) { c.notes.push_back(note(1106, 7, true)); }},
        {"the first is unflagged and the last moves",
         [](Campaign& c) {
             c.notes.mutableAt(0).showOnCalendar = false;
             c.notes.mutableAt(c.notes.size() - 1).date.day = 360;
         }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        const Campaign before = campaign;
        edit(campaign);
        days.update(campaign, noteChanges(before, campaign));
        EXPECT_TRUE(same(days, campaign));
    }

    // A change told against a log the days never saw: a note set back to a record they saw.
    const Campaign seen = campaign;
    const Campaign before = [&] {
        Campaign c = campaign;
        c.notes.mutableAt(middle + 1).date.day = 200;  // flagged by an edit above
        return c;
    }();
    days.update(seen, noteChanges(before, seen));
    EXPECT_TRUE(same(days, seen));
}

TEST(TravelBlock, RowsInOrderWithTheWorldAndTankRowsOnlyWhenThereIsOne) {
    using R = TravelBlockRow;
    EXPECT_EQ(travelBlockRows(false, {}),
              (std::vector<R>{R::summary, R::pickers, R::travelState, R::refuel, R::upkeep, R::jump, R::jumpRoll}));
    EXPECT_EQ(travelBlockRows(true, AuxiliaryTankCapacities{0, 20, -1}),
              (std::vector<R>{R::summary, R::pickers, R::travelState, R::world, R::refuel, R::collapsibleTank,
                              R::upkeep, R::jump, R::jumpRoll}));
    EXPECT_FALSE(showsTravelCheatSheet(1111, true));
    EXPECT_TRUE(showsTravelCheatSheet(1112, true));
    EXPECT_FALSE(showsTravelCheatSheet(2000, false));
}

}  // namespace
}  // namespace orv
