#pragma once
// The text styles of a Traveller's sheet (body, caption, headline, titles). On screen they follow
// the application's font; on a PDF page they are fixed in points, one to a unit of the page, so
// the page prints as it was laid out.

#include <QFont>

namespace orv {

struct SheetFonts {
    QFont body;
    QFont bodyBold;
    QFont caption;
    QFont headline;
    QFont title2;
    QFont title3;

    static SheetFonts screen();
    static SheetFonts page();
};

}  // namespace orv
