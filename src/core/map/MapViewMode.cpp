/*
 * Ties each map view mode to one spelling that parsing, JSON reading and JSON writing share. A new
 * mode needs both a case in toString and a branch in parseMapViewMode.
 */
#include "core/map/MapViewMode.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <string>

namespace orv {

std::string_view toString(MapViewMode mode) {
    switch (mode) {
        case MapViewMode::referee:
            return "referee";
        case MapViewMode::player:
            return "player";
    }
    // Reached only by a value that is no enumerator, such as a cast integer.
    return "referee";
}

std::optional<MapViewMode> parseMapViewMode(std::string_view text) {
    if (text == "referee")
        return MapViewMode::referee;
    if (text == "player")
        return MapViewMode::player;
    return std::nullopt;
}

MapViewMode readMapViewMode(const JsonValue& json) {
    const auto text = json.asStringView("mapViewMode");
    if (auto mode = parseMapViewMode(text))
        return *mode;
    throw JsonDecodeError("Unknown map view mode \"" + std::string(text) + "\".");
}

void writeJson(JsonWriter& w, MapViewMode mode) {
    w.value(toString(mode));
}

}  // namespace orv
