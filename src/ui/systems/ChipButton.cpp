/*
 * Wraps the chip's shared measuring and painting in a clickable button that can take keyboard
 * focus. It adds a margin around the chip, darkens the fill while pressed and draws a ring in the
 * margin when focused.
 */
#include "ui/systems/ChipButton.h"

#include "core/systems/RutterDestinations.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/Chip.h"

#include <QPainter>
#include <QPainterPath>

namespace orv {

ChipButton::ChipButton(const QString& text, const QColor& background, const QColor& foreground,
                       std::string_view symbol, QWidget* parent)
    : QAbstractButton(parent), background_(background), foreground_(foreground), symbol_(symbol) {
    setText(text);
    setAccessibleName(text);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ChipButton::sizeHint() const {
    // Room for the focus ring around the chip.
    return Chip::measure(text(), !symbol_.empty()) + QSize(4, 4);
}

void ChipButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Takes back the margin added in sizeHint: a 52 by 20 chip gets a 56 by 24 button and is
    // painted at its full 52 by 20.
    const QRect chip = rect().adjusted(2, 2, -2, -2);
    QColor fill = background_;
    if (isDown())
        fill = fill.darker(115);
    Chip::paint(painter, chip, text(), fill, foreground_, symbol_);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath ring;
        // The stroke is centred half a pixel in and 1.5 wide, so it reaches 1.25 pixels inwards
        // and stays clear of the chip, which starts at 2.
        ring.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        painter.drawPath(ring);
    }
}

ChipButton* factionBadgeButton(const FactionBadge& badge, QWidget* parent) {
    auto* button = new ChipButton(toQString(badge.shortName), Theme::factionColor(badge.color),
                                  Theme::factionTextColor(badge.color), badge.symbol, parent);
    button->setToolTip(toQString(badge.name));
    // Replaces the short name the constructor set, so assistive tools read the full one.
    button->setAccessibleName(toQString(badge.name));
    return button;
}

}  // namespace orv
