#pragma once
// The star map's mode: what the referee sees, or what the players may see.

#include <optional>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

enum class MapViewMode { referee, player };

std::string_view toString(MapViewMode mode);  // "referee" or "player"
std::optional<MapViewMode> parseMapViewMode(std::string_view text);

// Any other text than "referee" or "player" throws JsonDecodeError.
MapViewMode readMapViewMode(const JsonValue& json);
void writeJson(JsonWriter& w, MapViewMode mode);

}  // namespace orv
