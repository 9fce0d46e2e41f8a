/*
 * Formats a stardate for display and converts it to and from a JSON object of four integers.
 * Padding belongs to the display text alone.
 */
#include "core/factions/Stardate.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/ZeroPad.h"

namespace orv {

// Year 1105, day 7, hour 3, minute 5 gives "1105.007.03:05". The year is not padded, so texts with
// years of different lengths do not sort by date.
std::string Stardate::displayString() const {
    return std::to_string(year) + "." + zeroPaddedThree(day) + "." + zeroPaddedTwo(hour) + ":" +
           zeroPaddedTwo(minute);
}

Stardate readStardate(const JsonValue& json) {
    const JsonObject o = json.asObject("date");
    Stardate date;
    date.year = o.requireInt("year");
    date.day = o.requireInt("day");
    date.hour = o.requireInt("hour");
    date.minute = o.requireInt("minute");
    return date;
}

void writeJson(JsonWriter& w, const Stardate& date) {
    w.beginObject();
    w.field("year", date.year);
    w.field("day", date.day);
    w.field("hour", date.hour);
    w.field("minute", date.minute);
    w.endObject();
}

}  // namespace orv
