#pragma once
// A named area of the star map made of whole hexes, kept in the order they were added.

#include "core/model/GalacticCoordinates.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

enum class NebulaType { emission, reflection, dark, planetary, supernovaRemnant };

const std::array<NebulaType, 5>& allNebulaTypes();
std::string_view toString(NebulaType type);  // the case name: "supernovaRemnant"
std::optional<NebulaType> parseNebulaType(std::string_view text);
std::string_view displayName(NebulaType type);  // "Supernova Remnant"

struct Nebula {
    Uuid id = Uuid::random();
    std::string name;
    NebulaType type = NebulaType::emission;
    std::vector<GalacticCoordinates> hexes;

    friend bool operator==(const Nebula&, const Nebula&) = default;
};

// All four keys required.
Nebula readNebula(const JsonValue& json);
void writeJson(JsonWriter& w, const Nebula& nebula);

}  // namespace orv
