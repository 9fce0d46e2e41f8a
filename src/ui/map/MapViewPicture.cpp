#include "ui/map/MapViewPicture.h"

#include "ui/map/MapPainting.h"
#include "ui/map/MapRenderer.h"

#include <QPainter>

#include "core/util/CheckedMath.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <utility>

namespace orv {

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;  // the map is opaque
constexpr int kBytesPerPixel = 4;
// Beyond a fast drag's step at the largest scale (one hex, 180 points, a frame); capped in
// device pixels so a high-resolution screen does not hold a picture twice the size.
constexpr double kMarginPoints = 256;
constexpr double kMostMarginPixels = 384;
// A part of the margin takes about this long, so input waits no longer for it.
constexpr double kMarginPartMilliseconds = 3;
constexpr double kFewestPartPixels = 8192;
constexpr double kMostPartPixels = 2e6;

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

std::int64_t MapViewPicture::marginPixels(qreal ratio) {
    return static_cast<std::int64_t>(std::ceil(std::min(kMarginPoints * ratio, kMostMarginPixels)));
}

void MapViewPicture::update(StarMapSession& session, const MapFrame& frame, qreal ratio) {
    changed_.clear();
    const bool systemsOnly = session.drawnChangesSince(seen_, changed_);
    std::vector<PixelRect> damaged;
    if (systemsOnly && plan_.grid())
        damaged = damage(session, frame, changed_);
    const PixelRect before = picture_;
    const MapPicturePlan::Step step = plan_.next(frame.transform, frame.viewWidth, frame.viewHeight, ratio,
                                                 damaged, !systemsOnly, marginPixels(ratio));
    campaignLocation_ = frame.campaignLocation;
    campaignColor_ = frame.campaignLocationColor;
    picture_ = step.picture;
    view_ = step.view;
    drawn_ = {step.startsOver, 0, 0};

    const QSize size(static_cast<int>(step.picture.width), static_cast<int>(step.picture.height));
    if (size.isEmpty() || step.view.isEmpty()) {
        image_ = QImage();
        plan_.forget();
        return;
    }
    if (image_.size() != size || image_.devicePixelRatio() != ratio) {
        QImage fresh(size, kFormat);
        fresh.setDevicePixelRatio(ratio);
        std::swap(image_, fresh);
        const QPoint from = std::exchange(origin_, QPoint(0, 0));
        if (!step.startsOver && fresh.devicePixelRatio() == ratio) {
            // What stays, out of the old picture (turned around its origin) into the new.
            const QRect kept = relative(step.kept, before);
            forEachPiece(kept, fresh.size(), from, [&](const QRect& source, const QPoint& at) {
                const QPoint to = at + QPoint(static_cast<int>(before.x - step.picture.x),
                                              static_cast<int>(before.y - step.picture.y));
                for (int y = 0; y < source.height(); ++y)
                    std::memcpy(image_.scanLine(to.y() + y) + to.x() * kBytesPerPixel,
                                fresh.constScanLine(source.y() + y) + source.x() * kBytesPerPixel,
                                static_cast<std::size_t>(source.width()) * kBytesPerPixel);
            });
        }
    } else if (step.startsOver) {
        origin_ = QPoint(0, 0);
    } else {
        // The picture moved: its pixels stay where they are in the image, its corner moves.
        origin_ =
            QPoint(static_cast<int>(floorMod(origin_.x() + (step.picture.x - before.x), size.width())),
                   static_cast<int>(floorMod(origin_.y() + (step.picture.y - before.y), size.height())));
    }
    for (const PixelRect& area : step.draw)
        drawArea(session, frame, area, step.startsOver);
}

bool MapViewPicture::current(StarMapSession& session, const MapFrame& frame, qreal ratio) {
    if (!plan_.grid() || image_.isNull() || image_.devicePixelRatio() != ratio ||
        frame.campaignLocation != campaignLocation_ || !(frame.campaignLocationColor == campaignColor_))
        return false;
    const MapPixelView view =
        mapPixelView(frame.transform, frame.viewWidth, frame.viewHeight, ratio, plan_.grid());
    if (!(view.grid == *plan_.grid()) || view.pixels != plan_.view())
        return false;
    // Asked without moving on: the next update still sees what changed.
    StarMapSession::DrawnState probe = seen_;
    changed_.clear();
    return session.drawnChangesSince(probe, changed_) && changed_.empty();
}

bool MapViewPicture::drawMargin(StarMapSession& session, const MapFrame& frame, qreal ratio) {
    if (!current(session, frame, ratio))
        return false;
    const std::optional<PixelRect> part = plan_.nextMarginPart(marginPartPixels_);
    if (!part)
        return false;
    const auto start = std::chrono::steady_clock::now();
    drawArea(session, frame, *part, false);
    const double took =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The next part as large as the time allows, growing by at most half at a time.
    const double fits = part->area() * kMarginPartMilliseconds / std::max(took, 0.05);
    marginPartPixels_ =
        std::clamp(std::min(fits, 1.5 * marginPartPixels_), kFewestPartPixels, kMostPartPixels);
    return !plan_.holdsMargin();
}

QRect MapViewPicture::relative(const PixelRect& r, const PixelRect& picture) {
    return QRect(static_cast<int>(r.x - picture.x), static_cast<int>(r.y - picture.y),
                 static_cast<int>(r.width), static_cast<int>(r.height));
}

void MapViewPicture::forEachPiece(const QRect& r, const QSize& size, const QPoint& origin,
                                  const std::function<void(const QRect&, const QPoint&)>& f) {
    // Along each axis the rectangle lies in the image in one run, or in two where it wraps.
    const auto runs = [](int start, int length, int extent, int shift,
                         std::array<std::pair<int, int>, 2>& out) {
        const int first = static_cast<int>(floorMod(start + shift, extent));
        const int head = std::min(length, extent - first);
        out[0] = {first, head};
        out[1] = {0, length - head};
    };
    std::array<std::pair<int, int>, 2> columns{};
    std::array<std::pair<int, int>, 2> rows{};
    runs(r.x(), r.width(), size.width(), origin.x(), columns);
    runs(r.y(), r.height(), size.height(), origin.y(), rows);
    int y = r.y();
    for (const auto& [iy, h] : rows) {
        int x = r.x();
        for (const auto& [ix, w] : columns) {
            if (w > 0 && h > 0)
                f(QRect(ix, iy, w, h), QPoint(x, y));
            x += w;
        }
        y += h;
    }
}

void MapViewPicture::drawArea(StarMapSession& session, const MapFrame& frame, const PixelRect& area,
                              bool whole) {
    MapFrame drawn = frame;
    if (const auto& grid = plan_.grid()) {
        const MapAreaFrame at = mapAreaFrame(*grid, area);
        drawn.transform = at.transform;
        drawn.viewWidth = at.width;
        drawn.viewHeight = at.height;
        drawn.part = !whole;
    }
    session.build(drawn, scene_);
    // Drawn in its place on the picture, clipped to the area: every item then lands on the
    // device pixels a whole frame gives it (text starting left of a device is placed otherwise).
    // Where the area wraps around the image's edges, once for each piece. A whole view is drawn
    // on an image of the view's own size and copied in, so that it is the very frame a window of
    // that size gets (Qt clips a line, or a scaled cloud, at a device's edge a level or two
    // differently from a clip; a device over the picture's own rows is slower to draw on).
    const qreal ratio = image_.devicePixelRatio();
    const QRect part = relative(area, picture_);
    forEachPiece(part, image_.size(), origin_, [&](const QRect& target, const QPoint& at) {
        const QPointF shift(static_cast<double>(part.x() - at.x()) / ratio,
                            static_cast<double>(part.y() - at.y()) / ratio);
        if (whole) {
            if (whole_.size() != target.size() || whole_.devicePixelRatio() != ratio) {
                whole_ = QImage(target.size(), kFormat);
                whole_.setDevicePixelRatio(ratio);
            }
            {
                QPainter painter(&whole_);
                painter.translate(shift);
                // Clipped to the device, as Qt then fills the grid's sides on this thread.
                painter.setClipRect(QRectF(-shift, QSizeF(target.width() / ratio, target.height() / ratio)));
                renderer_.render(painter, scene_);
            }
            for (int y = 0; y < target.height(); ++y)
                std::memcpy(image_.scanLine(target.y() + y) + target.x() * kBytesPerPixel,
                            whole_.constScanLine(y),
                            static_cast<std::size_t>(target.width()) * kBytesPerPixel);
            return;
        }
        QPainter painter(&image_);
        painter.translate(QPointF(target.x() / ratio, target.y() / ratio) + shift);
        painter.setClipRect(QRectF(-shift, QSizeF(target.width() / ratio, target.height() / ratio)));
        renderer_.renderPart(painter, scene_);
    });
    ++drawn_.areas;
    drawn_.pixels += area.area();
}

QImage MapViewPicture::image() const {
    if (image_.isNull())
        return image_;
    QImage view(static_cast<int>(view_.width), static_cast<int>(view_.height), image_.format());
    view.setDevicePixelRatio(image_.devicePixelRatio());
    QPainter painter(&view);
    paint(painter);
    return view;
}

void MapViewPicture::paint(QPainter& painter) const {
    if (image_.isNull())
        return;
    const qreal ratio = image_.devicePixelRatio();
    const QRect view = relative(view_, picture_);
    forEachPiece(view, image_.size(), origin_, [&](const QRect& source, const QPoint& at) {
        drawImageInBands(painter, QPointF((at.x() - view.x()) / ratio, (at.y() - view.y()) / ratio), image_,
                         source);
    });
}

}  // namespace orv
