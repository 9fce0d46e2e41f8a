#include "ui/campaign/SegmentedGauge.h"

#include "ui/campaign/ContinuousCorners.h"
#include "ui/systems/TextStyles.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QVariantAnimation>

#include <algorithm>

namespace orv {

namespace {

constexpr qreal kRadius = 3;
constexpr int kAnimationMs = 250;

QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(static_cast<float>(colour.alphaF() * alpha));
    return colour;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    if (!a.isValid())
        return b;
    const auto lerp = [t](float x, float y) { return x + (y - x) * static_cast<float>(t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                            lerp(a.alphaF(), b.alphaF()));
}

}  // namespace

SegmentedGauge::SegmentedGauge(QWidget* parent) : QWidget(parent), animation_(new QVariantAnimation(this)) {
    setFixedSize(90, 14);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(kAnimationMs);
    animation_->setEasingCurve(QEasingCurve::InOutQuad);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        progress_ = value.toDouble();
        update();
    });
    connect(animation_, &QVariantAnimation::finished, this, [this] {
        progress_ = 1;
        update();
    });
}

bool SegmentedGauge::animating() const { return animation_->state() == QAbstractAnimation::Running; }

void SegmentedGauge::set(const QColor& colour, double fill, std::int64_t segments) {
    fill = std::clamp(fill, 0.0, 1.0);
    if (colour == target_.colour && fill == target_.fill && segments == target_.segments)
        return;
    const bool moves = fill != target_.fill || segments != target_.segments;
    if (moves && isVisible()) {
        // From whatever is on screen now, so a change during an animation carries on smoothly.
        from_ = shownAt(animating() ? progress_ : 1);
        progress_ = 0;
        animation_->stop();
        target_ = {colour, fill, segments};
        animation_->start();
    } else if (moves) {
        // Off screen there is nothing to ease: the next paint shows the new values.
        animation_->stop();
        target_ = {colour, fill, segments};
        progress_ = 1;
    } else {
        // Only the colour changed: it changes at once, also under a running animation.
        from_.colour = colour;
        target_.colour = colour;
    }
    update();
}

SegmentedGauge::Look SegmentedGauge::shownAt(double progress) const {
    if (progress >= 1)
        return target_;
    Look look;
    look.colour = mix(from_.colour, target_.colour, progress);
    look.fill = from_.fill + (target_.fill - from_.fill) * progress;
    look.segments = progress < 0.5 ? from_.segments : target_.segments;
    return look;
}

void SegmentedGauge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    const double t = animating() ? progress_ : 1;
    const Look look = shownAt(t);

    p.fillPath(continuousRoundedRect(bounds, kRadius), withAlpha(QColor(Qt::gray), 0.2));
    const qreal fillWidth = bounds.width() * look.fill;
    if (fillWidth > 0)
        p.fillPath(continuousRoundedRect(QRectF(0, 0, fillWidth, bounds.height()), kRadius), look.colour);
    // The old dividers fade out while the new ones fade in.
    if (t < 1 && from_.segments != target_.segments) {
        paintDividers(p, from_.segments, 1 - t);
        paintDividers(p, target_.segments, t);
    } else {
        paintDividers(p, target_.segments, 1);
    }
    // Stroked inside the bounds: the pen's outer edge runs along the track's edge.
    const QColor outline = withAlpha(textStyle::secondary(palette().color(QPalette::WindowText)), 0.4);
    p.setPen(QPen(outline, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(continuousRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 0.5));
}

// The dividers are drawn once per size and count into a cached pixmap and then painted in one
// call: a ship at the jump cap would otherwise draw ninety of them on every redraw.
void SegmentedGauge::paintDividers(QPainter& painter, std::int64_t segments, qreal opacity) const {
    // Dividers beyond one per point of the width only tint the bar evenly; that is what the
    // capped count draws.
    const std::int64_t n = std::min<std::int64_t>(segments, std::max(1, width()));
    if (n < 2 || opacity <= 0)
        return;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QString key =
        QStringLiteral("orv.gaugeDividers.%1x%2.%3@%4").arg(width()).arg(height()).arg(n).arg(ratio);
    QPixmap dividers;
    if (!QPixmapCache::find(key, &dividers)) {
        dividers = QPixmap(size() * ratio);
        dividers.setDevicePixelRatio(ratio);
        dividers.fill(Qt::transparent);
        QPainter q(&dividers);
        q.setRenderHint(QPainter::Antialiasing);
        const QColor black = withAlpha(QColor(Qt::black), 0.3);
        for (std::int64_t i = 1; i < n; ++i)
            q.fillRect(QRectF(width() * static_cast<double>(i) / static_cast<double>(n), 0, 1, height()), black);
        q.end();
        QPixmapCache::insert(key, dividers);
    }
    painter.setOpacity(opacity);
    painter.drawPixmap(0, 0, dividers);
    painter.setOpacity(1);
}

}  // namespace orv
