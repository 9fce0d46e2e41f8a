/*
 * Defines the sort orders, the search test and the subsector number directly on hexes, without
 * cached keys. The name and main-world orders share one comparison that falls back to coordinates,
 * and the search looks through one text at a time. SystemListIndex uses the same location text,
 * main-world name and subsector number for its entries, so a change to any of these alters its
 * rows as well.
 */
#include "core/systems/SystemListOrder.h"

#include "core/model/HexData.h"
#include "core/util/TextServices.h"

#include <tuple>

namespace orv {

namespace {

auto coordinateKey(const GalacticCoordinates& c) {
    return std::make_tuple(c.sectorX, c.sectorY, subsectorIndex(c), c.column, c.row);
}

bool namedOrder(const std::string& keyA, const std::string& keyB, const HexData& a, const HexData& b) {
    // With just one name empty, a comes first if it is the named one. Two empty names go on to the
    // coordinates.
    if (keyA.empty() != keyB.empty())
        return !keyA.empty();
    const auto order = TextServices::compareCaseInsensitive(keyA, keyB);
    if (order != 0)
        return order < 0;
    return coordinateOrder(a, b);
}

}  // namespace

std::string_view toString(SystemSort sort) {
    switch (sort) {
        case SystemSort::coordinates:
            return "Coordinates";
        case SystemSort::name:
            return "System Name";
        case SystemSort::mainWorld:
            return "Main World";
    }
    // Reached only by a value outside the three cases.
    return "Coordinates";
}

// The match is exact, including case, and goes through toString() so that both directions share
// one set of texts.
std::optional<SystemSort> parseSystemSort(std::string_view text) {
    for (SystemSort sort : kAllSystemSorts)
        if (toString(sort) == text)
            return sort;
    return std::nullopt;
}

std::int64_t subsectorIndex(const GalacticCoordinates& c) {
    // Written so that neither the subtraction nor the sum can overflow for any stored number.
    const std::int64_t r = c.row < 1 ? 0 : c.row - 1;
    const std::int64_t col = c.column < 1 ? 0 : c.column - 1;
    return (r / 10) * 4 + col / 8;
}

std::string searchLocationText(const GalacticCoordinates& c) {
    return c.description() + " " + c.subsectorLetter();
}

bool matchesSearch(const HexData& hex, std::string_view query) {
    if (TextServices::containsCaseInsensitive(searchLocationText(hex.coordinates), query))
        return true;
    if (TextServices::containsCaseInsensitive(hex.starSystem.name, query))
        return true;
    for (const auto& star : hex.starSystem.stars)
        for (const auto& world : star.worlds)
            if (TextServices::containsCaseInsensitive(world.name, query))
                return true;
    return false;
}

bool coordinateOrder(const HexData& a, const HexData& b) {
    return coordinateKey(a.coordinates) < coordinateKey(b.coordinates);
}

bool nameOrder(const HexData& a, const HexData& b) {
    return namedOrder(a.starSystem.name, b.starSystem.name, a, b);
}

bool mainWorldOrder(const HexData& a, const HexData& b) {
    return namedOrder(mainWorldNameOf(a), mainWorldNameOf(b), a, b);
}

// The result is empty for a missing main world and for an unnamed one alike, so both sort last in
// mainWorldOrder().
std::string mainWorldNameOf(const HexData& hex) {
    const auto index = hex.starSystem.mainWorldIndex();
    if (!index)
        return {};
    return hex.starSystem.stars[index->star].worlds[index->world].name;
}

}  // namespace orv
