#include "core/campaign/Campaign.h"
#include "core/campaign/CampaignChange.h"
#include "core/campaign/screen/CalendarNoteDays.h"
#include "core/campaign/screen/TravelBlock.h"

#include <gtest/gtest.h>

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
