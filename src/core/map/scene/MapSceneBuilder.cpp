/*
 * Turns the universe, its index and the region borders into the primitives of one map frame. The
 * order of the calls in build() is the stacking order, from nebulae at the bottom to labels on
 * top, and the zoom derived from the transform's scale decides which details appear. Geometry is
 * worked out in map units and converted to view points as it is added, while hexes and systems out
 * of reach of the view are left out. Two smaller entry points draw a single system or the campaign
 * location alone, through the same helpers as the full frame, so both give the same look.
 */
#include "core/map/scene/MapSceneBuilder.h"

#include "core/map/scene/MapLayers.h"
#include "core/map/scene/MapVisibility.h"
#include "core/map/scene/RutterLayer.h"
#include "core/map/scene/SystemGlyph.h"
#include "core/util/CheckedMath.h"

#include <array>
#include <cmath>
#include <string>

namespace orv {

namespace {

// "00" … "40", the parts of a hex number.
const std::array<std::string, 41>& twoDigits() {
    // Built on the first call and shared by later ones, so numbering a hex does no formatting. The
    // highest index is 40, the last row of a sector.
    static const std::array<std::string, 41> table = [] {
        std::array<std::string, 41> t;
        for (int i = 0; i <= 40; ++i)
            t[static_cast<std::size_t>(i)] = (i < 10 ? "0" : "") + std::to_string(i);
        return t;
    }();
    return table;
}

constexpr std::string_view kSubsectorLetters = "ABCDEFGHIJKLMNOP";

// The grid's stroke, and that of a side two hexes share (two such strokes over each other).
constexpr float kGridOpacity = 0.15f;
// A second stroke of 0.15 covers 0.15 of what the first lets through: 1 - 0.85 × 0.85 = 0.2775. It
// has to change together with kGridOpacity.
constexpr float kSharedGridOpacity = 1.0f - 0.85f * 0.85f;

// Far-flung coordinates in a file could ask for billions of outlines at a tiny scale.
constexpr double kMaxOutlineBlocks = 100000;

// Takes two opposite corners in map units and derives the other two in the view, which relies on a
// transform that scales and shifts but does not turn. The stroke's width is in view points, so it
// stays the same at every zoom.
void addRect(MapScene& scene, SceneRole role, const MapTransform& t, double x0, double y0, double x1,
             double y1, const SceneStroke& stroke) {
    const MapPoint a = toView(t, {x0, y0});
    const MapPoint b = toView(t, {x1, y1});
    const ScenePathGeometry g = scene.beginGeometry();
    scene.addSubpath({a, MapPoint{b.x, a.y}, b, MapPoint{a.x, b.y}}, true);
    scene.addPath(role, scene.endGeometry(g), std::nullopt, stroke);
}

}  // namespace

MapTransform fittedTransform(const StarMapIndex& index, double viewWidth, double viewHeight) {
    return fittedTransform(index.hexBounds(), viewWidth, viewHeight);
}

// A transform stored in the universe wins whatever the view's size; only without one is the map
// fitted to the systems' bounds.
MapTransform effectiveTransform(const VelmariUniverse& universe, const StarMapIndex& index, double viewWidth,
                                double viewHeight) {
    if (const auto& stored = universe.mapTransform())
        return *stored;
    return fittedTransform(index, viewWidth, viewHeight);
}

MapSceneBuilder::MapSceneBuilder(const VelmariUniverse& universe, const StarMapIndex& index,
                                 const RegionBorderCache& borders)
    : universe_(universe), index_(index), borders_(borders) {}

// Replaces whatever the scene held. Moving a call here changes what covers what, since later items
// are drawn over earlier ones.
void MapSceneBuilder::build(const MapFrame& frame, MapScene& scene) {
    scene.clear(frame.viewWidth, frame.viewHeight);
    const MapTransform& t = frame.transform;
    const MapZoom zoom = MapZoom::at(t.scale);
    const HexLayout::HexRange range = frameHexRange(t, frame.viewWidth, frame.viewHeight, index_.hexBounds());
    const MapRect visible = cullingRect(t, frame.viewWidth, frame.viewHeight);

    // The pointer lists are members so that their buffers are reused from frame to frame. Each is
    // emptied first because last frame's pointers may no longer be valid; with nebulae switched
    // off the list simply stays empty.
    nebulae_.clear();
    if (universe_.mapShowNebulae())
        for (const Nebula& n : universe_.nebulae())
            nebulae_.push_back(&n);
    addNebulae(scene, nebulae_, t, zoom);

    if (zoom.gridDetail && !range.isEmpty())
        addGrid(scene, t, zoom, range);
    addCampaignLocation(scene, frame);
    addOutlines(scene, t, zoom, frame);

    regions_.clear();
    if (universe_.mapShowRegions())
        for (const Region& r : universe_.regions())
            regions_.push_back(&r);
    addRegions(scene, regions_, borders_, t, zoom, visible);

    addRutterSegments(scene, index_.rutterSegments(), t, zoom, visible, universe_.mapShowRouteDistances());
    addSystems(scene, t, zoom, visible, frame.part);

    // visibleLabels gives indices into the universe's label list, which are turned into pointers
    // here. Labels are not culled against the view at this point.
    labels_.clear();
    const auto& labels = universe_.starmapLabels();
    for (std::size_t i : visibleLabels(universe_))
        labels_.push_back(&labels[i]);
    addLabels(scene, labels_, t);
}

void MapSceneBuilder::addGrid(MapScene& scene, const MapTransform& t, const MapZoom& zoom,
                              const HexLayout::HexRange& range) {
    // Each hex of the range would be stroked on its own, so a side between two of them is drawn
    // twice and a side on the range's border once. Drawing every side once, the inner ones at the
    // opacity of two overlapping strokes, looks the same for half the lines.
    const auto& unit = HexLayout::unitCorners();
    const double r = zoom.hexRadius;
    // Both ends of the range count as inside.
    const auto inRange = [&](std::int64_t c, std::int64_t w) {
        return c >= range.minColumn && c <= range.maxColumn && w >= range.minRow && w <= range.maxRow;
    };
    // The neighbour across side k (side k runs from corner k to corner k + 1) of hex (c, w).
    const auto across = [](std::int64_t c, std::int64_t w, int k) -> std::pair<std::int64_t, std::int64_t> {
        // Odd columns sit half a hex lower than even ones, so the row of a side neighbour depends
        // on the column: lower right of (2, 5) is (3, 5), but of (3, 5) it is (4, 6). Masking with
        // 1 also gives 1 for negative odd columns, where % would give -1.
        const std::int64_t odd = c & 1;
        switch (k) {
            case 0:
                return {c + 1, w + odd};  // lower right
            case 1:
                return {c, w + 1};  // below
            case 2:
                return {c - 1, w + odd};  // lower left
            case 3:
                return {c - 1, w - 1 + odd};  // upper left
            case 4:
                return {c, w - 1};  // above
            default:
                return {c + 1, w - 1 + odd};  // upper right
        }
    };
    // One pass collects either the shared sides or the border sides into a single path, as a path
    // has one stroke colour. For two hexes, one above the other, the inner pass adds 1 side and
    // the outer pass 10, instead of 12 separate strokes.
    const auto addSides = [&](bool inner) {
        const ScenePathGeometry g = scene.beginGeometry();
        for (std::int64_t c = range.minColumn; c <= range.maxColumn; ++c) {
            for (std::int64_t w = range.minRow; w <= range.maxRow; ++w) {
                const MapPoint center = toView(t, mapCenterOfGlobal(c, w));
                for (int k = 0; k < 6; ++k) {
                    const auto [nc, nw] = across(c, w, k);
                    const bool shared = inRange(nc, nw);
                    // A shared side belongs to the hex that has it above (sides 3, 4 and 5).
                    if (shared != inner || (shared && k < 3))
                        continue;
                    const MapPoint& a = unit[static_cast<std::size_t>(k)];
                    // Side 5 wraps round to corner 0.
                    const MapPoint& b = unit[static_cast<std::size_t>((k + 1) % 6)];
                    scene.addSubpath({MapPoint{center.x + r * a.x, center.y + r * a.y},
                                      MapPoint{center.x + r * b.x, center.y + r * b.y}},
                                     false);
                }
            }
        }
        scene.addPath(SceneRole::grid, scene.endGeometry(g), std::nullopt,
                      SceneStroke{MapColors::white.withAlpha(inner ? kSharedGridOpacity : kGridOpacity), 1});
    };
    addSides(true);
    addSides(false);
    if (!zoom.hexNumbers)
        return;
    // The size follows the scale, so a number keeps its proportion to its hex.
    const SceneFont font{SceneFontFamily::system, 10 * t.scale};
    const SceneColor color = MapColors::white.withAlpha(0.4f);
    const auto& digits = twoDigits();
    for (std::int64_t c = range.minColumn; c <= range.maxColumn; ++c) {
        // Numbers start again in each sector of 32 by 40 hexes and count from 1. Column 33, row 40
        // gives "0201"; floorMod keeps the count right left of and above the origin, where column
        // -1, row -1 gives "3240".
        const std::string& column = digits[static_cast<std::size_t>(floorMod(c, 32) + 1)];
        for (std::int64_t w = range.minRow; w <= range.maxRow; ++w) {
            const MapPoint center = toView(t, mapCenterOfGlobal(c, w));
            std::string number = column;
            number += digits[static_cast<std::size_t>(floorMod(w, 40) + 1)];
            scene.add(sceneText(SceneRole::hexNumber, std::move(number), font, color,
                                {center.x, center.y - 39.6 * t.scale}));
        }
    }
}

void MapSceneBuilder::addCampaignLocation(MapScene& scene, const MapFrame& frame) {
    if (!frame.campaignLocation)
        return;
    // The corners come in map units and are converted one by one, so the outline follows the hex
    // at any zoom while its 2.5 point stroke does not grow.
    const auto corners = HexLayout{kMapHexRadius}.corners(*frame.campaignLocation);
    const ScenePathGeometry g = scene.beginGeometry();
    scene.beginSubpath();
    for (const MapPoint& p : corners)
        scene.addPoint(toView(frame.transform, p));
    scene.endSubpath(true);
    scene.addPath(SceneRole::campaignLocation, scene.endGeometry(g), std::nullopt,
                  SceneStroke{frame.campaignLocationColor, 2.5});
}

void MapSceneBuilder::addOutlines(MapScene& scene, const MapTransform& t, const MapZoom& zoom,
                                  const MapFrame& frame) {
    // The blocks the systems' bounds touch, where the view meets them: a block is outlined
    // whole or not at all, whatever part of it the view shows.
    const HexLayout::HexRange& bounds = index_.hexBounds();
    // This is the view's range without the systems' bounds, because a block reaches past those
    // bounds and its outline should show there too.
    const HexLayout::HexRange view =
        HexLayout{kMapHexRadius}.visibleRange(kMapGridPadding, frame.viewWidth, frame.viewHeight, t.scale,
                                              MapPoint{t.offset.width, t.offset.height});
    if (bounds.isEmpty() || view.isEmpty())
        return;
    // Grows the bounds outwards to whole blocks, then cuts them to the view. With blocks of 8
    // columns, bounds of -3 to 13 become -8 to 15, and a view from column 5 to 100 leaves 5 to 15.
    // The saturating operations keep extreme coordinates from overflowing; a view that misses the
    // blocks gives an empty range.
    const auto blockRange = [&](std::int64_t columns, std::int64_t rows) {
        return HexLayout::HexRange{
            std::max(view.minColumn, saturatingMul(floorDiv(bounds.minColumn, columns), columns)),
            std::min(view.maxColumn,
                     saturatingAdd(saturatingMul(floorDiv(bounds.maxColumn, columns), columns), columns - 1)),
            std::max(view.minRow, saturatingMul(floorDiv(bounds.minRow, rows), rows)),
            std::min(view.maxRow,
                     saturatingAdd(saturatingMul(floorDiv(bounds.maxRow, rows), rows), rows - 1))};
    };
    const double rowHeight = HexLayout::sqrt3() * kMapHexRadius;
    const double columnWidth = 1.5 * kMapHexRadius;
    // The font size and the inset of 6 and 4 are view points, so a label keeps its size and its
    // distance from the block's corner at every zoom.
    const auto label = [&](SceneRole role, std::string text, double size, float alpha, double x, double y) {
        const MapPoint corner = toView(t, {x, y});
        scene.add(sceneText(role, std::move(text), SceneFont{SceneFontFamily::display, size},
                            MapColors::white.withAlpha(alpha), {corner.x + 6, corner.y + 4},
                            TextAnchor::topLeading));
    };
    // Counts in double, because the difference or the product of far-apart 64-bit indices could
    // overflow.
    const auto blocks = [](std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
        return (static_cast<double>(a1) - static_cast<double>(a0) + 1) *
               (static_cast<double>(b1) - static_cast<double>(b0) + 1);
    };

    // Subsectors go in before the sectors because every fourth edge of theirs coincides with a
    // sector's edge, and the solid line has to lie on top of the dashed one.
    const HexLayout::HexRange subsectors = blockRange(8, 10);
    if (zoom.gridDetail && !subsectors.isEmpty()) {
        const HexLayout::HexRange& range = subsectors;
        const std::int64_t k0 = floorDiv(range.minColumn, 8);
        const std::int64_t k1 = floorDiv(range.maxColumn, 8);
        const std::int64_t j0 = floorDiv(range.minRow, 10);
        const std::int64_t j1 = floorDiv(range.maxRow, 10);
        const SceneStroke dashed{
            MapColors::white.withAlpha(0.22f), 1, LineCap::butt, LineJoin::miter, 10, 4, 4};
        // Past the limit the whole set is left out rather than cut short; the sectors below are
        // still tried, with a count of their own.
        if (blocks(k0, k1, j0, j1) <= kMaxOutlineBlocks) {
            for (std::int64_t k = k0; k <= k1; ++k) {
                for (std::int64_t j = j0; j <= j1; ++j) {
                    // Edges lie half a column or row outside the block's first and last hexes.
                    // Block k = 1 spans 7.5 to 15.5 column widths, and k = 0 ends at the same 7.5,
                    // so neighbours meet without a gap.
                    const double x0 = (8.0 * static_cast<double>(k) - 0.5) * columnWidth;
                    const double y0 = rowHeight * (10.0 * static_cast<double>(j) - 0.5);
                    addRect(scene, SceneRole::subsectorOutline, t, x0, y0,
                            (8.0 * static_cast<double>(k) + 7.5) * columnWidth,
                            rowHeight * (10.0 * static_cast<double>(j) + 9.5), dashed);
                    // Letters run along a row of four subsectors, then down four rows. For k = 5,
                    // j = -1 this is 1 + 4 × 3 = 13, the letter N. floorMod keeps the index within
                    // 0 to 15 for negative blocks as well.
                    const std::int64_t letter = floorMod(k, 4) + 4 * (floorMod(10 * j, 40) / 10);
                    label(SceneRole::subsectorLetter,
                          std::string(kSubsectorLetters.substr(static_cast<std::size_t>(letter), 1)), 10,
                          0.45f, x0, y0);
                }
            }
        }
    }

    // Sectors do not depend on gridDetail, so they are outlined at far zooms too.
    const HexLayout::HexRange range = blockRange(32, 40);
    if (range.isEmpty())
        return;
    const std::int64_t s0 = floorDiv(range.minColumn, 32);
    const std::int64_t s1 = floorDiv(range.maxColumn, 32);
    const std::int64_t t0 = floorDiv(range.minRow, 40);
    const std::int64_t t1 = floorDiv(range.maxRow, 40);
    if (blocks(s0, s1, t0, t1) > kMaxOutlineBlocks)
        return;
    const SceneStroke solid{MapColors::white.withAlpha(0.5f), 2};
    for (std::int64_t s = s0; s <= s1; ++s) {
        for (std::int64_t r = t0; r <= t1; ++r) {
            const double x0 = (32.0 * static_cast<double>(s) - 0.5) * columnWidth;
            const double y0 = rowHeight * (40.0 * static_cast<double>(r) - 0.5);
            addRect(scene, SceneRole::sectorOutline, t, x0, y0,
                    (32.0 * static_cast<double>(s) + 31.5) * columnWidth,
                    rowHeight * (40.0 * static_cast<double>(r) + 39.5), solid);
            // Row blocks count downwards while the label takes the opposite sign, so block 2 is
            // labelled from -2.
            label(SceneRole::sectorCode,
                  GalacticCoordinates::sectorXLabel(s) + GalacticCoordinates::sectorYLabel(-r), 14, 0.75f, x0,
                  y0);
        }
    }
}

// Gathers what is the same for every system of a frame, so the filter's mask is computed once and
// not per system.
MapSceneBuilder::SystemLook MapSceneBuilder::systemLook(const MapZoom& zoom) const {
    return {zoom.worldGlyphs && universe_.mapShowSurveyedData(),
            universe_.mapViewMode() == MapViewMode::referee,
            tradeClassMask(universe_.mapFilterTradeClasses())};
}

// A filter mask of 0 means no filter, so nothing is dimmed. Outside the referee's view a system
// must be surveyed for its glyphs to be asked for.
void MapSceneBuilder::addOneSystem(MapScene& scene, const StarMapIndex::System& s, const MapTransform& t,
                                   const MapZoom& zoom, const SystemLook& look) {
    const bool dimmed = look.filter != 0 && !matchesTradeFilter(s.glyph.mainWorldTradeCodes, look.filter);
    addSystem(scene, s.glyph, toView(t, s.center), t.scale, look.glyphs && (look.referee || s.glyph.surveyed),
              zoom.names, dimmed);
}

void MapSceneBuilder::addSystems(MapScene& scene, const MapTransform& t, const MapZoom& zoom,
                                 const MapRect& visible, bool part) {
    systems_.clear();
    // A system draws within 1.5 r of its centre, and its name half its width beside it: at most
    // one em a byte (two ems for the display face's widest letters, at least two bytes for any
    // wider character). A long name widens the culling margin (map units); a part of a view
    // needs no more than the systems reach.
    const double margin = t.scale > 0 ? std::max(1.5 * kMapHexRadius, 200.0 / t.scale) : 0;
    // Bytes times font size is a length in view points; dividing by the scale makes it map units.
    // A name of 20 bytes at size 12 and scale 2 reaches 120.
    const double name =
        zoom.names ? static_cast<double>(index_.longestName()) * nameFontSize(t.scale) / t.scale : 0;
    // With a scale of 0 or NaN the reach equals the margin, 0, and the quotient above goes unused.
    // The 8 / scale adds 8 view points to a system's reach when only a part is drawn.
    const double reach = !(t.scale > 0) ? margin
                         : part         ? std::max(1.5 * kMapHexRadius + 8 / t.scale, name)
                                        : std::max(margin, name);
    // `visible` is taken to include the margin already, so only the difference is applied. If the
    // margin is 100, a reach of 120 widens it by 20; for a part the difference can be negative and
    // shrinks it, so fewer systems are drawn.
    index_.visibleSystemsIn(reach != margin ? visible.widened(reach - margin) : visible, systems_);
    const SystemLook look = systemLook(zoom);
    for (std::uint32_t i : systems_)
        addOneSystem(scene, index_.systems()[i], t, zoom, look);
}

// Draws one system without culling, so its visibility is tested here. A hidden system leaves the
// scene cleared but empty, and callers must expect that.
void MapSceneBuilder::buildSystem(const MapFrame& frame, const StarMapIndex::System& system,
                                  MapScene& scene) {
    scene.clear(frame.viewWidth, frame.viewHeight);
    if (!system.visible)
        return;
    const MapZoom zoom = MapZoom::at(frame.transform.scale);
    addOneSystem(scene, system, frame.transform, zoom, systemLook(zoom));
}

// Without a campaign location the result is an empty scene of the frame's size.
void MapSceneBuilder::buildCampaignLocation(const MapFrame& frame, MapScene& scene) {
    scene.clear(frame.viewWidth, frame.viewHeight);
    addCampaignLocation(scene, frame);
}

}  // namespace orv
