#pragma once
// A bar split into equal segments: a grey track, the fill from the leading edge in its colour,
// a thin divider between segments, and an outline. 90 × 14 unless laid out otherwise.

#include <QColor>
#include <QWidget>

#include <cstdint>

namespace orv {

class SegmentedGauge : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedGauge(QWidget* parent = nullptr);
    // Fill fraction 0 to 1; segments below 1 draw no dividers.
    void set(const QColor& colour, double fill, std::int64_t segments);
    double fill() const { return fill_; }
    std::int64_t segments() const { return segments_; }
    QColor colour() const { return colour_; }
    QSize sizeHint() const override { return {90, 14}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
    double fill_ = 0;
    std::int64_t segments_ = 0;
};

}  // namespace orv
