#pragma once
// The star map's system search: the first visible system, in the universe's order, whose
// location text, name, star names or world names contain the query (case ignored), and the
// transform that centres it at the current zoom.

#include "core/map/MapTransform.h"
#include "core/model/GalacticCoordinates.h"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

class StarMapIndex;
class StarMapSession;
class VelmariUniverse;
struct HexData;

// "00-0101 A": the two sector texts, "-", the hex number, a space and the subsector letter.
std::string mapSearchLocationText(const GalacticCoordinates& coordinates);

// Whether `foldedQuery` (TextServices::searchKey of a non-empty query) is in the location text,
// the system's name, a star's proper name or the name of a world of its stars (not satellites).
bool systemMatchesSearch(const HexData& hex, std::string_view foldedQuery);

// The first visible system that matches the query, trimmed; none for a blank query.
const HexData* findVisibleSystem(const VelmariUniverse& universe, const StarMapIndex& index,
                                 std::string_view query);

// At `scale`, the hex's centre in the middle of a view of the given size.
MapTransform transformCentredOn(const GalacticCoordinates& coordinates, double viewWidth, double viewHeight,
                                double scale);

struct MapSearchHit {
    GalacticCoordinates coordinates;
    MapTransform transform;  // centres the hit, keeping the zoom
};
// A search on the map as it is shown: over its visible systems, at its effective zoom and view
// size. None when nothing matches (the screen beeps) or while no system is visible.
std::optional<MapSearchHit> searchMap(StarMapSession& session, std::string_view query);

}  // namespace orv
