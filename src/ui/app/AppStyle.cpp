#include "ui/app/AppStyle.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace orv {

namespace {

// Only once the user moves the focus with the keyboard, as the platform does.
bool keyboardFocused(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) && (option->state & QStyle::State_KeyboardFocusChange);
}

}  // namespace

AppStyle::AppStyle() = default;

void AppStyle::drawRing(QPainter* painter, const QRect& rect, const QColor& color) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(color, 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 3, 3);
    painter->restore();
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    if (element == PE_PanelLineEdit) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // A field drawn without a frame has no focus frame either; the field inside a spin box or
        // a combo box leaves it to its owner.
        const auto* panel = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const QWidget* owner = widget ? widget->parentWidget() : nullptr;
        if (panel && panel->lineWidth == 0 && keyboardFocused(option) &&
            !qobject_cast<const QAbstractSpinBox*>(owner) && !qobject_cast<const QComboBox*>(owner))
            drawRing(painter, option->rect, option->palette.color(QPalette::Highlight));
        return;
    }
    if (element != PE_FrameFocusRect)
        return QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (!(option->state & State_KeyboardFocusChange))
        return;
    QColor ring = option->palette.color(QPalette::Highlight);
    // On a selected row the ring takes the selection's text colour, or it would not show.
    if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
        if (focus->backgroundColor.isValid() &&
            focus->backgroundColor == option->palette.color(QPalette::Highlight))
            ring = option->palette.color(QPalette::HighlightedText);
    }
    drawRing(painter, option->rect, ring);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    // The platform marks a focused push button with a faint outline, a flat one with nothing.
    if (element == CE_PushButton && keyboardFocused(option))
        drawRing(painter, option->rect, option->palette.color(QPalette::Highlight));
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ComboBox || control == CC_Slider) && keyboardFocused(option))
        drawRing(painter, option->rect, option->palette.color(QPalette::Highlight));
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_Menu_Scrollable)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace orv
