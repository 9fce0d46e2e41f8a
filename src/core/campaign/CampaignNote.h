#pragma once
// One numbered, dated entry of a campaign's log, with an optional attached file.

#include "core/campaign/NoteFileLink.h"
#include "core/model/UniverseDate.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct CampaignNote {
    Uuid id = Uuid::random();
    std::string campaignCode;
    std::int64_t number = 1;
    UniverseDate date;
    bool showOnCalendar = false;
    std::string title;
    std::string content;
    std::optional<NoteFileLink> fileLink;

    // Field by field; texts byte for byte, the date without its id.
    friend bool operator==(const CampaignNote&, const CampaignNote&) = default;
};

// The log's order: the earlier date first, then the smaller number.
bool campaignNoteOrder(const CampaignNote& a, const CampaignNote& b);

// "id", "campaignCode", "number", "date" and "title" required, "showOnCalendar" and "content"
// optional; a "fileLink" that does not read as a link is no link. Throws JsonDecodeError.
CampaignNote readCampaignNote(const JsonValue& json);
// The seven keys, then "fileLink" only when there is one.
void writeJson(JsonWriter& w, const CampaignNote& note);

}  // namespace orv
