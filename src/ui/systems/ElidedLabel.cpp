/*
 * Draws a single line of text, cut with an ellipsis at the widget's current width on every paint,
 * so resizing needs no stored state.
 */
#include "ui/systems/ElidedLabel.h"

#include <QPainter>

namespace orv {

ElidedLabel::ElidedLabel(QWidget* parent) : QWidget(parent) {
    // Ignored lets the layout set any width, whatever the text's length; the height stays at one
    // line.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    setToolTip(text);
    setAccessibleName(text);
    // The size hint depends on the text, so layouts must be told as well as the painting.
    updateGeometry();
    update();
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(text_), fontMetrics().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text_, Qt::ElideRight, width()));
}

}  // namespace orv
