/*
 * Paints a string wrapped to the widget's width and answers the layout's size questions from the
 * same flow. Both painting and heightForWidth() go through flowText() with the widget's font, so
 * the height reserved is the height drawn. A new text or font must drop the kept measurements
 * before updateGeometry() makes the layout ask again.
 */
#include "ui/app/WrappingText.h"

#include "ui/app/TextFlow.h"

#include <QEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace orv {

WrappingText::WrappingText(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingText::setText(const QString& text) {
    if (text_ == text)
        return;
    text_ = text;
    forgetLayout();
    setAccessibleName(text);
    updateGeometry();
    update();
}

void WrappingText::setColor(const QColor& color) {
    color_ = color;
    update();
}

void WrappingText::forgetLayout() {
    heightWidth_ = -1;
    lineWidth_ = -1;
}

int WrappingText::heightForWidth(int width) const {
    if (text_.isEmpty())
        return fontMetrics().height();
    // Never laid out wider than its maximum, whatever width a layout offers (an item aligned in
    // its box is asked for the box's width).
    const int bounded = qBound(1, width, maximumWidth());
    // A bounded width is at least 1, so the -1 set by forgetLayout() never matches and forces a
    // new flow.
    if (bounded != heightWidth_) {
        QTextLayout layout(text_, font());
        // Rounded up, so a flow 40.2 high reserves 41 and the last line keeps its bottom edge.
        height_ = static_cast<int>(std::ceil(flowText(layout, QPointF(), bounded)));
        heightWidth_ = bounded;
    }
    return height_;
}

QSize WrappingText::sizeHint() const {
    if (lineWidth_ < 0)
        lineWidth_ = fontMetrics().horizontalAdvance(text_) + 1;
    // A 200-pixel line hints 201; a 900-pixel one hints 600 and the height of its wrapped lines.
    const int width = qMin(lineWidth_, 600);
    return {width, heightForWidth(width)};
}

QSize WrappingText::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 8, fontMetrics().height()};
}

void WrappingText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(color_.isValid() ? color_ : palette().color(QPalette::WindowText));
    QTextLayout layout(text_, font());
    flowText(layout, QPointF(), width());
    layout.draw(&painter, QPointF(0, 0));
}

void WrappingText::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        forgetLayout();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

}  // namespace orv
