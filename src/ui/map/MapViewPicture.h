#pragma once
// The star map's picture of its view, kept between frames (the plan is MapPicturePlan): a pan by
// whole device pixels keeps what the picture holds and draws only the strip it uncovered; a
// change of some systems, or of the campaign's location, draws only where they were and are;
// a zoom, and any other change of what the map shows, draws the view afresh. The picture reaches
// a margin beyond the view, drawn a part at a time between frames (drawMargin), so a pan mostly
// finds its strip drawn already.

#include "core/map/scene/MapPicturePlan.h"
#include "core/map/scene/MapSceneBuilder.h"
#include "core/map/scene/StarMapSession.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace orv {

class MapRenderer;

class MapViewPicture {
public:
    explicit MapViewPicture(MapRenderer& renderer) : renderer_(renderer) {}

    // Brings the picture's view up to `frame` (the session's view, at `ratio` device pixels per
    // point).
    void update(StarMapSession& session, const MapFrame& frame, qreal ratio);
    // Draws the next part of the margin, sized to take a few milliseconds, when the picture is
    // up to date with `frame` (else the next update comes first). True while more of the margin
    // is to be drawn.
    bool drawMargin(StarMapSession& session, const MapFrame& frame, qreal ratio);
    // Whether the margin is drawn whole (or the picture keeps none).
    bool holdsMargin() const { return plan_.holdsMargin(); }
    // Device pixels kept beyond each side of the view.
    static std::int64_t marginPixels(qreal ratio);
    // Draws the picture with its top-left corner at the painter's origin.
    void paint(QPainter& painter) const;
    // The view as last brought up to date, in device pixels (its pixel ratio set).
    QImage image() const;

    // What the last update drew (the margin's parts not counted).
    struct Drawn {
        bool startedOver = false;
        int areas = 0;
        double pixels = 0;
    };
    const Drawn& lastDrawn() const { return drawn_; }
    // The next update draws everything (the look of the renderer changed, say).
    void invalidate() { plan_.forget(); }
    const MapPicturePlan& plan() const { return plan_; }

private:
    std::vector<PixelRect> damage(StarMapSession& session, const MapFrame& frame,
                                  const std::vector<StarMapIndex::System>& systems);
    static QRect relative(const PixelRect& r, const PixelRect& picture);
    // The parts of `r` (pixels from the picture's corner) as they lie in an image of `size` that
    // holds the picture turned around `origin`: each with its place in the image and in `r`.
    static void forEachPiece(const QRect& r, const QSize& size, const QPoint& origin,
                             const std::function<void(const QRect&, const QPoint&)>& f);
    bool current(StarMapSession& session, const MapFrame& frame, qreal ratio);
    void drawArea(StarMapSession& session, const MapFrame& frame, const PixelRect& area, bool whole);

    MapRenderer& renderer_;
    MapPicturePlan plan_;
    // The picture turned around `origin_`: a pan moves the corner, never the pixels.
    QImage image_;
    QImage whole_;  // a whole view is drawn here first
    QPoint origin_;
    PixelRect picture_;
    PixelRect view_;
    StarMapSession::DrawnState seen_;
    std::optional<GalacticCoordinates> campaignLocation_;
    SceneColor campaignColor_;
    std::vector<StarMapIndex::System> changed_;
    MapScene scene_;
    Drawn drawn_;
    double marginPartPixels_ = 65536;  // sized from how long the last part took
};

}  // namespace orv
