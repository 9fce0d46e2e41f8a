#pragma once
// A campaign's JSON object, the same in the campaign list and in a backup but for the form of
// `created`, which the file chooses. Keys are written in the record's field order, then the keys
// this version does not know, as read.

#include "core/campaign/Campaign.h"
#include "core/util/RealTime.h"

namespace orv {

class JsonValue;
class JsonWriter;
class Log;

enum class CreatedForm {
    internetDateTime,  // the campaign list: "2025-02-03T09:00:00Z"
    referenceSeconds,  // a backup: seconds since 1 January 2001 as a number
};

struct CampaignReading {
    CreatedForm form = CreatedForm::internetDateTime;
    RealTime now = realTimeNow();  // `created` of a campaign that has none
    Log* log = nullptr;            // told of note ids given afresh; none: nobody
};

// Throws JsonDecodeError: a missing or ill-typed "id", "name", "code" or "date", or any present
// value of the wrong type (the roster excepted: what reads in neither form is kept as read).
Campaign readCampaign(const JsonValue& json, const CampaignReading& reading = {});
void writeJson(JsonWriter& w, const Campaign& campaign, CreatedForm form);

}  // namespace orv
