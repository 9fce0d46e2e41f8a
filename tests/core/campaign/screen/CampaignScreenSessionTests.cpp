/*
 * Drives a campaign screen session against a real campaign store, universe manager and settings,
 * and checks what the session shows as well as what reaches the disk. A test fills the store first
 * and then shows the screen, because showing is what loads the selected campaign, opens its
 * universe and migrates its old players. Save requests and change notices are counted from a
 * baseline taken after that, so only the step under test is measured. Where the manager runs its
 * work stepwise, settle() lets the pending reads and writes finish, and checks made before it see
 * the state in between.
 */
#include "CampaignScreenFixture.h"

#include "core/campaign/screen/CampaignClock.h"
#include "core/travellers/Traveller.h"
#include "core/universe/UniverseStorage.h"

#include <filesystem>

namespace orv::test {
namespace {

using CampaignScreenSessionTest = CampaignScreenTest;

// The code "NONE" matches no stored campaign, so the session runs on its own state. Posts and
// clock edits still work on screen, but they may not cause a save request or leak into campaign
// "A", which is in the list but not selected.
TEST_F(CampaignScreenSessionTest, AFreshScreenWithoutACampaignKeepsItsInitialClockAndStoresNoMessage) {
    useCampaigns({campaign("A")}, "NONE");
    CampaignScreenSession& s = show();
    EXPECT_EQ(s.clock(), (ClockFields{1105, 1, 12, 0}));
    EXPECT_EQ(s.month(), 1);
    EXPECT_EQ(s.place().travelState, TravelState::landed);
    const auto writes = campaigns->latestSaveRequest();
    s.post("one");
    s.post("two");
    // The history holds only lines that were replaced: "two" is the current line, so "one" is the
    // single entry.
    EXPECT_EQ(s.feedback().history(), std::vector<std::string>{"one"});
    s.applyClockFields({1105, 40, 12, 0});
    EXPECT_EQ(s.clock().day, 40);
    // Without a campaign the month is not worked out again. Day 40 falls in month 2 once a
    // campaign is loaded, as the next test shows, yet here it stays at 1.
    EXPECT_EQ(s.month(), 1);
    EXPECT_EQ(campaigns->latestSaveRequest(), writes);  // nothing stored without a campaign
    EXPECT_TRUE(campaigns->campaigns()[0].lastFeedback.empty());
}

TEST_F(CampaignScreenSessionTest, LoadingCopiesTheCampaignAndLeavesItsTravelAsItIs) {
    Campaign c = campaign("A");
    c.date = UniverseDate{Uuid::random(), 40, 1106, 8, 30};
    c.travelState = TravelState::hyperspace;
    c.hoursToLocation = 160.5;
    c.starIndex = 2;
    // The two markers start on either side of the valid range. The value -1 stands for a marker
    // not set yet and is filled with the index of the campaign's date, while 99999 lies beyond
    // that date and is lowered to the same index.
    c.maintenanceAccruedMonth = -1;
    c.lifeSupportAccruedMonth = 99999;
    useCampaigns({c});
    CampaignScreenSession& s = show();
    EXPECT_EQ(s.clock(), (ClockFields{1106, 40, 8, 30}));
    EXPECT_EQ(s.month(), 2);
    EXPECT_EQ(s.place().travelState, TravelState::hyperspace);
    EXPECT_EQ(s.place().hoursToDestination, 160.5);
    EXPECT_EQ(s.place().starIndex, 2);
    const std::int64_t index = tradeMonthIndex(c.date);
    EXPECT_EQ(selected().maintenanceAccruedMonth, index);  // filled
    EXPECT_EQ(selected().lifeSupportAccruedMonth, index);  // lowered
    // The file keeps its place and travel: loading runs no travel-state handling.
    const std::string file = writtenList();
    EXPECT_NE(file.find(R"("travelState": "hyperspace")"), std::string::npos) << file;
    EXPECT_NE(file.find(R"("hoursToLocation": 160.5)"), std::string::npos);
}

// The note rows belong to the campaign on screen. Without this reset, a pending note or an open
// editor of "A" would still be there when "B" is shown.
TEST_F(CampaignScreenSessionTest, LoadingClosesTheNoteRowsAndDropsAPendingNote) {
    useCampaigns({campaign("A"), campaign("B")});
    CampaignScreenSession& s = show();
    s.setPendingNote(CampaignNote{});
    s.setExpandedNoteID(Uuid::random());
    s.setEditingNoteID(Uuid::random());
    s.selectCampaign("B");
    EXPECT_FALSE(s.pendingNote());
    EXPECT_FALSE(s.expandedNoteID());
    EXPECT_FALSE(s.editingNoteID());
}

// One clock change: the stored date and markers before it, the fields applied, and the month and
// markers expected afterwards.
struct ClockRow {
    const char* name;
    UniverseDate from;
    std::int64_t marker;  // every marker of the campaign and its player
    ClockFields to;
    std::int64_t month;
    // The smaller of the old marker and the trade month index of the new date, so a marker can go
    // down but does not rise.
    std::int64_t markerAfter;
};

// All four clock fields are applied as one edit, and the markers are lowered once, from the
// finished date. Trade month indexes run 13 to a year: day 1 of 1105 is 14365 and day 1 of 1106 is
// 14378. Going from day 60 back to day 20 lowers 14367 to 14365. Going from day 365 of 1105 to day
// 1 of 1106 keeps 14377, whereas a pass through day 1 of 1105 on the way would have dragged it
// down to 14365.
TEST_F(CampaignScreenSessionTest, ApplyingClockFieldsWritesOnceAndLowersMarkersFromTheFinalDate) {
    const ClockRow rows[] = {
        {"day back", {Uuid::random(), 60, 1105, 8, 0}, 14367, {1105, 20, 8, 0}, 1, 14365},
        {"day on", {Uuid::random(), 20, 1105, 8, 0}, 14365, {1105, 60, 8, 0}, 3, 14365},
        {"hour", {Uuid::random(), 20, 1105, 8, 0}, 14365, {1105, 20, 9, 0}, 1, 14365},
        {"minute", {Uuid::random(), 20, 1105, 8, 0}, 14365, {1105, 20, 8, 50}, 1, 14365},
        {"year back", {Uuid::random(), 20, 1106, 8, 0}, 14378, {1105, 20, 8, 0}, 1, 14365},
        // "+1h" at 23:40 on day 365: field by field this passed through day 1 of 1105.
        {"+1h over the year's end", {Uuid::random(), 365, 1105, 23, 40}, 14377, {1106, 1, 0, 40}, 1, 14377},
        {"-1h back over it", {Uuid::random(), 1, 1106, 0, 10}, 14378, {1105, 365, 23, 10}, 13, 14377},
    };
    for (const ClockRow& row : rows) {
        SCOPED_TRACE(row.name);
        Campaign c = campaign("A");
        c.date = row.from;
        c.maintenanceAccruedMonth = c.lifeSupportAccruedMonth = row.marker;
        CampaignPlayer p;
        p.travellerID = Uuid::random();
        p.pensionAccruedMonth = p.monthlyPaymentAccruedMonth = p.livingExpensesAccruedMonth = p.salaryAccruedMonth =
            row.marker;
        c.players = {p};
        useCampaigns({c});
        CampaignScreenSession& s = show();
        // Loading may save and send notices by itself, so both baselines are taken after show().
        const auto writes = campaigns->latestSaveRequest();
        changes.clear();
        s.applyClockFields(row.to);
        EXPECT_EQ(campaigns->latestSaveRequest(), writes + 1);
        EXPECT_EQ(changes.size(), 1u);
        EXPECT_EQ(clockFieldsOf(selected().date), row.to);
        EXPECT_EQ(s.clock(), row.to);
        EXPECT_EQ(s.month(), row.month);
        EXPECT_EQ(selected().maintenanceAccruedMonth, row.markerAfter);
        EXPECT_EQ(selected().players[0].salaryAccruedMonth, row.markerAfter);
        EXPECT_EQ(selected().players[0].pensionAccruedMonth, row.markerAfter);
    }
}

// The session must read the date and travel state from the store rather than from a copy made at
// loading. Otherwise the next clock edit would write the old day back over the 200 set here.
TEST_F(CampaignScreenSessionTest, ADateSetByAnotherWriterSurvivesTheNextFieldChange) {
    useCampaigns({campaign("A")});
    CampaignScreenSession& s = show();
    const Uuid id = selected().id;
    campaigns->edit(id, [](Campaign& c) {  // a travel window adds time; the trade screen moves the ship
        c.date.day = 200;
        c.travelState = TravelState::transit;
        c.hoursToLocation = 12;
    });
    EXPECT_EQ(s.clock().day, 200);
    EXPECT_EQ(s.month(), 8);
    EXPECT_EQ(s.place().travelState, TravelState::transit);
    // applyClockFields takes the whole set of fields, so the new set starts from the current clock
    // and changes the hour alone.
    ClockFields next = s.clock();
    next.hour = 10;
    s.applyClockFields(next);
    EXPECT_EQ(selected().date.day, 200);
    EXPECT_EQ(selected().date.hour, 10);
    EXPECT_EQ(selected().travelState, TravelState::transit);
}

// Each post moves the previous line to the front of the campaign's history. Inside an action the
// edit and both posts are gathered into one save request, though each post still counts for the
// history.
TEST_F(CampaignScreenSessionTest, PostsAreStoredAndAnActionOfTwoPostsWritesOnce) {
    useCampaigns({campaign("A"), campaign("B")});
    CampaignScreenSession& s = show();
    s.post("first");
    EXPECT_EQ(selected().lastFeedback, "first");
    const auto writes = campaigns->latestSaveRequest();
    {
        // The guard needs a name and a block of its own: it lives until the closing brace, and the
        // single write is counted after that.
        auto action = s.beginAction();
        s.editSelected([](Campaign& c) { c.commonCredits += 500; });
        s.post("second");
        s.post("third");
    }
    EXPECT_EQ(campaigns->latestSaveRequest(), writes + 1);
    EXPECT_EQ(selected().lastFeedback, "third");
    EXPECT_EQ(selected().feedbackHistory, (std::vector<std::string>{"second", "first"}));
    EXPECT_EQ(selected().commonCredits, 500);

    // Each campaign shows its own messages; the switch itself records nothing.
    s.selectCampaign("B");
    EXPECT_EQ(s.displayedFeedback(), "");
    EXPECT_TRUE(s.feedback().history().empty());
    s.post("b1");
    // "B" had no line before "b1", and an empty line is not pushed into the history.
    EXPECT_TRUE(selected().feedbackHistory.empty());
    s.selectCampaign("A");
    EXPECT_EQ(s.displayedFeedback(), "third");
    // The offset counts back from the newest line: 0 is "third", 1 is "second" and 2 is "first".
    s.setFeedbackOffset(2);
    EXPECT_EQ(s.displayedFeedback(), "first");
    // Read back from disk by a new store: both campaigns keep their own line.
    EXPECT_NE(writtenList().find(R"("lastFeedback": "b1")"), std::string::npos);
}

TEST_F(CampaignScreenSessionTest, TheSectionSwitchesAreSharedDefaultsThatSurviveANewScreen) {
    useCampaigns({campaign("A")});
    CampaignScreenSession& s = show();
    for (CampaignSection section : {CampaignSection::description, CampaignSection::controls,
                                    CampaignSection::players, CampaignSection::notes})
        EXPECT_TRUE(s.isShown(section));
    // One switch is flipped once and another twice, so the new screen must find the notes hidden
    // and the players shown again.
    s.toggle(CampaignSection::notes);
    s.toggle(CampaignSection::players);
    s.toggle(CampaignSection::players);
    EXPECT_EQ(settings.boolean("campaign.showNotes"), false);
    CampaignScreenSession& again = show();
    EXPECT_FALSE(again.isShown(CampaignSection::notes));
    EXPECT_TRUE(again.isShown(CampaignSection::players));
    EXPECT_TRUE(again.showTravelCheatSheet());  // screen state, not a setting
}

// The answer depends on three things: the universe the campaign names, the one that is open, and
// the headers the manager knows. A campaign that names no universe is ready with whichever is
// open. A known but closed universe counts as loading, and an ID without a header as missing.
TEST_F(CampaignScreenSessionTest, TheFourAvailabilityAnswers) {
    const Uuid gone = Uuid::random();
    struct Row {
        const char* name;
        std::optional<Uuid> universe;
        RosterAvailability expected;
    };
    const Row rows[] = {{"no universe", std::nullopt, RosterAvailability::ready},
                        {"the open one", first, RosterAvailability::ready},
                        {"another known", second, RosterAvailability::loading},
                        {"unknown", gone, RosterAvailability::missing}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Campaign c = campaign("A", row.universe);
        EXPECT_EQ(rosterAvailability(c, first, manager->headers()), row.expected);
    }
    useCampaigns({campaign("A", gone)});
    CampaignScreenSession& s = show();
    EXPECT_EQ(s.availability(), RosterAvailability::missing);
    EXPECT_EQ(s.campaignUniverse(), nullptr);
    EXPECT_EQ(manager->current()->id(), first);  // an unknown universe opens nothing
}

// The manager opens universes at once here, so the checks can follow each selection directly. The
// selected code must change both in memory and in its file.
TEST_F(CampaignScreenSessionTest, ChoosingACampaignOfAnotherUniverseOpensItAndSwitchingBackReturns) {
    useCampaigns({campaign("A", first), campaign("B", second), campaign("C", first)});
    CampaignScreenSession& s = show();
    s.selectCampaign("B");
    EXPECT_EQ(manager->current()->id(), second);
    EXPECT_EQ(*campaigns->selectedCampaignCode(), "B");
    EXPECT_EQ(s.availability(), RosterAvailability::ready);
    EXPECT_EQ(testing::TempFolder::read(campaigns->selectedCodePath()), "B");
    s.selectCampaign("C");
    EXPECT_EQ(manager->current()->id(), first);
    // An unknown code is ignored: the selection stays at "C" instead of becoming empty.
    s.selectCampaign("nobody");
    EXPECT_EQ(*campaigns->selectedCampaignCode(), "C");
}

// --- legacy players ---

struct LegacyCampaignTest : CampaignScreenTest {
    // The store reads a list whose campaign "L" keeps three legacy players, set in `universe`.
    void useLegacyCampaign(std::optional<Uuid> universe) {
        // The session is built on the store that is replaced below, so it has to go first.
        session.reset();
        // Each call gets a folder of its own, so no file from an earlier store is read.
        const auto data = folder / ("campaigns-" + std::to_string(++campaignFolders));
        std::string players;
        for (const char* name : {"Ann", "Bo", "Cy"}) {
            // The roster is written as raw JSON because the old form keeps the name inside the
            // player entry, where a current entry points to a traveller by ID.
            players += std::string(players.empty() ? "" : ",") + R"({"id": ")" + Uuid::random().toString() +
                       R"(", "name": ")" + name + R"(", "characterName": "", "salaryAccruedMonth": 14000})";
        }
        const std::string universeKey =
            universe ? R"(, "universeID": ")" + universe->toString() + R"(")" : std::string();
        const std::string list = R"([{"id": ")" + Uuid::random().toString() +
                                 R"(", "name": "Legacy", "code": "L", "created": "2024-05-06T07:08:09Z", )"
                                 R"("date": {"id": ")" + Uuid::random().toString() +
                                 R"(", "day": 100, "year": 1105, "hour": 8, "minute": 0}, "players": [)" + players +
                                 "]" + universeKey + "}]";
        // Both files must exist before the store is built, since the store is expected to come up
        // with the list read and "L" selected.
        testing::TempFolder::write(data / Gamemastering::kCampaignsFile, list);
        testing::TempFolder::write(data / Gamemastering::kSelectedCodeFile, "L");
        campaigns = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{},
                                                    AppPaths{folder / "docs", data}, log);
        ASSERT_TRUE(campaigns->selectedCampaign());
        ASSERT_TRUE(campaigns->selectedCampaign()->legacyPlayers);
    }
    std::vector<std::string> travellerNames() {
        std::vector<std::string> out;
        for (const Traveller& t : universe().travellers())
            out.push_back(t.name);
        return out;
    }
    // Moves the folder aside and puts a plain file in its place, so that writing a universe below
    // that path fails. Undo it with mendUniverseWrites(), which relies on the name used here.
    void breakUniverseWrites() {
        const auto dir = manager->storage()->universesFolder();
        std::filesystem::rename(dir, folder / "universes-aside");
        testing::TempFolder::write(dir, "not a folder");
    }
    void mendUniverseWrites() {
        const auto dir = manager->storage()->universesFolder();
        std::filesystem::remove(dir);
        std::filesystem::rename(folder / "universes-aside", dir);
    }
};

// Each old player becomes a traveller of the open universe and a campaign player that refers to
// it, in the same order. The second show() must find no old roster and add nobody.
TEST_F(LegacyCampaignTest, ShowingMigratesTheLegacyPlayersOnceInOrder) {
    useLegacyCampaign(first);
    show();
    EXPECT_EQ(travellerNames(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    ASSERT_EQ(selected().players.size(), 3u);
    EXPECT_FALSE(selected().legacyPlayers);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(selected().players[i].travellerID, universe().travellers()[i].id);
        // The marker moves along unchanged: 14000 is below the index of any date in 1105, so
        // loading has no reason to lower it.
        EXPECT_EQ(selected().players[i].salaryAccruedMonth, 14000);
    }
    EXPECT_EQ(writtenList().find(R"("characterName")"), std::string::npos);  // no legacy roster left
    show();
    EXPECT_EQ(universe().travellers().size(), 3u);
}

TEST_F(LegacyCampaignTest, ACampaignOfAnotherUniverseWaitsUntilItsUniverseIsOpen) {
    useLegacyCampaign(second);
    CampaignScreenSession& s = show();  // opens "Second" (at once here), then migrates there
    EXPECT_EQ(manager->current()->id(), second);
    EXPECT_EQ(universe().travellers().size(), 3u);
    EXPECT_FALSE(selected().legacyPlayers);
    (void)s;
}

// The old roster may be dropped only after the universe with the new travellers is written. If
// that write fails, neither side keeps half of the move: no travellers, no campaign players, and
// the old names still in the file. The next show() can then start again without creating
// duplicates.
TEST_F(LegacyCampaignTest, AFailedUniverseWriteKeepsTheLegacyRosterAndTheRetryMigratesOnce) {
    useLegacyCampaign(first);
    breakUniverseWrites();
    show();
    EXPECT_TRUE(universe().travellers().empty());
    ASSERT_TRUE(selected().legacyPlayers);
    EXPECT_TRUE(selected().players.empty());
    EXPECT_NE(writtenList().find(R"("name": "Ann")"), std::string::npos);
    mendUniverseWrites();
    show();
    EXPECT_EQ(travellerNames(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    EXPECT_EQ(selected().players.size(), 3u);
    show();
    EXPECT_EQ(universe().travellers().size(), 3u);
}

TEST_F(LegacyCampaignTest, AScreenClosedWhileTheWriteIsUnderWayLeavesTheNextToMigrateNothing) {
    makeManager(true);  // universe writes land on the stepwise runner
    useLegacyCampaign(first);
    // The migration is shared by both screens and outlives the first, so the second knows that a
    // write is already under way.
    auto shared = std::make_shared<LegacyPlayerMigration>(*campaigns);
    auto make = [&] { return std::make_unique<CampaignScreenSession>(*manager, *campaigns, ships.get(), settings, shared); };
    auto firstScreen = make();
    firstScreen->appear();
    // The travellers are in the universe as soon as the screen appears, but the campaign keeps its
    // old roster until their write is done.
    EXPECT_EQ(universe().travellers().size(), 3u);
    EXPECT_TRUE(selected().legacyPlayers);  // waits for the write
    firstScreen.reset();
    auto next = make();
    next->appear();
    settle();
    // A second migration would have made six.
    EXPECT_EQ(universe().travellers().size(), 3u);
    EXPECT_FALSE(selected().legacyPlayers);
    EXPECT_EQ(selected().players.size(), 3u);
}

// With no storage there is no write that could confirm the move, so the old roster stays with the
// campaign and the universe gets no travellers.
TEST_F(LegacyCampaignTest, NothingMigratesIntoAUniverseWithoutStorage) {
    useLegacyCampaign(std::nullopt);
    auto memoryOnly = VelmariUniverse::make();
    manager->setCurrent(memoryOnly);
    memoryOnly->setStorage(nullptr);
    show();
    EXPECT_TRUE(memoryOnly->travellers().empty());
    EXPECT_TRUE(selected().legacyPlayers);
}

// --- opening while another universe is read ---

TEST_F(CampaignScreenSessionTest, TheLastChoiceWinsWhileAUniverseIsBeingRead) {
    makeManager(true);
    useCampaigns({campaign("A", first), campaign("B", second), campaign("C", first)});
    CampaignScreenSession& s = show();
    s.selectCampaign("B");  // "Second" is being read
    ASSERT_TRUE(manager->opening());
    EXPECT_EQ(s.availability(), RosterAvailability::loading);
    EXPECT_EQ(s.campaignUniverse(), nullptr);
    s.selectCampaign("C");  // of the open universe: the read is dropped
    settle();
    EXPECT_EQ(manager->current()->id(), first);
    EXPECT_EQ(*campaigns->selectedCampaignCode(), "C");
    EXPECT_EQ(s.availability(), RosterAvailability::ready);

    // Choosing "A" between the two choices of "B" drops interest in the second universe, and the
    // last choice must bring it back before the read is settled.
    s.selectCampaign("B");
    s.selectCampaign("A");
    s.selectCampaign("B");  // back to the one being read
    settle();
    EXPECT_EQ(manager->current()->id(), second);
    EXPECT_EQ(*campaigns->selectedCampaignCode(), "B");
}

}  // namespace
}  // namespace orv::test
