#include "ui/map/MapViewPicture.h"

#include "ui/map/MapRenderer.h"

#include <QPainter>

#include <cstring>

namespace orv {

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;  // the map is opaque
constexpr int kBytesPerPixel = 4;

}  // namespace

std::vector<PixelRect> MapViewPicture::damage(StarMapSession& session, const MapFrame& frame,
                                              const std::vector<StarMapIndex::System>& systems) {
    std::vector<PixelRect> out;
    const MapPixelGrid& grid = *plan_.grid();
    // Measured in the frame of the grid's pixel (0, 0), whose points the grid's pixels scale.
    MapFrame origin = frame;
    const MapAreaFrame area = mapAreaFrame(grid, PixelRect{});
    origin.transform = area.transform;
    const auto add = [&] {
        const QRectF b = renderer_.sceneBounds(scene_);
        if (!b.isNull())
            out.push_back(gridPixelsOf(grid, MapRect{b.left(), b.top(), b.right(), b.bottom()}));
    };
    for (const StarMapIndex::System& system : systems) {
        session.buildSystem(origin, system, scene_);
        add();
    }
    if (frame.campaignLocation != campaignLocation_ || !(frame.campaignLocationColor == campaignColor_)) {
        for (const auto& location : {campaignLocation_, frame.campaignLocation}) {
            if (!location)
                continue;
            MapFrame at = origin;
            at.campaignLocation = location;
            session.buildCampaignLocation(at, scene_);
            add();
        }
    }
    return out;
}

void MapViewPicture::update(StarMapSession& session, const MapFrame& frame, qreal ratio) {
    changed_.clear();
    const bool systemsOnly = session.drawnChangesSince(seen_, changed_);
    std::vector<PixelRect> damaged;
    if (systemsOnly && plan_.grid())
        damaged = damage(session, frame, changed_);
    const PixelRect before = picture_;
    const MapPicturePlan::Step step =
        plan_.next(frame.transform, frame.viewWidth, frame.viewHeight, ratio, damaged, !systemsOnly);
    campaignLocation_ = frame.campaignLocation;
    campaignColor_ = frame.campaignLocationColor;
    picture_ = step.picture;
    drawn_ = {step.startsOver, 0, 0};

    const QSize size(static_cast<int>(step.picture.width), static_cast<int>(step.picture.height));
    if (size.isEmpty()) {
        image_ = QImage();
        return;
    }
    if (image_.size() != size || image_.devicePixelRatio() != ratio) {
        QImage fresh(size, kFormat);
        fresh.setDevicePixelRatio(ratio);
        std::swap(image_, fresh);
        if (!step.startsOver && fresh.devicePixelRatio() == ratio)
            for (std::int64_t y = 0; y < step.kept.height; ++y)
                std::memcpy(image_.scanLine(static_cast<int>(step.kept.y - step.picture.y + y)) +
                                (step.kept.x - step.picture.x) * kBytesPerPixel,
                            fresh.constScanLine(static_cast<int>(step.kept.y - before.y + y)) +
                                (step.kept.x - before.x) * kBytesPerPixel,
                            static_cast<std::size_t>(step.kept.width) * kBytesPerPixel);
    } else if (!step.startsOver && !(before == step.picture)) {
        shift(before, step.picture, step.kept);
    }
    for (const PixelRect& area : step.draw)
        drawArea(session, frame, step, area, step.startsOver);
}

void MapViewPicture::shift(const PixelRect& from, const PixelRect& to, const PixelRect& kept) {
    // Rows move within the one image: walk them against the direction they move.
    const std::int64_t sourceY = kept.y - from.y;
    const std::int64_t targetY = kept.y - to.y;
    const auto bytes = static_cast<std::size_t>(kept.width) * kBytesPerPixel;
    for (std::int64_t i = 0; i < kept.height; ++i) {
        const std::int64_t row = targetY > sourceY ? kept.height - 1 - i : i;
        uchar* line = image_.bits();
        const qsizetype stride = image_.bytesPerLine();
        std::memmove(line + (targetY + row) * stride + (kept.x - to.x) * kBytesPerPixel,
                     line + (sourceY + row) * stride + (kept.x - from.x) * kBytesPerPixel, bytes);
    }
}

void MapViewPicture::drawArea(StarMapSession& session, const MapFrame& frame,
                              const MapPicturePlan::Step& step, const PixelRect& area, bool whole) {
    MapFrame drawn = frame;
    if (const auto& grid = plan_.grid()) {
        const MapAreaFrame at = mapAreaFrame(*grid, area);
        drawn.transform = at.transform;
        drawn.viewWidth = at.width;
        drawn.viewHeight = at.height;
    }
    session.build(drawn, scene_);
    // Drawn in its place on the picture, clipped to the area: every item then lands on the device
    // pixels a whole frame gives it (text starting left of a device is placed otherwise).
    const qreal ratio = image_.devicePixelRatio();
    QPainter painter(&image_);
    painter.translate(static_cast<double>(area.x - step.picture.x) / ratio,
                      static_cast<double>(area.y - step.picture.y) / ratio);
    painter.setClipRect(QRectF(0, 0, drawn.viewWidth, drawn.viewHeight));
    if (whole)
        renderer_.render(painter, scene_);
    else
        renderer_.renderPart(painter, scene_);
    ++drawn_.areas;
    drawn_.pixels += area.area();
}

void MapViewPicture::paint(QPainter& painter) const {
    if (!image_.isNull())
        painter.drawImage(QPointF(0, 0), image_);
}

}  // namespace orv
