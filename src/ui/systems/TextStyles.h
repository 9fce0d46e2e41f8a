#pragma once
// The text styles of the systems screens (caption, callout, title, monospaced), derived from the
// application font so that they follow the user's font size, and the colour of secondary text.

#include <QColor>
#include <QFont>

class QWidget;

namespace orv::textStyle {

QFont caption();
QFont callout();
QFont title(qreal scale = 1.5);  // bold
QFont mono(const QFont& base);   // the fixed-pitch system font at base's size and weight
QFont bold(QFont font);

// Secondary text: `primary` at 60 % opacity.
QColor secondary(QColor primary);
// Shows `widget`'s text (its palette's window text) as secondary text.
void makeSecondary(QWidget* widget);

}  // namespace orv::textStyle
