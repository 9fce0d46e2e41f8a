#pragma once
// A bar split into equal segments: a grey track, the fill from the leading edge in its colour,
// a thin divider between segments, and an outline. 90 × 14 unless laid out otherwise. A new fill
// or segment count eases in over a quarter second while the gauge is on screen.

#include <QColor>
#include <QWidget>

#include <cstdint>

class QVariantAnimation;

namespace orv {

class SegmentedGauge : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedGauge(QWidget* parent = nullptr);
    // Fill fraction 0 to 1; segments below 1 draw no dividers.
    void set(const QColor& colour, double fill, std::int64_t segments);
    // The values last set; an animation towards them may still be under way.
    double fill() const { return target_.fill; }
    std::int64_t segments() const { return target_.segments; }
    QColor colour() const { return target_.colour; }
    bool animating() const;
    QSize sizeHint() const override { return {90, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QColor colour;
        double fill = 0;
        std::int64_t segments = 0;
    };
    Look shownAt(double progress) const;
    void paintDividers(QPainter& painter, std::int64_t segments, qreal opacity) const;

    Look from_;
    Look target_;
    double progress_ = 1;  // eased, 0 at from_ and 1 at target_
    QVariantAnimation* animation_;
};

}  // namespace orv
