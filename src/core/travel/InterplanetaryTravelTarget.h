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

template <>
struct std::hash<orv::InterplanetaryTravelTarget> {
    std::size_t operator()(const orv::InterplanetaryTravelTarget& v) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, v.coordinates);
        orv::hashField(seed, v.fromWorldID);
        return seed;
    }
};
