// Campaign records as a crafted or damaged file may hold them: each either reads into a campaign
// that can be written again, or is refused.
#include "core/campaign/CampaignJson.h"

#include "core/campaign/CampaignTestData.h"
#include "core/util/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orv {
namespace {

using namespace testing;

// A campaign with something in every field, read back in both date forms.
Campaign richCampaign() {
    // The raw string pieces join into one run of extra members that campaignJson adds to its
    // minimal record. Several values sit at an edge: commonCredits is the lowest 64-bit integer
    // and lifeSupportAccruedMonth the highest, so a detour through double would lose digits. The
    // note's content keeps its backslashes in the raw string, which leaves the line break, the
    // quotes and the accented letter for the JSON reader to decode. "future" is a key the campaign
    // has no field for and must be carried along.
    auto read = readCampaignText(campaignJson(
        R"(, "created": "2024-06-01T10:20:30Z", "description": "Trade run", "isActive": false,)"
        R"( "players": [{"travellerID": ")" +
        std::string(kTravellerId) +
        R"(", "playerName": "Ann", "salaryAccruedMonth": 14000}], "commonCredits": -9223372036854775808,)"
        R"( "hex": )" +
        hexJson() +
        R"(, "orbit": -1, "planetOrbit": "Z", "starIndex": 2, "travelState": "transit",)"
        R"( "hoursToLocation": 0.1, "notes": [)" +
        noteJson(kNoteId,
                 R"(, "showOnCalendar": true, "content": "Line\nbreak \"quoted\" \u00e9", "fileLink": )"
                 R"({"fileName": "map.png", "bookmark": "AAEC/w=="})") +
        R"(], "universeID": "11111111-1111-4111-8111-111111111111", "shipDesignID": )"
        R"("22222222-2222-4222-8222-222222222222", "manifest": {"entries": [], "refinedFuelTons": 12.5},)"
        R"( "tradeNegotiator": {"player": {"_0": ")" +
        std::string(kTravellerId) +
        R"("}}, "tradeSupplierBrokerSkill": 4, "departureLocationDescription": "Regina",)"
        R"( "maintenanceAccruedMonth": 14365, "lifeSupportAccruedMonth": 9223372036854775807,)"
        R"( "feedbackHistory": ["Bought 10 tons", ""], "lastFeedback": "Bought 10 tons", "future": [1.5, "x"])"));
    // ASSERT_TRUE would need a function that returns void, so a failure is recorded here and the
    // caller goes on with an empty campaign.
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() ? *read : Campaign{};
}

// Each form goes from campaign to text, back to a campaign and to text again. Comparing the
// campaigns shows that no field is lost; comparing the texts also catches a changed key order or
// number format, which equal campaigns could hide.
TEST(CampaignHostile, EveryFieldComesBackInBothDateFormsAndAWrittenCampaignWritesAgainByteForByte) {
    const Campaign rich = richCampaign();
    for (CreatedForm form : {CreatedForm::internetDateTime, CreatedForm::referenceSeconds}) {
        SCOPED_TRACE(static_cast<int>(form));
        // The text has to be read with the form it was written in, because each form refuses the
        // other's kind of "created".
        const std::string text = campaignText(rich, form);
        auto back = readCampaignText(text, readingAt(form));
        ASSERT_TRUE(back.ok()) << back.error() << "\n" << text;
        EXPECT_EQ(*back, rich);
        EXPECT_EQ(campaignText(*back, form), text);

        // Sorted, what is kept as read comes back sorted too, and stays so.
        const std::string sorted = campaignText(rich, form, JsonWriter::KeyOrder::Sorted);
        // Sorting may change only where a key stands, so players, notes and the unknown member are
        // compared with the unsorted side, and a second sorted writing must give the same bytes.
        auto once = readCampaignText(sorted, readingAt(form));
        ASSERT_TRUE(once.ok()) << once.error();
        EXPECT_EQ(once->players, rich.players);
        EXPECT_EQ(once->notes, rich.notes);
        EXPECT_EQ(memberJson(sorted, "future"), memberJson(text, "future"));
        EXPECT_EQ(campaignText(*once, form, JsonWriter::KeyOrder::Sorted), sorted);
    }
    // The backup form: a number of seconds, keys sorted at every level.
    const std::string backup =
        campaignText(rich, CreatedForm::referenceSeconds, JsonWriter::KeyOrder::Sorted);
    // The count starts at 2001-01-01 UTC. From there to 2024-06-01 is 8552 days, or 738892800
    // seconds, and 10:20:30 adds 37230, which gives 738930030.
    EXPECT_EQ(memberJson(backup, "created"), "738930030");
    // In field order "created" comes before both "code" and "commonCredits", so the two checks
    // together pass only when the keys really are sorted.
    EXPECT_LT(backup.find("\"code\""), backup.find("\"commonCredits\""));
    EXPECT_LT(backup.find("\"commonCredits\""), backup.find("\"created\""));
}

TEST(CampaignHostile, CreatedReadsOnlyInTheStrictFormOfItsFileAndWithinTheYears) {
    // Each row holds the raw JSON value of "created", the form the reader expects and whether the
    // record may read. In the text form a zone offset or a fraction of a second is refused, as are
    // the years 0 and 10000. In the number form 252423993600 is 2921574 days of 86400 seconds
    // after 2001-01-01, the first moment of the year 10000, so the limit itself is already
    // outside.
    const struct {
        const char* created;
        CreatedForm form;
        bool reads;
    } cases[] = {
        {R"("2024-06-01T10:20:30Z")", CreatedForm::internetDateTime, true},
        {R"("2024-06-01T10:20:30+02:00")", CreatedForm::internetDateTime, false},
        {R"("2024-06-01T10:20:30.250Z")", CreatedForm::internetDateTime, false},
        {R"("0000-06-01T10:20:30Z")", CreatedForm::internetDateTime, false},
        {R"("10000-06-01T10:20:30Z")", CreatedForm::internetDateTime, false},
        {"738930030", CreatedForm::internetDateTime, false},  // a backup's number in the list
        {"0", CreatedForm::referenceSeconds, true},
        {"-12.75", CreatedForm::referenceSeconds, true},
        {"1e300", CreatedForm::referenceSeconds, false},
        {"-1e300", CreatedForm::referenceSeconds, false},
        {"252423993600", CreatedForm::referenceSeconds, false},  // the year 10000
        {"18446744073709551616", CreatedForm::referenceSeconds, false},
        {R"("2024-06-01T10:20:30Z")", CreatedForm::referenceSeconds, false},  // list text in a backup
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.created);
        auto campaign =
            readCampaignText(campaignJson(std::string(R"(, "created": )") + c.created), readingAt(c.form));
        // The streamed error text is evaluated only when the assertion fails, so rows that read as
        // expected do not ask for an error.
        ASSERT_EQ(campaign.ok(), c.reads) << campaign.error();
        if (campaign) {
            // Whatever date was let in must also be writable in the same form, which is why the
            // reader has to hold to the range of years.
            EXPECT_FALSE(campaignText(*campaign, c.form).empty());
        }
    }
    // Missing, it is the time of reading: to the second where the file keeps seconds.
    const RealTime now{kReadingTime + 0.75};
    auto list = readCampaignText(campaignJson(), {CreatedForm::internetDateTime, now, nullptr});
    auto backup = readCampaignText(campaignJson(), {CreatedForm::referenceSeconds, now, nullptr});
    ASSERT_TRUE(list.ok() && backup.ok());
    // The reading time is 0.75 seconds past a whole second. The text form cannot hold the
    // fraction, so it is dropped on reading and the campaign equals what a later read of its file
    // gives; the number form keeps it.
    EXPECT_EQ(list->created, RealTime{kReadingTime});
    EXPECT_EQ(backup->created, now);
}

TEST(CampaignHostile, NumbersNoFileCanHoldBecomeZeroAndTheCampaignStillWrites) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double hours : {std::nan(""), inf, -inf}) {
        SCOPED_TRACE(hours);
        // The rich campaign has 0.1 hours to go, so settling the edited value to 0 is a real
        // difference from before and has to appear in the returned fields.
        Campaign before = richCampaign();
        Campaign edited = before;
        edited.hoursToLocation = hours;
        // settleEdit corrects the edited campaign in place and returns the fields that differ from
        // the one before, so the value is checked after this call.
        const CampaignFields changed = settleEdit(edited, before);
        EXPECT_EQ(edited.hoursToLocation, 0);
        EXPECT_TRUE(changed.contains(CampaignField::hoursToLocation));
        EXPECT_FALSE(campaignText(edited).empty());
    }
    // Days large enough that their hours overflow.
    auto campaign = readCampaignText(campaignJson(R"(, "daysToLocation": 1e308)"));
    ASSERT_TRUE(campaign.ok());
    // 1e308 days times 24 is beyond the largest double, about 1.8e308, so the product is infinite
    // and is stored as 0 like the edited values above.
    EXPECT_EQ(campaign->hoursToLocation, 0);
    // JSON itself has no NaN.
    EXPECT_FALSE(readCampaignText(campaignJson(R"(, "hoursToLocation": NaN)")).ok());
}

TEST(CampaignHostile, IdsReadInEitherCaseAndAreWrittenInUpperCase) {
    // This is kCampaignId in lower case. The same id serves the campaign, its universe, a player
    // and a note, which also shows that ids are not compared between these kinds.
    const std::string lower = "0d7c3b7e-4e3a-4b0b-9c52-6b2f4f3b8a11";
    auto campaign =
        readCampaignText(R"({"id": ")" + lower + R"(", "name": "A", "code": "A", "date": )" + kDateJson +
                         R"(, "universeID": ")" + lower + R"(", "players": [{"travellerID": ")" + lower +
                         R"("}], "notes": [)" + noteJson(lower) + "]}");
    ASSERT_TRUE(campaign.ok()) << campaign.error();
    const std::string written = campaignText(*campaign);
    // One search over the whole text covers the four places the id was put, without looking up
    // each member.
    EXPECT_EQ(written.find(lower), std::string::npos);
    EXPECT_EQ(memberJson(written, "id"), std::string("\"") + kCampaignId + "\"");
    EXPECT_EQ(memberJson(written, "universeID"), std::string("\"") + kCampaignId + "\"");
    EXPECT_EQ(campaign->players[0].travellerID, *Uuid::parse(kCampaignId));
}

TEST(CampaignHostile, ARepeatedNoteIdIsGivenAFreshIdAndSaidSo) {
    // The log below holds the ids in the order first, other, first, first, so the repeats are
    // apart from the original as well as next to each other.
    const std::string other = "B2B2B2B2-B2B2-4C3C-8D4D-E5E5E5E5E5E5";
    CapturedLog log;
    auto campaign = readCampaignText(campaignJson(", \"notes\": [" + noteJson() + ", " + noteJson(other) +
                                                  ", " + noteJson() + ", " + noteJson() + "]"),
                                     readingAt(CreatedForm::internetDateTime, &log));
    ASSERT_TRUE(campaign.ok()) << campaign.error();
    const auto& notes = campaign->notes;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].id, *Uuid::parse(kNoteId));
    EXPECT_EQ(notes[1].id, *Uuid::parse(other));
    // The first note with an id keeps it and only the later ones are changed. The two replacements
    // must differ from each other too, or the repair would create a new repeat.
    EXPECT_NE(notes[2].id, notes[0].id);
    EXPECT_NE(notes[3].id, notes[0].id);
    EXPECT_NE(notes[3].id, notes[2].id);
    // Only the id is replaced; the rest of the repeated note stays.
    EXPECT_EQ(notes[2].title, "Arrival");
    // One line for each replaced note, so two for the third and fourth notes.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains(std::string("repeated the id ") + kNoteId));
}

TEST(CampaignHostile, ATenMegabyteTitleReadsAndWritesWhole) {
    // 10 * 1024 * 1024 is 10485760 characters, enough to show a length limit or a cut on either
    // the reading or the writing side.
    const std::string title(10 * 1024 * 1024, 'x');
    auto campaign = readCampaignText(campaignJson(
        ", \"notes\": [" + noteJson(kNoteId, "").replace(noteJson().find("Arrival"), 7, title) + "]"));
    ASSERT_TRUE(campaign.ok()) << campaign.error();
    ASSERT_EQ(campaign->notes.size(), 1u);
    EXPECT_EQ(campaign->notes[0].title, title);
    auto back = readCampaignText(campaignText(*campaign));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, *campaign);
}

// A long log is read on several threads; the order and the first failure are still the file's.
TEST(CampaignHostile, ALongLogKeepsItsOrderAndItsFirstBadNoteFailsIt) {
    constexpr int kNotes = 9000;
    // Builds a log of 9000 notes, each with its index as content, and reads it. The note at index
    // bad, and another 3000 places later, get their number as a text, which the reader refuses;
    // two bad notes far apart leave room for different threads to meet them.
    auto log = [&](int bad) {
        std::string notes;
        for (int i = 0; i < kNotes; ++i) {
            std::string note =
                noteJson(Uuid::random().toString(), R"(, "content": ")" + std::to_string(i) + "\"");
            // The 11 characters replaced are exactly the key, the colon, the space and the digit 3
            // as noteJson writes them. If that text changed, find would miss and replace would
            // throw.
            if (i == bad || i == bad + 3000)
                note.replace(note.find("\"number\": 3"), 11, "\"number\": \"" + std::to_string(i) + "\"");
            notes += (i ? "," : "") + note;
        }
        return readCampaignText(campaignJson(", \"notes\": [" + notes + "]"));
    };
    // Neither -10000 nor -7000 is an index of the loop, so this log has no bad note.
    auto whole = log(-10000);
    ASSERT_TRUE(whole.ok()) << whole.error();
    ASSERT_EQ(whole->notes.size(), static_cast<std::size_t>(kNotes));
    for (int i = 0; i < kNotes; ++i)
        ASSERT_EQ(whole->notes[static_cast<std::size_t>(i)].content, std::to_string(i));
    // A bad note fails the campaign whichever thread read it.
    for (int bad : {10, 4000, 5990}) {
        // The second bad note falls at 3010, 7000 and 8990 for the three rows, inside the 9000
        // notes each time.
        SCOPED_TRACE(bad);
        const Result<Campaign> failed = log(bad);
        ASSERT_FALSE(failed.ok());
        // The message has to name the key that failed, so that a refused file can be traced to its
        // cause.
        EXPECT_NE(failed.error().find("number"), std::string::npos) << failed.error();
    }
}

}  // namespace
}  // namespace orv
