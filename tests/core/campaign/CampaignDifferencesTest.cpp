/*
 * Checks how two campaigns are compared field by field, how copies share their notes, and how a
 * roster kept as read is dropped. One filled-in campaign from base() is copied and edited, and
 * campaignDifferences must name the edited field or nothing. The edits come in pairs from a table,
 * one that must not count and one that must. The last test reads campaigns from JSON instead,
 * passes the edited and the earlier campaign to settleEdit, and looks at the text that would be
 * written afterwards.
 */
#include "core/campaign/Campaign.h"

#include "core/campaign/CampaignTestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

namespace orv {
namespace {

using namespace testing;
using Edit = std::function<void(Campaign&)>;

// The universe and player ids are drawn anew on every call, so two results are not equal to one
// another. Compare copies of one result, not two calls.
Campaign base() {
    Campaign c;
    c.name = "Spinward Run";
    c.code = "SPIN";
    // This text and the last feedback use composed letters, so that the table can swap in the
    // decomposed form of the same text.
    c.description = "Caf\u00e9 crawl";
    c.lastFeedback = "\u00c5ngstr\u00f6m";
    c.hex = *decodeJson(hexJson(), readHexData);
    c.orbit = Orbits::starOrbit2;
    c.universeID = Uuid::random();
    c.departureLocationDescription = "Regina";
    c.feedbackHistory = {"one"};
    c.players = {CampaignPlayer{"Ann", Uuid::random()}};
    // One default legacy player and one default note give the edits below an element to change;
    // with empty lists, front() and index 0 would have nothing behind them.
    c.legacyPlayers = std::vector<PlayerInfo>{PlayerInfo{}};
    c.notes.push_back(CampaignNote{});
    return c;
}

// Per field, an edit that counts as unchanged by the field's rule and one that does not.
struct Case {
    CampaignField field;
    // After this edit campaignDifferences must report nothing.
    Edit same;
    // After this edit it must report `field` and no other field, so the edit may not touch a
    // second one.
    Edit differs;
};

// The edits capture nothing and work on the campaign they are handed, so the table can be built
// once and used on any copy of base(). They read hex, universeID, legacyPlayers and the first
// player and note without checking, and so rely on base() filling them. For the hours, -0.0 counts
// as the default because it equals 0.0, while NaN equals no number.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {CampaignField::id, [](Campaign&) {}, [](Campaign& c) { c.id = Uuid::random(); }},
        {CampaignField::created,
         [](Campaign& c) { c.created = RealTime{c.created.secondsSinceReferenceDate}; },
         [](Campaign& c) { c.created.secondsSinceReferenceDate += 0.001; }},
        // Decomposed and composed forms of one text are the same name.
        {CampaignField::name, [](Campaign& c) { c.name = "Spinward Run"; },
         [](Campaign& c) { c.name = "spinward run"; }},
        {CampaignField::code, [](Campaign& c) { c.code = "SPIN"; }, [](Campaign& c) { c.code = "SPIN "; }},
        {CampaignField::description, [](Campaign& c) { c.description = "Cafe\u0301 crawl"; },
         [](Campaign& c) { c.description = "Cafe crawl"; }},
        {CampaignField::isActive, [](Campaign& c) { c.isActive = true; },
         [](Campaign& c) { c.isActive = false; }},
        {CampaignField::players, [](Campaign& c) { c.players = std::vector<CampaignPlayer>(c.players); },
         [](Campaign& c) { c.players[0].livingExpensesAccruedMonth = 3; }},
        {CampaignField::legacyPlayers,
         [](Campaign& c) { c.legacyPlayers = std::vector<PlayerInfo>{PlayerInfo{}}; },
         [](Campaign& c) { c.legacyPlayers->front().jtas = true; }},
        {CampaignField::commonCredits, [](Campaign& c) { c.commonCredits = 0; },
         [](Campaign& c) { c.commonCredits = -1; }},
        // Another id, the same minute.
        {CampaignField::date,
         [](Campaign& c) {
             // Day and year are carried over but the last two values are written as 0, so this
             // edit counts as unchanged only while the default date that base() leaves in place
             // has zeros there too.
             c.date = UniverseDate{Uuid::random(), c.date.day, c.date.year, 0, 0};
         },
         [](Campaign& c) { c.date = c.date.addingMinutes(1); }},
        {CampaignField::hex, [](Campaign& c) { c.hex = HexData(*c.hex); },
         [](Campaign& c) { c.hex->coordinates.row += 1; }},
        {CampaignField::orbit, [](Campaign& c) { c.orbit = Orbits::starOrbit2; },
         [](Campaign& c) { c.orbit.reset(); }},
        {CampaignField::planetOrbit, [](Campaign& c) { c.planetOrbit = std::nullopt; },
         [](Campaign& c) { c.planetOrbit = PlanetOrbits::planetOrbit0; }},
        {CampaignField::starIndex, [](Campaign& c) { c.starIndex = 0; },
         [](Campaign& c) { c.starIndex = 1; }},
        {CampaignField::travelState, [](Campaign& c) { c.travelState = TravelState::landed; },
         [](Campaign& c) { c.travelState = TravelState::docked; }},
        {CampaignField::hoursToLocation, [](Campaign& c) { c.hoursToLocation = -0.0; },
         [](Campaign& c) { c.hoursToLocation = std::nan(""); }},
        // A note equal in every field but its date's id.
        {CampaignField::notes,
         [](Campaign& c) {
             // The note goes back through set() as a changed copy, so it has to be found equal by
             // the rule for notes, which passes over the date's id.
             CampaignNote note = c.notes[0];
             note.date.id = Uuid::random();
             c.notes.set(0, note);
         },
         [](Campaign& c) { c.notes.mutableAt(0).title = "x"; }},
        {CampaignField::universeID, [](Campaign& c) { c.universeID = Uuid(*c.universeID); },
         [](Campaign& c) { c.universeID.reset(); }},
        {CampaignField::shipDesignID, [](Campaign& c) { c.shipDesignID = std::nullopt; },
         [](Campaign& c) { c.shipDesignID = Uuid(); }},
        {CampaignField::manifest, [](Campaign& c) { c.manifest = emptyManifest(); },
         [](Campaign& c) { c.manifest.refinedFuelTons = 0.5; }},
        {CampaignField::tradeNegotiator,
         [](Campaign& c) { c.tradeNegotiator = TradeSkillSource::outside(TradeSkillSet::untrained()); },
         [](Campaign& c) { c.tradeNegotiator = TradeSkillSource::player(Uuid()); }},
        {CampaignField::tradeSteward, [](Campaign& c) { c.tradeSteward = TradeSkillSource{}; },
         [](Campaign& c) {
             // One level apart from the defaults is enough to make the source differ.
             TradeSkillSet levels;
             levels.scoutRank = 1;
             c.tradeSteward = TradeSkillSource::outside(levels);
         }},
        {CampaignField::tradeSupplierBrokerSkill, [](Campaign& c) { c.tradeSupplierBrokerSkill = 2; },
         [](Campaign& c) { c.tradeSupplierBrokerSkill = 3; }},
        // Compared byte for byte, not canonically.
        {CampaignField::departureLocationDescription,
         [](Campaign& c) { c.departureLocationDescription = "Regina"; },
         [](Campaign& c) { c.departureLocationDescription = "Re\u0301gina"; }},
        {CampaignField::maintenanceAccruedMonth, [](Campaign& c) { c.maintenanceAccruedMonth = -1; },
         [](Campaign& c) { c.maintenanceAccruedMonth = 14365; }},
        {CampaignField::lifeSupportAccruedMonth, [](Campaign& c) { c.lifeSupportAccruedMonth = -1; },
         [](Campaign& c) { c.lifeSupportAccruedMonth = 0; }},
        {CampaignField::feedbackHistory, [](Campaign& c) { c.feedbackHistory = {"one"}; },
         [](Campaign& c) { c.feedbackHistory.push_back("two"); }},
        {CampaignField::lastFeedback, [](Campaign& c) { c.lastFeedback = "A\u030angstro\u0308m"; },
         [](Campaign& c) { c.lastFeedback = "Angstrom"; }},
    };
    return all;
}

TEST(CampaignDifferences, EachFieldDiffersOnlyByItsOwnRule) {
    std::set<CampaignField> covered;
    // Taken once for the whole loop: a second call of base() would bring other random ids, and the
    // universe and the players would then differ in every case.
    const Campaign before = base();
    for (const Case& c : cases()) {
        SCOPED_TRACE(std::string(toString(c.field)));
        covered.insert(c.field);
        // Both edits start from a new copy of `before`, so no case sees what another one changed.
        Campaign same = before;
        c.same(same);
        EXPECT_TRUE(campaignDifferences(before, same).empty());
        Campaign differs = before;
        c.differs(differs);
        const CampaignFields changed = campaignDifferences(before, differs);
        // Comparing the whole list catches a change that is missed as well as a second field
        // reported by mistake.
        EXPECT_EQ(changed.fields(), std::vector<CampaignField>{c.field});
    }
    // A set counts a field once however many cases it has, so a field added to the campaign
    // without a case here fails the test.
    EXPECT_EQ(covered.size(), kCampaignFieldCount);
}

TEST(CampaignDifferences, ACopySharesItsNotesUntilOneOfThemChanges) {
    const Campaign original = base();
    Campaign copy = original;
    EXPECT_EQ(copy.notes.slot(0), original.notes.slot(0));
    // Asking for a note to change gives the copy a slot of its own first. Without that, the edit
    // would show in the original too, whose content must still be empty below.
    copy.notes.mutableAt(0).content = "edited";
    EXPECT_NE(copy.notes.slot(0), original.notes.slot(0));
    EXPECT_EQ(original.notes[0].content, "");
}

TEST(CampaignDifferences, TheRosterKeptAsReadGoesWithTheFirstChangeOfTheRosterOnceNoLegacyRosterIsLeft) {
    // A roster in neither form: kept through other edits, dropped once the roster changes.
    auto neither = readCampaignText(campaignJson(R"(, "players": [1, 2])"));
    // A roster of bare numbers does not make the campaign unreadable; its JSON is kept beside the
    // campaign.
    ASSERT_TRUE(neither.ok());
    Campaign edited = *neither;
    edited.commonCredits = 5;
    settleEdit(edited, *neither);
    // The text is kept by value and not byte for byte: "[1, 2]" in the file has become "[1,2]".
    EXPECT_EQ(edited.playersAsRead, "[1,2]");
    Campaign added = edited;
    added.players.push_back(CampaignPlayer{"Bo", Uuid::random()});
    // settleEdit returns the changed fields and also alters its first argument, dropping the kept
    // text. If that text stayed, it would go on standing in for the roster and Bo would be lost on
    // writing.
    EXPECT_TRUE(settleEdit(added, edited).contains(CampaignField::players));
    EXPECT_FALSE(added.playersAsRead.has_value());
    EXPECT_NE(memberJson(campaignText(added), "players").find("\"playerName\":\"Bo\""), std::string::npos);

    // A legacy roster stays as read until it is converted, whatever else changes.
    const std::string legacy =
        R"([{"id":")" + Uuid::random().toString() + R"(","name":"Ann","characterName":""}])";
    auto old = readCampaignText(campaignJson(", \"players\": " + legacy));
    ASSERT_TRUE(old.ok() && old->legacyPlayers);
    Campaign early = *old;
    early.players.push_back(CampaignPlayer{"Bo", Uuid::random()});
    settleEdit(early, *old);
    // Bo is in `players` by now, yet the legacy text is what gets written, since legacyPlayers is
    // still set.
    EXPECT_EQ(memberJson(campaignText(early), "players"), legacy);
    Campaign converted = early;
    converted.legacyPlayers.reset();
    // Both sides already hold Bo, so the roster itself is unchanged here; clearing legacyPlayers
    // is what lets the kept text go.
    settleEdit(converted, early);
    EXPECT_FALSE(converted.playersAsRead.has_value());
    EXPECT_NE(memberJson(campaignText(converted), "players").find("Bo"), std::string::npos);
}

}  // namespace
}  // namespace orv
