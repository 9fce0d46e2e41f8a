#pragma once
// One occupied hex of a universe: where it lies, the system placed there and the referee's notes.

#include "core/model/GalacticCoordinates.h"
#include "core/model/StarSystem.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct HexData {
    Uuid id;
    GalacticCoordinates coordinates;
    StarSystem starSystem;
    std::string notes;

    friend bool operator==(const HexData&, const HexData&) = default;
};

// All four keys are required; throws JsonDecodeError.
HexData readHexData(const JsonValue& json);
void writeJson(JsonWriter& w, const HexData& hex);

}  // namespace orv
