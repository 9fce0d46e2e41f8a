#pragma once
// The metadata answer of the Traveller Map service for one sector: its names, trade routes,
// free labels, subsector names, borders and abbreviation, read tolerantly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::TravellerMapImporter {

struct MetaName {
    std::string text;
    friend bool operator==(const MetaName&, const MetaName&) = default;
};

struct MetaRoute {
    std::string start;  // hex numbers such as "0140"
    std::string end;
    std::int64_t startOffsetX = 0;  // sectors; X rightwards, Y downwards as the service counts
    std::int64_t startOffsetY = 0;
    std::int64_t endOffsetX = 0;
    std::int64_t endOffsetY = 0;
    std::string allegiance;
    std::optional<double> width;
    friend bool operator==(const MetaRoute&, const MetaRoute&) = default;
};

struct MetaLabel {
    std::string text;
    std::string hex;
    std::string color;  // colour text
    std::string size;   // "small", "large" or anything else
    friend bool operator==(const MetaLabel&, const MetaLabel&) = default;
};

struct MetaSubsector {
    std::string name;
    std::string index;  // letter A to P
    friend bool operator==(const MetaSubsector&, const MetaSubsector&) = default;
};

struct MetaBorder {
    std::string path;  // hex numbers separated by blanks
    std::string allegiance;
    std::string label;
    std::string labelPosition;
    std::string color;
    friend bool operator==(const MetaBorder&, const MetaBorder&) = default;
};

struct SectorMetadata {
    std::vector<MetaName> names;
    std::vector<MetaRoute> routes;
    std::vector<MetaLabel> labels;
    std::vector<MetaSubsector> subsectors;
    std::vector<MetaBorder> borders;
    std::string abbreviation;
    friend bool operator==(const SectorMetadata&, const SectorMetadata&) = default;
};

// Every key is read on its own: missing, null or of another type gives its default; a list that
// is not an array of objects gives an empty list. Only text that is not a JSON object fails.
std::optional<SectorMetadata> readSectorMetadata(std::string_view json);

// The first non-empty name, or an empty text.
std::string firstSectorName(const SectorMetadata& metadata);

}  // namespace orv::TravellerMapImporter
