/*
 * Adds the note that closes a session and renumbers a campaign's notes by date. Both actions find
 * the campaign, prepare the result from its present state and then apply it in a single store
 * edit; an unknown id returns false before anything is written.
 */
#include "core/campaign/screen/CampaignNoteActions.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/Gamemastering.h"
#include "core/trade/screen/TradeTransactionLog.h"
#include "core/util/TextServices.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>
#include <vector>

namespace orv {

std::string shortDateTimeText(std::chrono::system_clock::time_point time, std::string_view timeZone) {
    const icu::Locale locale(TextServices::locale().c_str());
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kShort, locale));
    if (!format)
        return {};
    // adoptTimeZone takes ownership of the zone that createTimeZone allocates, so nothing is freed
    // here. With an empty name the formatter keeps ICU's default zone.
    if (!timeZone.empty())
        format->adoptTimeZone(icu::TimeZone::createTimeZone(
            icu::UnicodeString::fromUTF8(icu::StringPiece(timeZone.data(), static_cast<int32_t>(timeZone.size())))));
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    icu::UnicodeString text;
    format->format(static_cast<UDate>(millis), text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

CampaignNote sessionEndNote(const Campaign& campaign, std::chrono::system_clock::time_point now,
                            std::string_view timeZone) {
    CampaignNote note;
    note.campaignCode = campaign.code;
    note.number = nextNoteNumber(campaign);
    note.date = campaign.date;
    // The date was copied whole from the campaign, id included; a new id keeps the note's date
    // distinct from the campaign's own.
    note.date.id = Uuid::random();
    note.showOnCalendar = false;
    note.title = "End of session (RL Date: " + shortDateTimeText(now, timeZone) + ")";
    note.content = "Session ended on " + campaign.date.labelledString() + ".";
    return note;
}

bool endSession(Gamemastering& store, const Uuid& campaignID, const WallClock& now, std::string_view timeZone) {
    const Campaign* campaign = store.find(campaignID);
    if (!campaign)
        return false;
    // An empty `now` falls back to the system clock; a supplied one fixes the time that appears in
    // the title.
    CampaignNote note = sessionEndNote(*campaign, now ? now() : std::chrono::system_clock::now(), timeZone);
    return store.edit(campaignID, [&note](Campaign& c) { c.notes.push_back(std::move(note)); });
}

std::vector<std::int64_t> renumberedNoteNumbers(const Campaign& campaign) {
    const auto& notes = campaign.notes;
    struct Item {
        std::int64_t year, day, hour, minute, number;
        std::size_t position;
    };
    std::vector<Item> items;
    items.reserve(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const CampaignNote& n = notes[i];
        items.push_back({n.date.year, n.date.day, n.date.hour, n.date.minute, n.number, i});
    }
    // Notes of the same minute are ordered by their old number, and the stable sort leaves those
    // that also share a number in list order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.year, a.day, a.hour, a.minute, a.number) < std::tie(b.year, b.day, b.hour, b.minute, b.number);
    });
    std::vector<std::int64_t> numbers(notes.size());
    for (std::size_t place = 0; place < items.size(); ++place)
        numbers[items[place].position] = static_cast<std::int64_t>(place) + 1;
    return numbers;
}

bool renumberNotes(Gamemastering& store, const Uuid& campaignID) {
    const Campaign* campaign = store.find(campaignID);
    if (!campaign)
        return false;
    const std::vector<std::int64_t> numbers = renumberedNoteNumbers(*campaign);
    return store.edit(campaignID, [&numbers](Campaign& c) {
        // The numbers are matched to notes by position, so a list of another length is left alone.
        if (c.notes.size() != numbers.size())
            return;
        for (std::size_t i = 0; i < numbers.size(); ++i)
            if (c.notes[i].number != numbers[i])
                c.notes.mutableAt(i).number = numbers[i];  // the others stay shared, untouched
    });
}

}  // namespace orv
