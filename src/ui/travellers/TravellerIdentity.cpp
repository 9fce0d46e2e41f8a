/*
 * Stacks a Traveller's identity lines in a column, with texts from the core helpers and fonts from
 * the caller, and cuts portraits square.
 */
#include "ui/travellers/TravellerIdentity.h"

#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerHeader.h"
#include "ui/app/QtText.h"
#include "ui/app/WrappingText.h"
#include "ui/systems/TextStyles.h"
#include "ui/travellers/SheetFonts.h"

#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace orv {

// The lines are children of the column and go with it; a caller that passes no parent has to take
// ownership of the column.
QWidget* travellerIdentityColumn(const Traveller& t, const QFont& nameFont, const QFont& titleFont,
                                 const SheetFonts& fonts, QWidget* parent) {
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("identity"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    const QColor primary = column->palette().color(QPalette::WindowText);
    const QColor secondary = textStyle::secondary(primary);
    // Lines appear in the order of the calls, and the object name lets a line be found later.
    const auto add = [&](const std::string& text, const QFont& font, const QColor& color, const char* name) {
        auto* line = new WrappingText(column);
        line->setObjectName(QString::fromLatin1(name));
        line->setFont(font);
        line->setColor(color);
        line->setText(toQString(text));
        layout->addWidget(line);
    };
    add(travellerDisplayName(t), nameFont, primary, "name");
    // An empty title adds no line, so it leaves no gap either.
    if (!t.title.empty())
        add(t.title, titleFont, secondary, "title");
    add(travellerSummaryLine(t), fonts.caption, secondary, "summary");
    add(uppString(t), fonts.caption, secondary, "upp");
    if (auto adventure = travellerAdventureLine(t))
        add(*adventure, fonts.caption, secondary, "adventure");
    layout->addStretch(1);  // beside a taller portrait the lines stay together at the top
    return column;
}

QImage squareCut(const QImage& image) {
    if (image.isNull())
        return image;
    const int side = std::min(image.width(), image.height());
    // A 300 x 200 image gives side 200, cut from x = 50, y = 0. When the excess is odd, the
    // halving rounds down and the extra pixel comes off the right or bottom.
    return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

}  // namespace orv
