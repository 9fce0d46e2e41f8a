#pragma once
// The identity column beside a Traveller's portrait, on screen and on the PDF sheet: the name,
// the title, the summary line, the UPP and an NPC's adventure line; and the portrait cut to
// fill its square.

#include <QFont>
#include <QImage>

class QWidget;

namespace orv {

struct SheetFonts;
struct Traveller;

QWidget* travellerIdentityColumn(const Traveller& t, const QFont& nameFont, const QFont& titleFont,
                                 const SheetFonts& fonts, QWidget* parent);

// The middle square of `image`, as large as its shorter side allows: what fills a square frame.
QImage squareCut(const QImage& image);

}  // namespace orv
