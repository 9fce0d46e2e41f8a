#include "ui/app/AppStyle.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

namespace orv {

AppStyle::AppStyle() = default;

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element != PE_FrameFocusRect)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Only once the user moves the focus with the keyboard, as the platform does.
    if (!(option->state & State_KeyboardFocusChange))
        return;
    QColor ring = option->palette.color(QPalette::Highlight);
    // On a selected row the ring takes the selection's text colour, or it would not show.
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
        if (focus->backgroundColor.isValid() &&
            focus->backgroundColor == option->palette.color(QPalette::Highlight))
            ring = option->palette.color(QPalette::HighlightedText);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(ring, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
    painter->restore();
}

}  // namespace orv
