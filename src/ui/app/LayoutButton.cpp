/*
 * Lets a push button carry child widgets in a layout as its face. The size methods ask that layout
 * and fall back when none is set. Children become transparent to the mouse as they are added, so
 * clicks and tool tip requests land on the button itself, and event() then looks up which child
 * the pointer is over.
 */
#include "ui/app/LayoutButton.h"

#include <QChildEvent>
#include <QHelpEvent>
#include <QLayout>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>

namespace orv {

LayoutButton::LayoutButton(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize LayoutButton::sizeHint() const {
    return layout() ? layout()->sizeHint() : QPushButton::sizeHint();
}

QSize LayoutButton::minimumSizeHint() const {
    return layout() ? layout()->minimumSize() : QPushButton::minimumSizeHint();
}

bool LayoutButton::hasHeightForWidth() const {
    return layout() ? layout()->hasHeightForWidth() : false;
}

// Qt reads -1 as a height that does not depend on the width.
int LayoutButton::heightForWidth(int width) const {
    return layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : -1;
}

void LayoutButton::paintEvent(QPaintEvent*) {
    // The bevel only (pressed, default), then the focus ring; the layout's widgets draw the face.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.features &= ~QStyleOptionButton::HasMenu;
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        // Carries over only the part common to all style options, such as state and palette. The
        // rectangle is then inset by one pixel a side: a 100 by 30 button gets a 98 by 28 ring.
        focus.QStyleOption::operator=(option);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool LayoutButton::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
            // The button takes every click, wherever on its face.
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                child->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        // The hints come from the layout, so the parent must ask for them again when a child's
        // size needs change.
        case QEvent::LayoutRequest:
            updateGeometry();
            break;
        case QEvent::ToolTip:
            if (toolTip().isEmpty()) {
                auto* help = static_cast<QHelpEvent*>(event);
                // Nested children count too, so positions are mapped to the button's coordinates.
                // The tip goes away once the pointer leaves the area passed along.
                for (QWidget* child : findChildren<QWidget*>()) {
                    const QRect area(child->mapTo(this, QPoint(0, 0)), child->size());
                    if (child->isVisible() && !child->toolTip().isEmpty() && area.contains(help->pos())) {
                        QToolTip::showText(help->globalPos(), child->toolTip(), this, area);
                        return true;
                    }
                }
                QToolTip::hideText();
                return true;
            }
            break;
        default:
            break;
    }
    return QPushButton::event(event);
}

}  // namespace orv
