#pragma once
// A free text placed on the star map at one hex, with its own size, colour, rotation and an
// optional category word ("Sector Name", "Subsector Name", …; empty for none).

#include "core/factions/FactionColor.h"
#include "core/model/GalacticCoordinates.h"
#include "core/util/Uuid.h"

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct StarmapLabel {
    Uuid id = Uuid::random();
    std::string text;
    double size = 12;  // font size in points
    FactionColor color = FactionColor::white;
    // Rotation about the text's centre in radians, 0 horizontal; stored in JSON as a plain
    // number of radians.
    double angle = 0;
    GalacticCoordinates position;
    std::string category;

    friend bool operator==(const StarmapLabel&, const StarmapLabel&) = default;
    // By the locale's lower-cased text in plain code-point order; Alpha and alpha are equivalent.
    friend std::weak_ordering operator<=>(const StarmapLabel& a, const StarmapLabel& b);
};

// Every key required but "category" (absent or null: empty), which is always written.
StarmapLabel readStarmapLabel(const JsonValue& json);
void writeJson(JsonWriter& w, const StarmapLabel& label);

}  // namespace orv
