/*
 * Converts a nebula to and from JSON and supplies the stored and shown texts of its types. Reading
 * and writing use the same four keys, so a change to one side needs the same change on the other.
 * The type travels as its stored text, and the hexes as an array handled one element at a time by
 * the coordinate functions.
 */
#include "core/regions/Nebula.h"

#include "core/util/EnumText.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

struct TypeEntry {
    std::string_view raw;
    std::string_view display;
};

// The enum value is the index, so rows must keep the enumerators' order. The first text goes into
// files; the second can be reworded freely.
constexpr std::array<TypeEntry, 5> typeEntries{{
    {"emission", "Emission"},
    {"reflection", "Reflection"},
    {"dark", "Dark"},
    {"planetary", "Planetary"},
    {"supernovaRemnant", "Supernova Remnant"},
}};

}  // namespace

const std::array<NebulaType, 5>& allNebulaTypes() {
    static constexpr std::array<NebulaType, 5> all{NebulaType::emission, NebulaType::reflection,
                                                   NebulaType::dark, NebulaType::planetary,
                                                   NebulaType::supernovaRemnant};
    return all;
}

std::string_view toString(NebulaType type) {
    return typeEntries[static_cast<std::size_t>(type)].raw;
}

std::string_view displayName(NebulaType type) {
    return typeEntries[static_cast<std::size_t>(type)].display;
}

std::optional<NebulaType> parseNebulaType(std::string_view text) {
    return enumFromTable<NebulaType>(typeEntries, text, [](const auto& entry) { return entry.raw; });
}

Nebula readNebula(const JsonValue& json) {
    const JsonObject o = json.asObject("nebula");
    Nebula nebula;
    nebula.id = o.requireUuid("id");
    nebula.name = o.requireString("name");
    nebula.type = requireEnum(o, "type", &parseNebulaType, "nebula type");
    // Hexes are appended in file order without a check for duplicates; an empty array gives a
    // nebula with no hexes.
    for (JsonValue hex : o.requireArray("hexes"))
        nebula.hexes.push_back(readGalacticCoordinates(hex));
    return nebula;
}

void writeJson(JsonWriter& w, const Nebula& nebula) {
    w.beginObject();
    w.field("id", nebula.id);
    w.field("name", nebula.name);
    w.field("type", toString(nebula.type));
    w.key("hexes");
    w.beginArray();
    for (const GalacticCoordinates& hex : nebula.hexes)
        writeJson(w, hex);
    w.endArray();
    w.endObject();
}

}  // namespace orv
