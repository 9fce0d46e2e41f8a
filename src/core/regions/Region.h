#pragma once
// A named, coloured outline on the hex map, traced along hex edges through chosen hex corners,
// as an open line or a closed ring that the map fills.

#include "core/factions/FactionColor.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/HexLayout.h"
#include "core/model/MapPoint.h"
#include "core/util/Uuid.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

// The six neighbour offsets (x, z) of a hex: lower right, below, lower left, upper left, above,
// upper right. Corner c of a hex is shared with its neighbours in directions c and c − 1.
inline constexpr std::array<HexLayout::Cube, 6> kHexCubeDirections{{
    {1, 0},
    {0, 1},
    {-1, 1},
    {-1, 0},
    {0, -1},
    {1, -1},
}};

// One corner of one hex: 0 right, 1 lower right … 5 upper right. Any integer is kept as stored
// and used reduced modulo 6, so corners 1 and 7 are different anchors naming the same corner.
struct RegionAnchor {
    GalacticCoordinates hex;
    std::int64_t corner = 0;

    friend bool operator==(const RegionAnchor&, const RegionAnchor&) = default;
};

struct Region {
    Uuid id = Uuid::random();
    std::string name;
    FactionColor color = FactionColor::red;
    std::vector<RegionAnchor> anchors;
    bool closed = false;
    std::optional<GalacticCoordinates> labelCoordinates;

    // The border's points at the given hex radius, with the hex at global column 0, row 0 centred
    // on the origin: each segment between consecutive anchors (and back to the first when closed)
    // walked along hex edges; immediate repeats dropped.
    static std::vector<MapPoint> borderPoints(const Region& region, double hexRadius);

    friend bool operator==(const Region&, const Region&) = default;
    // Reversed name order: a < b when b's lower-cased name comes first (beta < Alpha), so sorting
    // with > gives ascending names. Names equal after lower-casing are equivalent.
    friend std::weak_ordering operator<=>(const Region& a, const Region& b);
};

RegionAnchor readRegionAnchor(const JsonValue& json);
void writeJson(JsonWriter& w, const RegionAnchor& anchor);
// Every key required but "labelCoordinates" (absent or null: none), which is never written as null.
Region readRegion(const JsonValue& json);
void writeJson(JsonWriter& w, const Region& region);

}  // namespace orv
