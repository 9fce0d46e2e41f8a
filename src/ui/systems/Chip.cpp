/*
 * Draws a short text, with an optional icon before it, on a rounded rectangle. Measuring and
 * painting are static and take all they need as arguments, so other widgets can size and draw the
 * same shape; the widget itself only passes its stored values to them. The free functions at the
 * end pick the text and colours for particular kinds of chip.
 */
#include "ui/systems/Chip.h"

#include "core/systems/RutterDestinations.h"
#include "ui/app/Elision.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace orv {

namespace {
// Shared by measure and paint, which must agree, or the text would be elided at its own preferred
// size.
constexpr int kPadX = 5;
constexpr int kPadY = 3;
constexpr int kSymbolGap = 3;
}  // namespace

Chip::Chip(const QString& text, const QColor& background, const QColor& foreground, std::string_view symbol,
           QWidget* parent)
    : QWidget(parent), text_(text), background_(background), foreground_(foreground), symbol_(symbol) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

// A text 40 wide in a font 14 high gives 40 + 10 + 2 = 52 by 20; a symbol adds a square of the
// font's height and the gap, 14 + 3, making 69.
QSize Chip::measure(const QString& text, bool withSymbol) {
    const QFontMetrics metrics(textStyle::caption());
    // A pixel or two of slack: painting may round the advance up.
    int width = metrics.horizontalAdvance(text) + 2 * kPadX + 2;
    if (withSymbol)
        width += metrics.height() + kSymbolGap;
    return {width, metrics.height() + 2 * kPadY};
}

void Chip::paint(QPainter& painter, const QRect& rect, const QString& text, const QColor& background,
                 const QColor& foreground, std::string_view symbol) {
    // Saved and restored so a caller can go on painting with its own pen, font and hints.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), 5, 5);
    painter.fillPath(path, background);
    const QFont font = textStyle::caption();
    const QFontMetrics metrics(font);
    // In the 69 by 20 example this leaves 59 by 14; the symbol and its gap take 17, and the 42
    // left hold the text of 40 with its slack.
    QRect inner = rect.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    if (!symbol.empty()) {
        const QIcon icon = Icons::icon(symbol, foreground);
        const int side = metrics.height();
        if (!icon.isNull())
            icon.paint(&painter, QRect(inner.left(), inner.top() + (inner.height() - side) / 2, side, side));
        // The space is taken even when no icon was found, which keeps the text where measure
        // allowed for it.
        inner.setLeft(inner.left() + side + kSymbolGap);
    }
    painter.setFont(font);
    painter.setPen(foreground);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, elidedText(text, metrics, inner.width()));
    painter.restore();
}

QSize Chip::sizeHint() const {
    return measure(text_, !symbol_.empty());
}

void Chip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), text_, background_, foreground_, symbol_);
}

Chip* worldTagChip(const QString& text, QWidget* parent) {
    return new Chip(text, Theme::color(ThemeColor::worldTag), Theme::color(ThemeColor::smallTitle), {},
                    parent);
}

Chip* factionBadgeChip(const FactionBadge& badge, QWidget* parent) {
    // The text colour also goes to the icon, so symbol and name match.
    auto* chip = new Chip(toQString(badge.shortName), Theme::factionColor(badge.color),
                          Theme::factionTextColor(badge.color), badge.symbol, parent);
    chip->setToolTip(toQString(badge.name));
    return chip;
}

Chip* rutterBadgeChip(const RutterDestination& destination, QWidget* parent) {
    return new Chip(toQString(rutterBadgeText(destination)), Theme::factionColor(destination.color),
                    Theme::factionTextColor(destination.color), {}, parent);
}

}  // namespace orv
