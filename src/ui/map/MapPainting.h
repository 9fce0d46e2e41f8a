#pragma once
// What the star map's painting shares: scene colours as Qt's, whole-pixel steps that parts of a
// view drawn apart agree on, and blits and strips in bands that Qt fills where it is asked.

#include "core/map/scene/MapScene.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

namespace orv {

inline QColor qtColor(const SceneColor& c) {
    return QColor::fromRgbF(c.red, c.green, c.blue, c.alpha);
}

constexpr double degreesOf(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// The step of 1/n pixels at or left of v. Places a whole number of pixels apart (computed
// apart, so up to rounding) fall on the same fraction: a tie at a step's edge is not split.
inline double gridStep(double v, double n) {
    return std::floor(v * n + 1e-6);
}

// The painter only moves what it draws (a part of the view drawn in its place), so device pixels
// follow from its device transform.
inline bool movesOnly(const QPainter& painter) {
    return painter.worldTransform().type() <= QTransform::TxTranslate;
}

// That, and one scale along both axes: device pixels are then ratio × point + (dx, dy).
inline bool onWholePixels(const QPainter& painter) {
    const QTransform& device = painter.deviceTransform();
    return movesOnly(painter) && device.type() <= QTransform::TxScale && device.m11() == device.m22();
}

// Qt hands a fill of 96 spans or more (a span: a run of one row) to its thread pool in bands and
// waits for them all; for the pictures and thin strips of a map the hand-over costs far more
// than the fill, so they are drawn in bands of fewer rows (the pixels are the same). A picture
// blits one span a row, an antialiased strip up to three.
inline constexpr int kBandRows = 64;
inline constexpr int kStripBandRows = 30;

inline void drawImageInBands(QPainter& painter, const QPointF& at, const QImage& image,
                             const QRect& source = QRect()) {
    const QRect part = source.isNull() ? image.rect() : source;
    if (part.height() < 96) {
        painter.drawImage(at, image, part);
        return;
    }
    const qreal ratio = image.devicePixelRatio();
    for (int y = 0; y < part.height(); y += kBandRows)
        painter.drawImage(
            QPointF(at.x(), at.y() + y / ratio), image,
            QRect(part.x(), part.y() + y, part.width(), std::min(kBandRows, part.height() - y)));
}

// `rect` filled with `brush` in bands of kBandRows device rows, for the same reason. Without
// antialiasing, so that bands, and parts of a view filled apart, meet without a seam.
inline void fillRectInBands(QPainter& painter, const QRectF& rect, const QBrush& brush) {
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const double band = kBandRows / ratio;
    if (rect.height() * ratio < 96) {
        painter.fillRect(rect, brush);
    } else {
        for (double y = rect.top(); y < rect.bottom(); y += band)
            painter.fillRect(QRectF(rect.left(), y, rect.width(), std::min(band, rect.bottom() - y)), brush);
    }
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

// A mitred outline of an upright rectangle (its four corners), solid or dashed, filled as strips
// near `view`: much cheaper than stroking, the pixels the same, and its dashes start where the
// outline does however the view cuts it. `rects` is scratch.
void fillUprightOutline(QPainter& painter, std::span<const MapPoint> corners, const SceneStroke& stroke,
                        const QRectF& view, std::vector<QRectF>& rects);

// A long outline (a region's) only near the view, for a part of the view costs what the part
// shows, not what the whole outline does. Within `near`, the polygon clipped to it covers what
// the polygon does (the cut sides run along its edges), and the runs of sides that come near it
// stroke what the outline does, for their ends lie outside it.
void clipPolygon(std::span<const MapPoint> points, const QRectF& near, std::vector<QPointF>& out);
// Calls `run` with each stretch of consecutive sides whose bounds meet `near` (the closing side
// of a closed outline included; all of it as one closed run when every side does).
void forEachRunNear(std::span<const MapPoint> points, bool closed, const QRectF& near,
                    std::vector<QPointF>& scratch,
                    const std::function<void(std::span<const QPointF>, bool)>& run);

}  // namespace orv
