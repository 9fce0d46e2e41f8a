#pragma once
// The floor of a star map frame: the visible grid as one antialiased drawLines with the pen the
// map strokes its grid with, and one disc per visible system (its main star's, at its size), at
// the frame's transform, over the background. Prepared once; draw() is what a floor times.

#include "core/map/scene/MapViewGeometry.h"
#include "core/map/scene/StarMapIndex.h"

#include <QBrush>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <vector>

namespace orv::bench {

class MapFloor {
public:
    MapFloor(const StarMapIndex& index, const MapTransform& t, double width, double height)
        : width_(width), height_(height) {
        if (MapZoom::at(t.scale).gridDetail) {
            const HexLayout::HexRange range = frameHexRange(t, width, height, index.hexBounds());
            const auto& unit = HexLayout::unitCorners();
            const double r = kMapHexRadius * t.scale;
            for (std::int64_t c = range.minColumn; c <= range.maxColumn; ++c)
                for (std::int64_t w = range.minRow; w <= range.maxRow; ++w) {
                    const MapPoint m = toView(t, mapCenterOfGlobal(c, w));
                    for (std::size_t k = 3; k < 6; ++k)  // each side once: those above the centre
                        lines_.emplace_back(m.x + r * unit[k].x, m.y + r * unit[k].y,
                                            m.x + r * unit[(k + 1) % 6].x, m.y + r * unit[(k + 1) % 6].y);
                }
        }
        std::vector<std::uint32_t> visible;
        index.visibleSystemsIn(cullingRect(t, width, height), visible);
        for (std::uint32_t i : visible) {
            const StarMapIndex::System& s = index.systems()[i];
            const MapPoint c = toView(t, s.center);
            dots_.push_back({QPointF(c.x, c.y), s.glyph.stars[0].size * t.scale});
        }
        pen_.setCapStyle(Qt::FlatCap);
        pen_.setJoinStyle(Qt::MiterJoin);
    }

    void draw(QPainter& painter) const {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, 0, width_, height_), QColor::fromRgbF(0.11f, 0.11f, 0.11f));
        painter.setPen(pen_);
        painter.drawLines(lines_.data(), static_cast<int>(lines_.size()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(brush_);
        for (const Dot& d : dots_)
            painter.drawEllipse(d.center, d.radius, d.radius);
    }

    std::size_t lines() const { return lines_.size(); }
    std::size_t dots() const { return dots_.size(); }

private:
    struct Dot {
        QPointF center;
        double radius;
    };
    double width_;
    double height_;
    std::vector<QLineF> lines_;
    std::vector<Dot> dots_;
    QPen pen_{QColor::fromRgbF(1, 1, 1, 0.28f), 1};
    QBrush brush_{QColor::fromRgbF(1.0f, 0.76f, 0.43f)};
};

}  // namespace orv::bench
