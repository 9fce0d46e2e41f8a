/*
 * Checks a single log note on its way from JSON to CampaignNote and back, and then the two rules
 * applied to notes in memory. Reading is strict about the note's own keys but gives up a damaged
 * file link and keeps the note. Writing keeps a fixed key order, with the link last and only if
 * present. The later tests cover which edits campaignDifferences reports as a change of the notes,
 * and how campaignNoteOrder places one note before another.
 */
#include "core/campaign/CampaignNote.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/CampaignTestData.h"
#include "support/RecordJson.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using namespace testing;

// Reads a text that is one note and nothing around it, so a failure comes from the note's reader
// and not from the campaign's.
Result<CampaignNote> readNote(const std::string& text) {
    return readJsonText(text, readCampaignNote);
}

TEST(CampaignNote, ReadsItsRequiredKeysStrictlyAndItsLinkLeniently) {
    // reads says whether the note is accepted and hasLink whether its link survived; for a refused
    // note hasLink is not looked at. A link needs both its name and a bookmark in strict Base64:
    // "AAE" is one character short of a group of four, and a line break inside is refused too. The
    // rows after the links show that the same leniency does not reach the flag, the content or the
    // required keys.
    const struct {
        const char* name;
        std::string text;
        bool reads;
        bool hasLink;
    } cases[] = {
        {"five required keys", noteJson(), true, false},
        {"with a link", noteJson(kNoteId, R"(, "fileLink": {"fileName": "a.pdf", "bookmark": "AAEC"})"), true,
         true},
        {"link without bookmark", noteJson(kNoteId, R"(, "fileLink": {"fileName": "a.pdf"})"), true, false},
        {"link without name", noteJson(kNoteId, R"(, "fileLink": {"bookmark": "AAEC"})"), true, false},
        {"link not an object", noteJson(kNoteId, R"(, "fileLink": "a.pdf")"), true, false},
        {"bookmark not Base64", noteJson(kNoteId, R"(, "fileLink": {"fileName": "a", "bookmark": "AAE"})"),
         true, false},
        {"bookmark with a line break",
         noteJson(kNoteId, R"(, "fileLink": {"fileName": "a", "bookmark": "AA\nEC"})"), true, false},
        {"null link", noteJson(kNoteId, R"(, "fileLink": null)"), true, false},
        {"showOnCalendar not a flag", noteJson(kNoteId, R"(, "showOnCalendar": 1)"), false, false},
        {"content not text", noteJson(kNoteId, R"(, "content": ["x"])"), false, false},
        {"number as text",
         R"({"id": ")" + std::string(kNoteId) + R"(", "campaignCode": "A", "number": "3", "date": )" +
             kDateJson + R"(, "title": "t"})",
         false, false},
        {"no title",
         R"({"id": ")" + std::string(kNoteId) + R"(", "campaignCode": "A", "number": 3, "date": )" +
             kDateJson + "}",
         false, false},
        {"no id",
         R"({"campaignCode": "A", "number": 3, "date": )" + std::string(kDateJson) + R"(, "title": "t"})",
         false, false},
        {"no campaign code",
         R"({"id": ")" + std::string(kNoteId) + R"(", "number": 3, "date": )" + kDateJson +
             R"(, "title": "t"})",
         false, false},
        {"no date",
         R"({"id": ")" + std::string(kNoteId) + R"(", "campaignCode": "A", "number": 3, "title": "t"})",
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto note = readNote(c.text);
        ASSERT_EQ(note.ok(), c.reads) << note.error();
        // A refused row is finished here, as there is no note to look into.
        if (!note)
            continue;
        EXPECT_EQ(note->fileLink.has_value(), c.hasLink);
        // The other fields are kept whatever became of the link.
        EXPECT_EQ(note->title, "Arrival");
        EXPECT_EQ(note->number, 3);
        EXPECT_FALSE(note->showOnCalendar);
        EXPECT_EQ(note->content, "");
    }
    auto linked =
        readNote(noteJson(kNoteId, R"(, "fileLink": {"fileName": "a.pdf", "bookmark": "AAEC/w=="})"));
    ASSERT_TRUE(linked.ok());
    // The length 4 is given because the bookmark starts with a zero byte, at which a plain C
    // string would end and leave nothing to compare.
    EXPECT_EQ(linked->fileLink->bookmark, std::string("\x00\x01\x02\xff", 4));
}

TEST(CampaignNote, WritesItsSevenKeysThenTheLinkOnlyWhenThereIsOne) {
    CampaignNote note = *readNote(noteJson());
    // An absent link is left out of the text altogether and not written as null.
    EXPECT_EQ(jsonText(note).find("fileLink"), std::string::npos);
    expectRoundTrip(note, readCampaignNote);
    note.fileLink = NoteFileLink{"map.png", std::string("\0\xfe", 2)};
    note.showOnCalendar = true;
    note.content = "long\ntext";
    const std::string text = jsonText(note);
    // The two bytes 00 and FE fill 16 bits, which Base64 writes as three characters, AP4, and one
    // "=" of padding. A bookmark cut at its zero byte would come out empty.
    EXPECT_EQ(memberJson(text, "fileLink"), R"({"fileName":"map.png","bookmark":"AP4="})");
    const std::vector<std::string_view> order = {"\"id\"",      "\"campaignCode\"",   "\"number\"",
                                                 "\"date\"",    "\"showOnCalendar\"", "\"title\"",
                                                 "\"content\"", "\"fileLink\""};
    // Comparing each key with the one before it is enough to fix the whole order. find gives the
    // first place, so the "id" inside the date does not disturb the check.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LT(text.find(order[i - 1]), text.find(order[i])) << order[i];
    expectRoundTrip(note, readCampaignNote);
}

// What a store notifies after a note was set: only real changes, by the note's own rules.
TEST(CampaignNote, OnlyARealChangeOfANoteChangesItsCampaignsNotes) {
    Campaign campaign;
    CampaignNote note = *readNote(noteJson());
    // The link needs a bookmark of its own here, so that a row can change the bookmark and leave
    // the file name alone.
    note.fileLink = NoteFileLink{"a.png", "one"};
    campaign.notes.push_back(note);
    // The second row gives the date another id at the same minute, which is no change: a date
    // counts by its moment. The link counts by its name and its bookmark together.
    const struct {
        const char* name;
        void (*edit)(CampaignNote&);
        bool changes;
    } cases[] = {
        {"title set to itself", [](CampaignNote& n) { n.title = "Arrival"; }, false},
        {"date of the same minute, another id", [](CampaignNote& n) { n.date.id = Uuid::random(); }, false},
        {"number 3 to 4", [](CampaignNote& n) { n.number = 4; }, true},
        {"same name, other bookmark", [](CampaignNote& n) { n.fileLink->bookmark = "two"; }, true},
        {"link removed", [](CampaignNote& n) { n.fileLink.reset(); }, true},
        {"title decomposed", [](CampaignNote& n) { n.title = "Arriva\u0301l"; }, true},
        {"on the calendar", [](CampaignNote& n) { n.showOnCalendar = true; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from a fresh copy, so the edits do not add up, and the change through
        // mutableAt leaves the original campaign as it was for the comparison.
        Campaign edited = campaign;
        c.edit(edited.notes.mutableAt(0));
        EXPECT_EQ(campaignDifferences(campaign, edited).contains(CampaignField::notes), c.changes);
    }
    // No link to no link.
    Campaign unlinked;
    unlinked.notes.push_back(*readNote(noteJson()));
    Campaign again = unlinked;
    again.notes.mutableAt(0).fileLink = std::nullopt;
    // Empty differences cover more than the notes: touching a note without changing its value must
    // not mark any field of the campaign.
    EXPECT_TRUE(campaignDifferences(unlinked, again).empty());
}

TEST(CampaignNote, TheLogIsOrderedByDateThenNumber) {
    // Each note gets a random date id, so an order that looked at the id would give changing
    // results.
    auto at = [](std::int64_t day, std::int64_t hour, std::int64_t number) {
        CampaignNote note;
        note.date = UniverseDate{Uuid::random(), day, 1105, hour, 0};
        note.number = number;
        return note;
    };
    // Day 12 comes first although its number 9 is higher than 1: the number decides only within
    // the same moment, as in the pair with day 12, hour 5.
    EXPECT_TRUE(campaignNoteOrder(at(12, 0, 9), at(40, 0, 1)));
    EXPECT_FALSE(campaignNoteOrder(at(40, 0, 1), at(12, 0, 9)));
    EXPECT_TRUE(campaignNoteOrder(at(12, 5, 2), at(12, 5, 3)));
    EXPECT_FALSE(campaignNoteOrder(at(12, 5, 3), at(12, 5, 2)));
    const CampaignNote note = at(12, 5, 3);
    // A note must not come before itself or before its equal. Standard sorting needs this
    // strictness, and its behaviour is undefined without it.
    EXPECT_FALSE(campaignNoteOrder(note, note));
    EXPECT_FALSE(campaignNoteOrder(at(12, 5, 3), at(12, 5, 3)));
    CampaignNote nextYear = at(1, 0, 0);
    nextYear.date.year = 1106;
    // The first hour of 1106 follows day 365 of 1105, so the year has to be compared before the
    // day.
    EXPECT_TRUE(campaignNoteOrder(at(365, 23, 1), nextYear));
}

}  // namespace
}  // namespace orv
