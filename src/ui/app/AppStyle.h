#pragma once
// The application's style: the platform's own, with a keyboard focus ring that can be seen on
// every control (push buttons, flat and segmented ones too, tool buttons, sidebar rows, combo
// boxes, sliders, frameless fields), where the platform's is faint or none. Text areas get theirs
// from KeyboardConventions, drawn with `drawRing`. A menu taller than the screen (the subsectors
// of a large universe) scrolls in one column instead of spreading over the screen in many.

#include <QProxyStyle>

namespace orv {

class AppStyle : public QProxyStyle {
public:
    AppStyle();

    // The ring itself, inside `rect`.
    static void drawRing(QPainter* painter, const QRect& rect, const QColor& color);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace orv
