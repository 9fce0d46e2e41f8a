/*
 * Finds one system on the star map from typed text and works out the transform that brings it to
 * the middle of the view. searchMap drives the rest: findVisibleSystem trims and folds the query
 * once, then tests the index's visible systems in order until systemMatchesSearch accepts one. The
 * index's entries lead into the universe's data by position, so both must describe the same state.
 */
#include "core/map/scene/MapSearch.h"

#include "core/map/scene/MapViewGeometry.h"
#include "core/map/scene/StarMapIndex.h"
#include "core/map/scene/StarMapSession.h"
#include "core/model/HexData.h"
#include "core/universe/TrimWhitespace.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "core/util/Utf8.h"

#include <algorithm>

namespace orv {

namespace {

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Most names are ASCII, which folds to its lower case: compare in place rather than build a
// folded copy of every text of every system.
bool containsFolded(std::string_view text, std::string_view folded) {
    if (!isAscii(text))
        return TextServices::searchKey(text).find(folded) != std::string::npos;
    // Must come before the subtraction below, which would otherwise step back past the start of
    // the text.
    if (folded.size() > text.size())
        return false;
    // The last start that still leaves room for the query: "Sol" searched for "ol" is tried at
    // positions 0 and 1 only.
    const auto last = text.end() - static_cast<std::ptrdiff_t>(folded.size());
    for (auto start = text.begin(); start <= last; ++start)
        if (std::equal(folded.begin(), folded.end(), start,
                       [](char f, char t) { return f == asciiLower(t); }))
            return true;
    return false;
}

}  // namespace

// Matched as one string, so "0101 a" finds "00-0101 A" but "0101a" does not, for want of the
// space.
std::string mapSearchLocationText(const GalacticCoordinates& c) {
    return GalacticCoordinates::sectorXLabel(c.sectorX) + GalacticCoordinates::sectorYLabel(c.sectorY) + "-" +
           c.hexCode() + " " + c.subsectorLetter();
}

bool systemMatchesSearch(const HexData& hex, std::string_view foldedQuery) {
    const StarSystem& system = hex.starSystem;
    if (containsFolded(mapSearchLocationText(hex.coordinates), foldedQuery) ||
        containsFolded(system.name, foldedQuery))
        return true;
    for (const Star& star : system.stars) {
        if (star.properName && containsFolded(*star.properName, foldedQuery))
            return true;
        for (const WorldData& world : star.worlds)
            if (containsFolded(world.name, foldedQuery))
                return true;
    }
    return false;
}

const HexData* findVisibleSystem(const VelmariUniverse& universe, const StarMapIndex& index,
                                 std::string_view query) {
    const std::string trimmed = trimWhitespaceAndNewlines(query);
    // An empty query would be contained in every text and so match the first visible system.
    if (trimmed.empty())
        return nullptr;
    const std::string folded = TextServices::searchKey(trimmed);
    const auto& data = universe.data();
    for (std::uint32_t i : index.visibleSystems()) {
        const HexData& hex = data[index.systems()[i].dataIndex];
        if (systemMatchesSearch(hex, folded))
            return &hex;
    }
    // A hit is returned as a pointer into the universe's data, to be used before that data
    // changes.
    return nullptr;
}

MapTransform transformCentredOn(const GalacticCoordinates& coordinates, double viewWidth, double viewHeight,
                                double scale) {
    const MapPoint c = mapCenter(coordinates);
    // Solves view = offset + scale × map for the offset: width 800, scale 2 and a centre at x = 90
    // give 400 − 180 = 220, and 220 + 2 × 90 is 400 again.
    return MapTransform{scale, MapOffset{viewWidth * 0.5 - scale * c.x, viewHeight * 0.5 - scale * c.y}};
}

std::optional<MapSearchHit> searchMap(StarMapSession& session, std::string_view query) {
    const HexData* hit = findVisibleSystem(session.universe(), session.index(), query);
    if (!hit)
        return std::nullopt;
    const double scale = session.effectiveTransform().scale;
    return MapSearchHit{hit->coordinates, transformCentredOn(hit->coordinates, session.viewWidth(),
                                                             session.viewHeight(), scale)};
}

}  // namespace orv
