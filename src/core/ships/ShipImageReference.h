#pragma once
// Value of the "ship-image" window: a saved design and one of its image files.

#include "core/util/HashCombine.h"
#include "core/util/Uuid.h"

#include <functional>
#include <optional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct ShipImageReference {
    Uuid designID{};
    std::string filename{};

    friend bool operator==(const ShipImageReference&, const ShipImageReference&) = default;
};

// Throws JsonDecodeError when a member has the wrong shape.
ShipImageReference readShipImageReference(const JsonValue& json);
void writeJson(JsonWriter& w, const ShipImageReference& value);

}  // namespace orv

template <>
struct std::hash<orv::ShipImageReference> {
    std::size_t operator()(const orv::ShipImageReference& v) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, v.designID);
        orv::hashField(seed, v.filename);
        return seed;
    }
};
