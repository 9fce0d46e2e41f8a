/*
 * Maps trade routes to and from JSON and gives each age its two texts. A single table indexed by
 * the enum's value holds both: the raw text goes through files by way of toString and
 * parseRutterAge, the display text goes to the screen.
 */
#include "core/travel/Rutter.h"

#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <string>

namespace orv {

namespace {

struct AgeEntry {
    std::string_view raw;
    std::string_view display;
};

// Entries must stand in the order of RutterAge, because toString and displayText index by the
// enum's value. Changing a raw text makes ages already saved under it unreadable.
constexpr std::array<AgeEntry, 5> ageEntries{{
    {"uncharted", "Uncharted"},
    {"recent", "Recent (< 1 month)"},
    {"lessThanOne", "Less than a year"},
    {"oneToFive", "One to five years"},
    {"fivePlus", "More than five years"},
}};

}  // namespace

const std::array<RutterAge, 5>& allRutterAges() {
    static constexpr std::array<RutterAge, 5> all{RutterAge::uncharted, RutterAge::recent,
                                                  RutterAge::lessThanOne, RutterAge::oneToFive,
                                                  RutterAge::fivePlus};
    return all;
}

std::string_view toString(RutterAge age) {
    return ageEntries[static_cast<std::size_t>(age)].raw;
}

std::string_view displayText(RutterAge age) {
    return ageEntries[static_cast<std::size_t>(age)].display;
}

std::optional<RutterAge> parseRutterAge(std::string_view text) {
    return enumFromTable<RutterAge>(ageEntries, text, [](const auto& entry) { return entry.raw; });
}

Rutter readRutter(const JsonValue& json) {
    const JsonObject o = json.asObject("rutter");
    Rutter rutter;
    rutter.id = o.requireUuid("id");
    rutter.start = readGalacticCoordinates(o.require("start"));
    rutter.end = readGalacticCoordinates(o.require("end"));
    rutter.mainTradeRoute = o.requireBool("mainTradeRoute");
    rutter.age = requireEnum(o, "age", &parseRutterAge, "rutter age");
    // An id wins over an embedded faction, which is then not even read.
    if (auto factionID = o.optUuid("factionID")) {
        rutter.factionID = *factionID;
    } else {
        Faction legacy = readFaction(o.require("faction"));
        // The id is taken before the move, which may leave the faction's contents unspecified.
        rutter.factionID = legacy.id;
        rutter.legacyFaction = std::move(legacy);
    }
    return rutter;
}

// A rutter read from the old form is written in the new one, so its embedded faction does not
// survive a save.
void writeJson(JsonWriter& w, const Rutter& rutter) {
    w.beginObject();
    w.field("id", rutter.id);
    w.field("factionID", rutter.factionID);
    w.key("start");
    writeJson(w, rutter.start);
    w.key("end");
    writeJson(w, rutter.end);
    w.field("mainTradeRoute", rutter.mainTradeRoute);
    w.field("age", toString(rutter.age));
    w.endObject();
}

}  // namespace orv
