#pragma once
// The application's style: the platform's own, with a keyboard focus ring that can be seen on
// every control (push buttons, flat and segmented ones too, tool buttons, sidebar rows, combo
// boxes, sliders, frameless fields), where the platform's is faint or none.

#include <QProxyStyle>

namespace orv {

class AppStyle : public QProxyStyle {
public:
    AppStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace orv
