/*
 * Converts the parsed metadata of one sector into routes and labels positioned in the universe.
 * The three conversions are independent, share no state and work alike: each walks one list in
 * order, skips entries it cannot place and returns the rest by value. Route ends may lie in other
 * sectors, so they pass through an offset and renumbering step. Labels are put straight into the
 * sector the caller names.
 */
#include "core/sectors/SectorMetadataImport.h"

#include "core/factions/FactionColor.h"
#include "core/model/HexLayout.h"
#include "core/sectors/HexPosition.h"
#include "core/universe/TrimWhitespace.h"
#include "core/util/CheckedMath.h"

#include <optional>

namespace orv::TravellerMapImporter {

namespace {

// One end of a route: the hex read in the sector the offsets name, then renumbered so that a
// column past 32 or a row past 40 lands in the neighbouring sector.
std::optional<GalacticCoordinates> routeEnd(std::string_view hex, std::int64_t sectorX, std::int64_t sectorY,
                                            std::int64_t offsetX, std::int64_t offsetY) {
    const auto position = parseHexPosition(hex);
    if (!position)
        return std::nullopt;
    // The service counts offset rows downwards, the universe counts sectors upwards.
    const GalacticCoordinates raw{wrappingAdd(sectorX, offsetX), wrappingSub(sectorY, offsetY),
                                  position->first, position->second};
    // With sectorX 2, offsetX 1 and column 33, the raw position is column 33 of sector 3, which
    // comes out as column 1 of sector 4.
    return HexLayout::coordinatesFromGlobal(HexLayout::globalColumn(raw), HexLayout::globalRow(raw));
}

// Only ASCII capitals are folded, so "Large" and "LARGE" both give 28. An empty or unknown size
// gives 18.
double labelSize(std::string_view size) {
    std::string lower(size);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == "small")
        return 14;
    if (lower == "large")
        return 28;
    return 18;
}

}  // namespace

std::vector<ImportedRoute> importedRoutes(const SectorMetadata& metadata, std::int64_t sectorX,
                                          std::int64_t sectorY) {
    std::vector<ImportedRoute> routes;
    routes.reserve(metadata.routes.size());
    for (const MetaRoute& route : metadata.routes) {
        const auto start = routeEnd(route.start, sectorX, sectorY, route.startOffsetX, route.startOffsetY);
        const auto end = routeEnd(route.end, sectorX, sectorY, route.endOffsetX, route.endOffsetY);
        // One unreadable end drops the whole route, so an index into the result need not match the
        // index in the metadata.
        if (!start || !end)
            continue;
        // The comparison is strict: a width of 1.0 or no width gives false, 1.5 gives true.
        routes.push_back({*start, *end, route.allegiance, route.width.has_value() && *route.width > 1.0});
    }
    return routes;
}

std::vector<StarmapLabel> importedLabels(const SectorMetadata& metadata, std::int64_t sectorX,
                                         std::int64_t sectorY) {
    std::vector<StarmapLabel> labels;
    for (const MetaLabel& meta : metadata.labels) {
        const auto position = parseHexPosition(meta.hex);
        if (meta.text.empty() || !position)
            continue;
        StarmapLabel label;
        label.text = meta.text;
        label.size = labelSize(meta.size);
        label.color = nearestToColorText(meta.color);
        label.angle = 0;
        // Unlike a route end, this position is not renumbered: a hex that reads as column 33 stays
        // column 33 of this sector.
        label.position = {sectorX, sectorY, position->first, position->second};
        label.category.clear();
        labels.push_back(std::move(label));
    }
    return labels;
}

std::vector<StarmapLabel> subsectorNameLabels(const SectorMetadata& metadata, std::int64_t sectorX,
                                              std::int64_t sectorY) {
    std::vector<StarmapLabel> labels;
    for (const MetaSubsector& subsector : metadata.subsectors) {
        // Trimmed before the test, so a name of blanks alone yields no label.
        std::string name = trimBlanksAndTabs(subsector.name);
        if (name.empty() || subsector.index.empty())
            continue;
        // Only the first character counts; a multi-byte first character is no letter A to P.
        char letter = subsector.index.front();
        if (letter >= 'a' && letter <= 'z')
            letter = static_cast<char>(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'P')
            continue;
        const int k = letter - 'A';
        StarmapLabel label;
        label.text = std::move(name);
        label.size = 20;
        label.color = FactionColor::grey;
        label.angle = 0;
        // Subsectors are 8 columns by 10 rows, lettered row by row, four across. For G, k is 6,
        // giving column 2 * 8 + 4 = 20 and row 1 * 10 + 5 = 15.
        label.position = {sectorX, sectorY, (k % 4) * 8 + 4, (k / 4) * 10 + 5};
        label.category = std::string(kSubsectorNameCategory);
        labels.push_back(std::move(label));
    }
    return labels;
}

}  // namespace orv::TravellerMapImporter
