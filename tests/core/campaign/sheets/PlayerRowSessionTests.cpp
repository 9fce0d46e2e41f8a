/*
 * Drives the session behind one player row of a campaign sheet against a real universe manager and
 * campaign store, and checks what the row shows and what its actions change. Row sets up the
 * world, and most tests then call shown(), which sets the month markers that the owed counts are
 * measured from. Changes go in through the store, the universe or the session, and settle() runs
 * the posted work before the results are read back.
 */
#include "core/campaign/sheets/PlayerRowSession.h"

#include "SheetWorld.h"

#include <gtest/gtest.h>

#include <limits>

namespace orv {
namespace {

using testing::SheetWorld;

// The session is given raw pointers into the world, so world is declared first and session last:
// members are destroyed in reverse order, and the session goes before the store and manager.
struct Row {
    SheetWorld world;
    Uuid traveller;
    Uuid campaign;
    std::unique_ptr<PlayerRowSession> session;

    Row(const std::string& player, const std::string& name, bool npc = false) {
        // The Traveller has to exist first, because the campaign's player entry holds its id. The
        // 1000 in cash is the base for the later sums.
        traveller = world.traveller(name, 1000, npc);
        campaign = world.campaign("ABC", {{player, traveller}});
        setDay(1105, 1);
        session = std::make_unique<PlayerRowSession>(
            PlayerRowSession::Services{world.store.get(), world.manager.get()}, campaign, traveller);
    }
    void setDay(std::int64_t year, std::int64_t day) {
        (void)world.store->edit(campaign, [&](Campaign& c) {
            c.date.year = year;
            c.date.day = day;
        });
        world.settle();
    }
    PlayerRowView view() const { return session->view({}); }
    const CampaignPlayer& entry() const { return world.campaignOf(campaign).players.at(0); }
    // Gives a copy, or a default Traveller once the real one is removed, so a check after removal
    // does not dereference null.
    Traveller now() const {
        const Traveller* t = world.universe().find<Traveller>(traveller);
        return t ? *t : Traveller{};
    }
};

TEST(PlayerRowSession, WhatTheRowShows) {
    {
        SCOPED_TRACE("names, and the markers set when the row first shows");
        Row row("", "", true);
        row.session->shown();
        row.world.settle();
        const PlayerRowView v = row.view();
        EXPECT_EQ(v.playerName, "Unnamed Player");
        EXPECT_EQ(v.travellerName, "Unnamed Traveller");
        EXPECT_FALSE(v.missing);
        EXPECT_TRUE(v.npc);
        // Months count 13 to the year: 1105 * 13 + 0 = 14365 for day 1 of 1105.
        EXPECT_EQ(row.entry().pensionAccruedMonth, 14365);
        EXPECT_EQ(row.entry().salaryAccruedMonth, 14365);
        EXPECT_EQ(v.owed, (std::array<std::int64_t, 4>{0, 0, 0, 0}));
    }
    {
        SCOPED_TRACE("months owed follow the campaign's date");
        Row row("Ana", "Ysolde");
        row.session->shown();
        struct Case {
            std::int64_t year, day, owed;
        };
        // Months are 28 days long, so day 28 still owes nothing and day 29 owes one. Day 1 of 1106
        // is month 14378, and 14378 - 14365 = 13. The markers stay put because nothing is paid
        // between cases.
        for (const Case c : {Case{1105, 28, 0}, Case{1105, 29, 1}, Case{1106, 1, 13}}) {
            row.setDay(c.year, c.day);
            EXPECT_EQ(row.view().owed, (std::array<std::int64_t, 4>{c.owed, c.owed, c.owed, c.owed})) << c.day;
        }
        EXPECT_EQ(row.view().playerName, "Ana");
        EXPECT_FALSE(row.view().npc);
    }
    {
        SCOPED_TRACE("the Traveller gone");
        Row row("Ana", "Ysolde");
        (void)row.world.universe().remove<Traveller>(row.traveller);
        row.world.settle();
        const PlayerRowView v = row.view();
        EXPECT_TRUE(v.missing);
        EXPECT_EQ(v.playerName, "Ana");
        // A missing Traveller gives an empty name, not the "Unnamed Traveller" placeholder; the
        // player's name is held by the campaign and survives.
        EXPECT_TRUE(v.travellerName.empty());
    }
}

TEST(PlayerRowSession, NothingMovesWhileTheEditorIsOpen) {
    Row row("Ana", "Ysolde");
    row.session->shown();
    // Day 60 falls in the third month, (60 - 1) / 28 = 2, so two months are owed.
    row.setDay(1105, 60);
    (void)row.world.universe().edit<Traveller>(row.traveller, [](Traveller& t) {
        t.pension = 300;
        t.pendingEDUCheck = true;
    });
    row.world.settle();
    // Taken after settling, so that any later difference in the file comes from the refused
    // actions.
    const std::string listBefore = row.world.campaignsFile().value_or("");
    row.session->setEditingTraveller(true);
    EXPECT_FALSE(row.view().financeEnabled);
    row.session->act(FinanceAction::receivePension);
    row.session->resetTrackers();
    row.session->studyPeriodPassed();
    row.world.settle();
    EXPECT_EQ(row.session->message(), kEditorOpenText);
    EXPECT_EQ(row.now().cash, 1000);
    EXPECT_TRUE(row.now().pendingEDUCheck);
    EXPECT_EQ(row.view().owed[0], 2);
    EXPECT_EQ(row.world.campaignsFile().value_or(""), listBefore);

    row.session->setEditingTraveller(false);
    EXPECT_TRUE(row.session->message().empty());
    row.session->act(FinanceAction::receivePension);
    row.world.settle();
    // One action pays one month: 1000 + 300 = 1300, and the pension count in owed[0] drops from 2
    // to 1.
    EXPECT_EQ(row.now().cash, 1300);
    EXPECT_EQ(row.view().owed[0], 1);
    row.session->resetTrackers();
    row.world.settle();
    EXPECT_EQ(row.view().owed, (std::array<std::int64_t, 4>{0, 0, 0, 0}));
}

TEST(PlayerRowSession, ARefusalIsShownAndTheTravellerGoneChangesNothing) {
    Row row("Ana", "Ysolde");
    row.session->shown();
    (void)row.world.universe().edit<Traveller>(row.traveller,
                                              [](Traveller& t) { t.pension = std::numeric_limits<std::int64_t>::max(); });
    row.world.settle();
    // Adding the largest 64-bit pension to 1000 would overflow, so the payment is refused and the
    // cash stays.
    row.session->act(FinanceAction::receivePension);
    EXPECT_EQ(row.session->message(), kOutOfRangeText);
    EXPECT_EQ(row.now().cash, 1000);

    (void)row.world.universe().remove<Traveller>(row.traveller);
    row.world.settle();
    const auto marker = row.entry().pensionAccruedMonth;
    row.session->act(FinanceAction::receivePension);
    row.session->studyPeriodFailed();
    row.world.settle();
    EXPECT_EQ(row.session->message(), kMissingTravellerText);
    EXPECT_EQ(row.entry().pensionAccruedMonth, marker);
}

}  // namespace
}  // namespace orv
