#pragma once
// Value of the "interplanetary-travel" window: the hex and, optionally, the world travelled from.

#include "core/model/GalacticCoordinates.h"
#include "core/util/HashCombine.h"
#include "core/util/Uuid.h"

#include <functional>
#include <optional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct InterplanetaryTravelTarget {
    GalacticCoordinates coordinates{};
    std::optional<Uuid> fromWorldID;

    friend bool operator==(const InterplanetaryTravelTarget&, const InterplanetaryTravelTarget&) = default;
};

// Throws JsonDecodeError when a member has the wrong shape.
InterplanetaryTravelTarget readInterplanetaryTravelTarget(const JsonValue& json);
void writeJson(JsonWriter& w, const InterplanetaryTravelTarget& value);

}  // namespace orv
