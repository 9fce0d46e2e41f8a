/*
 * Turns a plain widget into one large button with an optional context menu, driven by mouse or
 * keyboard. Input handlers call the two callbacks if they are set; painting depends on the stored
 * background and on focus.
 */
#include "ui/campaign/RowSurface.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace orv {

RowSurface::RowSurface(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void RowSurface::setBackground(std::optional<ThemeColor> color, qreal radius) {
    if (background_ == color && radius_ == radius)
        return;
    background_ = color;
    radius_ = radius;
    update();
}

void RowSurface::passClicks(QWidget* child) {
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Keeps the child out of the tab order, so focus goes to the surface instead.
    child->setFocusPolicy(Qt::NoFocus);
}

void RowSurface::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    if (background_) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), radius_, radius_);
        painter.fillPath(path, Theme::color(*background_));
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Inset by one so the ring stays inside the widget.
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void RowSurface::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    // Accepting stops the press from travelling on to the parent widget.
    event->accept();
}

void RowSurface::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs press and release of the left button here; dragging off before releasing
    // cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // Runs last, so no member is touched after the callback returns.
    if (click && onClick)
        onClick();
}

void RowSurface::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier &&
        onClick) {
        onClick();
        return;
    }
    if ((key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) && onMenu) {
        // A key press has no pointer position, so the menu opens at the centre.
        onMenu(mapToGlobal(rect().center()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void RowSurface::contextMenuEvent(QContextMenuEvent* event) {
    // The base class ignores the event, which passes it on to the parent.
    if (!onMenu)
        return QWidget::contextMenuEvent(event);
    onMenu(event->globalPos());
}

void RowSurface::focusInEvent(QFocusEvent* event) {
    // The focus ring is painted by hand, so gaining or losing focus needs a repaint.
    update();
    QWidget::focusInEvent(event);
}

void RowSurface::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace orv
