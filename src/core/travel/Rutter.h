#pragma once
// A trade route that a faction runs between two hexes. Older files embedded the whole faction
// under "faction"; such a rutter keeps it aside for the universe loader to reconcile, and only
// "factionID" is ever written.

#include "core/factions/Faction.h"
#include "core/model/GalacticCoordinates.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

enum class RutterAge { uncharted, recent, lessThanOne, oneToFive, fivePlus };

const std::array<RutterAge, 5>& allRutterAges();
std::string_view toString(RutterAge age);
std::optional<RutterAge> parseRutterAge(std::string_view text);
// "Recent (< 1 month)", "More than five years" …
std::string_view displayText(RutterAge age);

struct Rutter {
    Uuid id = Uuid::random();
    Uuid factionID;
    GalacticCoordinates start;
    GalacticCoordinates end;
    bool mainTradeRoute = false;
    RutterAge age = RutterAge::uncharted;
    // Only on a rutter read from the old form; never written, never compared.
    std::optional<Faction> legacyFaction;

    friend bool operator==(const Rutter& a, const Rutter& b) {
        return a.id == b.id && a.factionID == b.factionID && a.start == b.start && a.end == b.end &&
               a.mainTradeRoute == b.mainTradeRoute && a.age == b.age;
    }
};

// "factionID" when present and not null, else the id of the whole "faction" object (required then).
Rutter readRutter(const JsonValue& json);
void writeJson(JsonWriter& w, const Rutter& rutter);

}  // namespace orv

// By id alone: rutters sharing an id share a bucket whatever else differs.
