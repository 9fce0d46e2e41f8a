/*
 * Fills the two sets of fonts a summary can be laid out with. Both read the application's font
 * when called, so a set made earlier does not follow a later change of that font. page() overrides
 * the size of every entry in pixels.
 */
#include "ui/ships/ShipSummaryFonts.h"

#include "ui/systems/TextStyles.h"

#include <QApplication>

namespace orv {

namespace {

QFont scaled(qreal factor, bool bold = false) {
    QFont font = QApplication::font();
    // The factor applies to a size in points; Qt reports -1 here for a font that was sized in
    // pixels.
    font.setPointSizeF(font.pointSizeF() * factor);
    font.setBold(bold);
    return font;
}

QFont pixels(int size, bool bold = false) {
    QFont font = QApplication::font();
    // Setting pixels drops the inherited point size, which would vary with the resolution.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

}  // namespace

ShipSummaryFonts ShipSummaryFonts::screen() {
    ShipSummaryFonts fonts;
    fonts.body = QApplication::font();
    fonts.callout = textStyle::callout();
    fonts.calloutBold = textStyle::bold(fonts.callout);
    fonts.subheadlineBold = scaled(0.9, true);
    fonts.caption = textStyle::caption();
    fonts.captionBold = textStyle::bold(fonts.caption);
    fonts.caption2 = scaled(0.75);
    fonts.title2Bold = scaled(1.55, true);
    return fonts;
}

ShipSummaryFonts ShipSummaryFonts::page() {
    ShipSummaryFonts fonts;
    fonts.body = pixels(12);
    fonts.callout = pixels(11);
    fonts.calloutBold = pixels(11, true);
    fonts.subheadlineBold = pixels(11, true);
    fonts.caption = pixels(10);
    fonts.captionBold = pixels(10, true);
    fonts.caption2 = pixels(9);
    fonts.title2Bold = pixels(20, true);
    return fonts;
}

}  // namespace orv
