#pragma once
// Value of the "world-info" window: the hex and, optionally, the world shown.

#include "core/model/GalacticCoordinates.h"
#include "core/util/HashCombine.h"
#include "core/util/Uuid.h"

#include <functional>
#include <optional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct WorldInfoTarget {
    GalacticCoordinates coordinates{};
    std::optional<Uuid> worldID;

    friend bool operator==(const WorldInfoTarget&, const WorldInfoTarget&) = default;
};

// Throws JsonDecodeError when a member has the wrong shape.
WorldInfoTarget readWorldInfoTarget(const JsonValue& json);
void writeJson(JsonWriter& w, const WorldInfoTarget& value);

}  // namespace orv
