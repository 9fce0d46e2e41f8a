/*
 * Draws one line of text cut to the widget's current width. Both setText overloads reduce their
 * input to a bounded prefix and pass it to setBoundedText, which keeps it in text_. From there
 * relayout derives shown_ out of text_, the font, the contents width and the elide mode, and
 * paintEvent draws shown_ as it stands. A change to one of those inputs therefore has to be
 * followed by relayout, as setElideMode, resizeEvent and changeEvent do.
 */
#include "ui/app/ElidedText.h"

#include "ui/app/Elision.h"

#include <QEvent>
#include <QPainter>

namespace orv {

ElidedText::ElidedText(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedText::setText(std::string_view text) {
    setBoundedText(displayedText(text));
}

void ElidedText::setText(const QString& text) {
    setBoundedText(displayedText(text));
}

void ElidedText::setBoundedText(const QString& shown) {
    if (shown == text_)
        return;
    text_ = shown;
    setAccessibleName(text_);
    updateGeometry();
    relayout();
}

void ElidedText::setElideMode(Qt::TextElideMode mode) {
    mode_ = mode;
    relayout();
}

void ElidedText::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    update();
}

QSize ElidedText::sizeHint() const {
    // Never wider than a third of the screen, however long the text: the layout gives it room.
    const QMargins m = contentsMargins();
    // A text 100 pixels wide asks for 101 plus the margins, unless the cap is smaller.
    return {qMin(fontMetrics().horizontalAdvance(text_) + 1, menuWidthCap(this)) + m.left() + m.right(),
            fontMetrics().height() + m.top() + m.bottom()};
}

QSize ElidedText::minimumSizeHint() const {
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("W\u2026")) + m.left() + m.right(),
            fontMetrics().height() + m.top() + m.bottom()};
}

void ElidedText::relayout() {
    const bool wasElided = isElided();
    const QString before = shown_;
    shown_ = elidedText(text_, fontMetrics(), contentsRect().width(), mode_);
    // Set before elisionChanged goes out, so a slot on that signal already finds the new tool tip
    // and shown text.
    setToolTip(isElided() ? text_ : QString());
    if (shown_ != before)
        update();
    if (isElided() != wasElided)
        Q_EMIT elisionChanged();
}

void ElidedText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment_) | Qt::TextSingleLine, shown_);
}

void ElidedText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void ElidedText::changeEvent(QEvent* event) {
    // A new font changes both the hints and the place of the cut.
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        relayout();
    }
    QWidget::changeEvent(event);
}

}  // namespace orv
