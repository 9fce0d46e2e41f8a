#include "core/campaign/CampaignNote.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <array>
#include <string_view>

namespace orv {
namespace {

constexpr std::array<std::string_view, 8> kKeys = {
    "id", "campaignCode", "number", "date", "showOnCalendar", "title", "content", "fileLink",
};

}  // namespace

bool campaignNoteOrder(const CampaignNote& a, const CampaignNote& b) {
    if (a.date != b.date)
        return a.date < b.date;
    return a.number < b.number;
}

CampaignNote readCampaignNote(const JsonValue& json) {
    const JsonMembers<8> o(json.asObject("note"), kKeys);
    CampaignNote note;
    note.id = o.requireUuid(0);
    note.campaignCode = o.requireString(1);
    note.number = o.requireInt(2);
    note.date = readUniverseDate(o.require(3));
    note.title = o.requireString(5);
    note.showOnCalendar = o.boolOr(4, false);
    if (auto content = o.optString(6))
        note.content = std::move(*content);
    if (auto link = o.get(7)) {
        try {
            note.fileLink = readNoteFileLink(*link);
        } catch (const JsonDecodeError&) {
            // A link that does not read leaves the note without one; the note itself still reads.
        }
    }
    return note;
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
    if (note.fileLink) {
        w.key(kKeys[7]);
        writeJson(w, *note.fileLink);
    }
    w.endObject();
}

}  // namespace orv
