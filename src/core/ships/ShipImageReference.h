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
