#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QFontDatabase>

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

}  // namespace orv::textStyle
