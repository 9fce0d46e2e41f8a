#pragma once
// The text styles of the ship summary panel. On screen they follow the application's font; on a
// datasheet page they are fixed, one pixel to a point of the page, so it prints as laid out.

#include <QFont>

namespace orv {

struct ShipSummaryFonts {
    QFont body;
    QFont callout;
    QFont calloutBold;
    QFont subheadlineBold;
    QFont caption;
    QFont captionBold;
    QFont caption2;
    QFont title2Bold;

    static ShipSummaryFonts screen();
    static ShipSummaryFonts page();
};

}  // namespace orv
