/*
 * Reads and writes one note of a campaign's log and defines the order of notes by date. Reading
 * and writing share a key table addressed by position.
 */
#include "core/campaign/CampaignNote.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <array>
#include <string_view>

namespace orv {
namespace {

// The functions below use these positions as plain numbers, so a new key goes at the end, with the
// size here and in JsonMembers raised.
constexpr std::array<std::string_view, 8> kKeys = {
    "id", "campaignCode", "number", "date", "showOnCalendar", "title", "content", "fileLink",
};

std::optional<NoteFileLink> readLinkIfAny(const std::optional<JsonValue>& value) {
    if (!value)
        return std::nullopt;
    try {
        return readNoteFileLink(*value);
    } catch (const JsonDecodeError&) {
        return std::nullopt;  // a link that does not read leaves the note without one
    }
}

}  // namespace

// Notes of the same date are ordered by number. Equal date and number give false both ways, as
// sorting requires.
bool campaignNoteOrder(const CampaignNote& a, const CampaignNote& b) {
    if (a.date != b.date)
        return a.date < b.date;
    return a.number < b.number;
}

// Braces evaluate left to right, so the first faulty member decides the error.
CampaignNote readCampaignNote(const JsonValue& json) {
    const JsonMembers<8> o(json.asObject("note"), kKeys);
    // Every member given in order: no random ids are drawn only to be replaced.
    return CampaignNote{
        o.requireUuid(0),
        o.requireString(1),
        o.requireInt(2),
        readUniverseDate(o.require(3)),
        o.boolOr(4, false),
        o.requireString(5),
        o.optString(6).value_or(std::string()),
        readLinkIfAny(o.get(7)),
    };
}

void writeJson(JsonWriter& w, const CampaignNote& note) {
    w.beginObject();
    w.field(kKeys[0], note.id);
    w.field(kKeys[1], note.campaignCode);
    w.field(kKeys[2], note.number);
    w.key(kKeys[3]);
    writeJson(w, note.date);
    w.field(kKeys[4], note.showOnCalendar);
    w.field(kKeys[5], note.title);
    w.field(kKeys[6], note.content);
    // No key is written for a note without a link.
    if (note.fileLink) {
        w.key(kKeys[7]);
        writeJson(w, *note.fileLink);
    }
    w.endObject();
}

}  // namespace orv
