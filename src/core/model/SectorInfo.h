#pragma once
// A sector's numbers with its name and short code, as the universe lists them.

#include "core/util/HashCombine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct SectorInfo {
    std::int64_t sectorX = 0;
    std::int64_t sectorY = 0;
    std::string name;
    std::string abbreviation;

    friend bool operator==(const SectorInfo&, const SectorInfo&) = default;
};

// Missing or null numbers read as 0 and texts as ""; another JSON type throws JsonDecodeError.
SectorInfo readSectorInfo(const JsonValue& json);
void writeJson(JsonWriter& w, const SectorInfo& value);

}  // namespace orv
