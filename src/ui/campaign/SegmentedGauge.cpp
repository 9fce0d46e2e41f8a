#include "ui/campaign/SegmentedGauge.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orv {

namespace {
// Dividers beyond one per pixel only blacken the bar; a ship at the jump cap draws at most this.
constexpr std::int64_t kMaxDividersDrawn = 90;
}  // namespace

SegmentedGauge::SegmentedGauge(QWidget* parent) : QWidget(parent) { setFixedSize(90, 14); }

void SegmentedGauge::set(const QColor& colour, double fill, std::int64_t segments) {
    fill = std::clamp(fill, 0.0, 1.0);
    if (colour == colour_ && fill == fill_ && segments == segments_)
        return;
    colour_ = colour;
    fill_ = fill;
    segments_ = segments;
    update();
}

void SegmentedGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath track;
    track.addRoundedRect(bounds, 3, 3);
    QColor grey(Qt::gray);
    grey.setAlphaF(0.2);
    p.fillPath(track, grey);
    if (fill_ > 0) {
        p.save();
        p.setClipRect(QRectF(0, 0, width() * fill_, height()));
        p.fillPath(track, colour_);
        p.restore();
    }
    const std::int64_t n = std::min(segments_, kMaxDividersDrawn);
    QColor divider(Qt::black);
    divider.setAlphaF(0.3);
    for (std::int64_t i = 1; i < n; ++i)
        p.fillRect(QRectF(width() * static_cast<double>(i) / static_cast<double>(n), 0, 1, height()), divider);
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.4);
    p.setPen(QPen(outline, 1));
    p.drawPath(track);
}

}  // namespace orv
