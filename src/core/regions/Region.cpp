/*
 * Turns a region's anchors into a drawable border, orders regions by name, and moves regions and
 * anchors to and from JSON. For the border, each anchor becomes a HexCorner described by the three
 * cells around it; the paths between consecutive corners are joined into one list, and only then
 * is that list converted to map points at the requested radius. The JSON readers and writers use
 * the same keys on both sides, so a key changed in one has to change in the other.
 */
#include "core/regions/Region.h"

#include "core/model/HexCorner.h"
#include "core/util/CheckedMath.h"
#include "core/util/EnumText.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Ordering.h"
#include "core/util/TextServices.h"

#include <algorithm>

namespace orv {

namespace {

HexLayout::Cube offset(HexLayout::Cube cell, HexLayout::Cube direction) {
    // Wrapping: coordinates from a hand-edited file may sit at the edge of the 64-bit range.
    return {wrappingAdd(cell.x, direction.x), wrappingAdd(cell.z, direction.z)};
}

// Describes a corner by the anchor's own cell and the two neighbours that share it. For corner 0
// of cell (0, 0) these lie in directions 0 and 5, giving cells (0, 0), (1, 0) and (1, -1).
HexCorner vertexOf(const RegionAnchor& anchor) {
    const HexLayout::Cube cell = HexLayout::axial(anchor.hex);
    // The remainder keeps the sign of the stored corner, so a negative one is lifted by 6 before
    // it can index the table: -1 stays -1 and then becomes 5, while 7 gives 1.
    const std::int64_t r = anchor.corner % 6;
    const auto c = static_cast<std::size_t>(r < 0 ? r + 6 : r);
    const std::size_t previous = c == 0 ? 5 : c - 1;
    return HexCorner::of(cell, offset(cell, kHexCubeDirections[c]),
                         offset(cell, kHexCubeDirections[previous]));
}

}  // namespace

std::vector<MapPoint> Region::borderPoints(const Region& region, double hexRadius) {
    std::vector<HexCorner> vertices;
    vertices.reserve(region.anchors.size());
    for (const RegionAnchor& anchor : region.anchors)
        vertices.push_back(vertexOf(anchor));

    std::vector<HexCorner> joined;
    // A lone anchor has no segment to walk, so its corner is added directly, closed or not; no
    // anchors at all leave the result empty.
    if (vertices.size() == 1) {
        joined.push_back(vertices.front());
    } else if (vertices.size() >= 2) {
        auto walk = [&](const HexCorner& from, const HexCorner& to) {
            for (const HexCorner& vertex : hexCornerPath(from, to)) {
                // Compares with the last corner only: the corner where one segment ends and the
                // next begins is not doubled, yet a border that comes back to a corner later keeps
                // both visits.
                if (joined.empty() || !(joined.back() == vertex))
                    joined.push_back(vertex);
            }
        };
        for (std::size_t i = 0; i + 1 < vertices.size(); ++i)
            walk(vertices[i], vertices[i + 1]);
        if (region.closed)
            walk(vertices.back(), vertices.front());
    }

    std::vector<MapPoint> points;
    points.reserve(joined.size());
    for (const HexCorner& vertex : joined)
        points.push_back(hexCentroid(vertex.cells, hexRadius));
    return points;
}

std::weak_ordering operator<=>(const Region& a, const Region& b) {
    // Plain code-point order of the locale's lower-cased names, reversed.
    return weakOrderingOf(TextServices::lowercased(b.name).compare(TextServices::lowercased(a.name)));
}

RegionAnchor readRegionAnchor(const JsonValue& json) {
    const JsonObject o = json.asObject("anchor");
    RegionAnchor anchor;
    anchor.hex = readGalacticCoordinates(o.require("hex"));
    anchor.corner = o.requireInt("corner");
    return anchor;
}

void writeJson(JsonWriter& w, const RegionAnchor& anchor) {
    w.beginObject();
    w.key("hex");
    writeJson(w, anchor.hex);
    w.field("corner", anchor.corner);
    w.endObject();
}

Region readRegion(const JsonValue& json) {
    const JsonObject o = json.asObject("region");
    Region region;
    region.id = o.requireUuid("id");
    region.name = o.requireString("name");
    region.color = requireEnum(o, "color", &parseFactionColor, "colour");
    for (JsonValue anchor : o.requireArray("anchors"))
        region.anchors.push_back(readRegionAnchor(anchor));
    region.closed = o.requireBool("closed");
    if (auto label = o.get("labelCoordinates"))
        region.labelCoordinates = readGalacticCoordinates(*label);
    return region;
}

void writeJson(JsonWriter& w, const Region& region) {
    w.beginObject();
    w.field("id", region.id);
    w.field("name", region.name);
    w.field("color", toString(region.color));
    w.key("anchors");
    w.beginArray();
    for (const RegionAnchor& anchor : region.anchors)
        writeJson(w, anchor);
    w.endArray();
    w.field("closed", region.closed);
    if (region.labelCoordinates) {
        w.key("labelCoordinates");
        writeJson(w, *region.labelCoordinates);
    }
    w.endObject();
}

}  // namespace orv
