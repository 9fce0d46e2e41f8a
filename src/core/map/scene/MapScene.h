#pragma once
// One frame of the star map as an ordered list of drawing primitives in view coordinates
// (points, y down): paths, ellipses, texts, symbols and layers. A renderer draws the items in
// order; later items cover earlier ones. The scene owns the point storage of its paths, so a
// frame allocates nothing once the buffers have grown.

#include "core/map/scene/SceneColor.h"
#include "core/model/MapPoint.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace orv {

// What an item stands for, so tests and tools can find the parts of a frame.
enum class SceneRole : std::uint8_t {
    nebulaCloud,
    nebulaName,
    grid,
    hexNumber,
    campaignLocation,
    subsectorOutline,
    subsectorLetter,
    sectorOutline,
    sectorCode,
    regionOutline,
    regionName,
    rutterLine,
    rutterDistance,
    dimmedSystem,
    star,
    starportLetter,
    baseMark,
    tradeMark,
    gasGiant,
    gasGiantRing,
    worldDisc,
    beltDot,
    zoneRing,
    anomaly,
    systemName,
    labelShadow,
    label,
};

enum class LineCap : std::uint8_t { butt, round };
enum class LineJoin : std::uint8_t { miter, round };

struct SceneStroke {
    SceneColor color;
    double width = 1;
    LineCap cap = LineCap::butt;
    LineJoin join = LineJoin::miter;
    double miterLimit = 10;
    double dashOn = 0;  // both 0: a solid line
    double dashOff = 0;

    friend bool operator==(const SceneStroke&, const SceneStroke&) = default;
};

// One run of points of a path, joined by straight lines.
struct SceneSubpath {
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    bool closed = false;
};

// A range of subpaths in the scene's storage; several paths may share one geometry.
struct ScenePathGeometry {
    std::uint32_t firstSubpath = 0;
    std::uint32_t subpathCount = 0;
};

// Filled (non-zero winding) and then stroked, either being optional.
struct ScenePath {
    SceneRole role{};
    ScenePathGeometry geometry;
    std::optional<SceneColor> fill;
    std::optional<SceneStroke> stroke;
};

// An ellipse (a circle when both radii are equal) turned by `rotation` radians about its centre.
struct SceneEllipse {
    SceneRole role{};
    MapPoint center;
    double radiusX = 0;
    double radiusY = 0;
    double rotation = 0;
    std::optional<SceneColor> fill;
    std::optional<SceneStroke> stroke;
};

// The map's display face (the title font) or the interface's own font.
enum class SceneFontFamily : std::uint8_t { display, system };
enum class SceneFontWeight : std::uint8_t { regular, semibold, bold };

struct SceneFont {
    SceneFontFamily family = SceneFontFamily::display;
    double size = 12;  // points
    SceneFontWeight weight = SceneFontWeight::regular;

    friend bool operator==(const SceneFont&, const SceneFont&) = default;
};

// Which point of the text's box sits on `position`: its centre, or its top-leading corner.
enum class TextAnchor : std::uint8_t { center, topLeading };

// A capsule behind a text: the text's measured box grown by `padding`, filled and outlined.
struct SceneBadge {
    double padding = 3;
    SceneColor fill;
    SceneStroke stroke;
};

// The origin moves to `position` and turns by `rotation` radians (clockwise on screen); the
// text's anchor point is placed on that origin.
struct SceneText {
    SceneRole role{};
    std::string text;
    SceneFont font;
    SceneColor color;
    MapPoint position;
    TextAnchor anchor = TextAnchor::center;
    double rotation = 0;
    std::optional<SceneBadge> badge;
};

inline SceneText sceneText(SceneRole role, std::string text, SceneFont font, SceneColor color,
                           MapPoint position, TextAnchor anchor = TextAnchor::center, double rotation = 0) {
    return SceneText{role, std::move(text), font, color, position, anchor, rotation, std::nullopt};
}

enum class SceneSymbolName : std::uint8_t { anomaly };

// A registered symbol stretched over the square of side `size` centred on `center`.
struct SceneSymbol {
    SceneRole role{};
    SceneSymbolName symbol{};
    MapPoint center;
    double size = 0;
};

// The items after this one, up to (not including) `endItem`, composited as one picture: blurred
// by a Gaussian of `blurRadius` points, then drawn at `opacity`, so overlaps inside the layer do
// not add up. A layer whose picture depends only on its content and the scale carries a
// non-zero `cacheKey`; its content then moves with `cacheOrigin` (the view point of map point 0)
// and a renderer may reuse the picture it made for the same key, shifted. (Equal keys promise
// equal content relative to the origin; a layer of opacity 1 and no blur draws as its items.)
struct SceneLayer {
    SceneRole role{};
    double opacity = 1;
    double blurRadius = 0;
    std::uint64_t cacheKey = 0;
    MapPoint cacheOrigin;
    std::uint32_t endItem = 0;
};

using SceneItem = std::variant<ScenePath, SceneEllipse, SceneText, SceneSymbol, SceneLayer>;

class MapScene {
public:
    // Empties the scene for a new frame, keeping its buffers.
    void clear(double viewWidth, double viewHeight);

    double viewWidth() const { return viewWidth_; }
    double viewHeight() const { return viewHeight_; }
    SceneColor background = MapColors::background;

    const std::vector<SceneItem>& items() const { return items_; }
    std::span<const SceneSubpath> subpaths(const ScenePathGeometry& geometry) const;
    std::span<const MapPoint> points(const SceneSubpath& subpath) const;

    // --- building ---
    // Subpaths added between beginGeometry and endGeometry form one geometry.
    ScenePathGeometry beginGeometry() const;
    void addSubpath(std::span<const MapPoint> points, bool closed);
    void addSubpath(std::initializer_list<MapPoint> points, bool closed) {
        addSubpath(std::span<const MapPoint>(points.begin(), points.size()), closed);
    }
    // Point by point, without an array of the caller's.
    void beginSubpath();
    void addPoint(MapPoint point) { points_.push_back(point); }
    void endSubpath(bool closed);
    ScenePathGeometry endGeometry(ScenePathGeometry begun) const;

    void addPath(SceneRole role, ScenePathGeometry geometry, std::optional<SceneColor> fill,
                 std::optional<SceneStroke> stroke);
    void add(SceneEllipse ellipse) { items_.emplace_back(std::move(ellipse)); }
    void add(SceneText text) { items_.emplace_back(std::move(text)); }
    void add(SceneSymbol symbol) { items_.emplace_back(symbol); }
    // Opens a layer; every item added until endLayer belongs to it.
    std::size_t beginLayer(SceneLayer layer);
    void endLayer(std::size_t layerIndex);

    // Primitive counts, for benchmarks and quick checks.
    struct Counts {
        std::size_t paths = 0;
        std::size_t ellipses = 0;
        std::size_t texts = 0;
        std::size_t symbols = 0;
        std::size_t layers = 0;
    };
    Counts counts() const;

private:
    double viewWidth_ = 0;
    double viewHeight_ = 0;
    std::vector<SceneItem> items_;
    std::vector<SceneSubpath> subpaths_;
    std::vector<MapPoint> points_;
    std::uint32_t subpathStart_ = 0;
};

}  // namespace orv
