/*
 * Shows two centred lines of text in a rounded outline, at a fixed size that follows the text and
 * the font. New contents are compared with the old ones first, so an unchanged box costs neither a
 * layout nor a repaint. The size hint and the painting share the same inset and line height and
 * must change together.
 */
#include "ui/campaign/FuelBoxView.h"

#include "core/campaign/screen/JumpFuel.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/campaign/ContinuousCorners.h"
#include "ui/campaign/ControlCaption.h"
#include "ui/systems/TextStyles.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {
constexpr qreal kInset = 2;
constexpr qreal kMinimumTextWidth = 60;
constexpr qreal kRadius = 5;
constexpr qreal kStroke = 1.5;
}  // namespace

FuelBoxView::FuelBoxView(QWidget* parent) : QWidget(parent) {
    setFont(captionFont(font()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void FuelBoxView::set(const FuelBox& box) {
    const QString capacity = toQString(box.capacityLine);
    const QString fuel = toQString(box.fuelLine);
    // The empty flag is compared too, because it alone can change the fuel line's colour.
    if (capacity == capacity_ && fuel == fuel_ && box.empty == empty_)
        return;
    // Taken before the texts change, so that the parent layout is bothered only when the box
    // really needs another size.
    const QSize before = sizeHint();
    capacity_ = capacity;
    fuel_ = fuel;
    empty_ = box.empty;
    setAccessibleName(capacity_ + QLatin1Char(' ') + fuel_);
    if (sizeHint() != before)
        updateGeometry();
    update();
}

QColor FuelBoxView::fuelLineColour() const {
    return empty_ ? Theme::orange() : Theme::color(ThemeColor::smallTitle);
}

QSize FuelBoxView::sizeHint() const {
    const QFontMetricsF metrics(font());
    const qreal text = std::max({kMinimumTextWidth, metrics.horizontalAdvance(capacity_), metrics.horizontalAdvance(fuel_)});
    return {static_cast<int>(std::ceil(text + 2 * kInset)), static_cast<int>(std::ceil(2 * metrics.height() + 2 * kInset))};
}

void FuelBoxView::changeEvent(QEvent* event) {
    // Both size hints are measured from the font, so the layout has to ask for them again.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void FuelBoxView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    // The stroke lies inside the bounds, so its path runs half a stroke in.
    const qreal half = kStroke / 2;
    p.setPen(QPen(Theme::color(ThemeColor::instructionNumber), kStroke));
    p.setBrush(Qt::NoBrush);
    // The radius shrinks with the path: at 5 − 0.75 = 4.25 along the middle of the stroke, its
    // outer edge has the full radius of 5.
    p.drawPath(continuousRoundedRect(bounds.adjusted(half, half, -half, -half), kRadius - half));

    const QRectF inner = bounds.adjusted(kInset, kInset, -kInset, -kInset);
    const qreal line = QFontMetricsF(font()).height();
    // Centres the two lines as one block, sharing any spare height between top and bottom.
    const qreal top = inner.top() + (inner.height() - 2 * line) / 2;
    p.setFont(font());
    p.setPen(textStyle::secondary(palette().color(QPalette::WindowText)));
    p.drawText(QRectF(inner.left(), top, inner.width(), line), Qt::AlignCenter, capacity_);
    p.setPen(fuelLineColour());
    p.drawText(QRectF(inner.left(), top + line, inner.width(), line), Qt::AlignCenter, fuel_);
}

}  // namespace orv
