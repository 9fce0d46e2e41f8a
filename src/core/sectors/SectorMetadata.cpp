/*
 * Turns a sector's JSON metadata into plain structs, tolerating gaps. Small readers fetch one
 * typed value by key and fall back to an empty or zero value when it is missing or of another
 * type; the list reader builds on them for each array. Only text that does not parse, or whose
 * root is not an object, makes the whole reading fail.
 */
#include "core/sectors/SectorMetadata.h"

#include "core/util/JsonReader.h"

namespace orv::TravellerMapImporter {

namespace {

// A missing key, a value of another type and an empty string all come back as "", so callers
// cannot tell them apart.
std::string textOf(const JsonObject& object, std::string_view key) {
    const auto value = object.find(key);
    return value && value->isString() ? value->asString() : std::string();
}

std::int64_t integerOf(const JsonObject& object, std::string_view key) {
    const auto value = object.find(key);
    return value && value->isInt() ? value->asInt() : 0;
}

// Unlike the integer reader, this keeps a missing value distinct from a written 0.
std::optional<double> numberOf(const JsonObject& object, std::string_view key) {
    const auto value = object.find(key);
    if (!value || !value->isNumber())
        return std::nullopt;
    return value->asDouble();
}

// The list under `key` read element by element, or empty when any part of it is unreadable.
template <class T, class Read>
std::vector<T> listOf(const JsonObject& object, std::string_view key, Read read) {
    // A list is taken whole or not at all: if the second of three elements is a string, the result
    // is empty rather than two entries. An object that merely lacks some keys still counts and
    // gets the fallback values.
    const auto value = object.find(key);
    if (!value || !value->isArray())
        return {};
    std::vector<T> list;
    for (const JsonValue element : value->asArray()) {
        if (!element.isObject())
            return {};
        list.push_back(read(element.asObject()));
    }
    return list;
}

}  // namespace

std::optional<SectorMetadata> readSectorMetadata(std::string_view json) {
    auto document = JsonDocument::parse(json);
    if (!document || !document->root().isObject())
        return std::nullopt;
    const JsonObject root = document->root().asObject();

    // From here nothing fails: the document {} gives metadata with empty lists and an empty
    // abbreviation.
    SectorMetadata metadata;
    metadata.names =
        listOf<MetaName>(root, "Names", [](const JsonObject& o) { return MetaName{textOf(o, "Text")}; });
    metadata.routes = listOf<MetaRoute>(root, "Routes", [](const JsonObject& o) {
        MetaRoute route;
        route.start = textOf(o, "Start");
        route.end = textOf(o, "End");
        route.startOffsetX = integerOf(o, "StartOffsetX");
        route.startOffsetY = integerOf(o, "StartOffsetY");
        route.endOffsetX = integerOf(o, "EndOffsetX");
        route.endOffsetY = integerOf(o, "EndOffsetY");
        route.allegiance = textOf(o, "Allegiance");
        route.width = numberOf(o, "Width");
        return route;
    });
    metadata.labels = listOf<MetaLabel>(root, "Labels", [](const JsonObject& o) {
        // The values are matched to the struct's members by position, so this order must follow
        // the declaration; swapping two texts would still compile.
        return MetaLabel{textOf(o, "Text"), textOf(o, "Hex"), textOf(o, "Color"), textOf(o, "Size")};
    });
    metadata.subsectors = listOf<MetaSubsector>(root, "Subsectors", [](const JsonObject& o) {
        return MetaSubsector{textOf(o, "Name"), textOf(o, "Index")};
    });
    metadata.borders = listOf<MetaBorder>(root, "Borders", [](const JsonObject& o) {
        return MetaBorder{textOf(o, "Path"), textOf(o, "Allegiance"), textOf(o, "Label"),
                          textOf(o, "LabelPosition"), textOf(o, "Color")};
    });
    metadata.abbreviation = textOf(root, "Abbreviation");
    return metadata;
}

std::string firstSectorName(const SectorMetadata& metadata) {
    // Names without text were read as empty strings and are passed over here: "" followed by
    // "Alpha" gives "Alpha". The result is empty when no entry has text.
    for (const MetaName& name : metadata.names) {
        if (!name.text.empty())
            return name.text;
    }
    return {};
}

}  // namespace orv::TravellerMapImporter
