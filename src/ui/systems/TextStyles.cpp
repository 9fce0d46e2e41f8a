/*
 * Makes fonts and colours afresh on each call, so a widget gets sizes from the application font in
 * force when it is built. With 10 points, caption gives 8.5, callout 9.5 and the default title 15.
 */
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

namespace orv::textStyle {

namespace {
QFont scaled(qreal factor) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}
}  // namespace

QFont caption() {
    return scaled(0.85);
}
QFont callout() {
    return scaled(0.95);
}

QFont title(qreal scale) {
    QFont font = scaled(scale);
    font.setBold(true);
    return font;
}

// A font sized in pixels reports a point size of -1, so the size is copied in whichever unit base
// uses.
QFont mono(const QFont& base) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF());
    else
        font.setPixelSize(base.pixelSize());
    font.setBold(base.bold());
    return font;
}

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

// Replaces the alpha instead of multiplying it, so applying it twice still gives 60 %.
QColor secondary(QColor primary) {
    primary.setAlphaF(0.6f);
    return primary;
}

void makeSecondary(QWidget* widget) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, secondary(p.color(QPalette::WindowText)));
    widget->setPalette(p);
}

}  // namespace orv::textStyle
