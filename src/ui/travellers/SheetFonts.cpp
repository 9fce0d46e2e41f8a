/*
 * Fills the same set of fonts in two ways, both starting from the application's font: screen()
 * scales its point size, while page() replaces the size with fixed pixels.
 */
#include "ui/travellers/SheetFonts.h"

#include "ui/systems/TextStyles.h"

#include <QApplication>

namespace orv {

namespace {

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

// With a 10 point application font, a factor of 1.55 gives 15.5 points.
QFont sized(qreal factor) {
    QFont font = QApplication::font();
    font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// A pixel size replaces the point size, so the user's font size has no effect here, though the
// family still does.
QFont pixels(int size, bool isBold = false) {
    QFont font = QApplication::font();
    font.setPixelSize(size);
    font.setBold(isBold);
    return font;
}

}  // namespace

SheetFonts SheetFonts::screen() {
    SheetFonts fonts;
    fonts.body = QApplication::font();
    fonts.bodyBold = bold(fonts.body);
    fonts.caption = textStyle::caption();
    fonts.headline = bold(sized(1.0));
    fonts.title2 = bold(sized(1.55));
    fonts.title3 = sized(1.3);
    return fonts;
}

SheetFonts SheetFonts::page() {
    SheetFonts fonts;
    fonts.body = pixels(12);
    fonts.bodyBold = pixels(12, true);
    fonts.caption = pixels(10);
    fonts.headline = pixels(13, true);
    fonts.title2 = pixels(20, true);
    fonts.title3 = pixels(15);
    return fonts;
}

}  // namespace orv
