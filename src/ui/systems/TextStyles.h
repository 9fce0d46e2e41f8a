#pragma once
// The text styles of the systems screens (caption, callout, title, monospaced), derived from the
// application font so that they follow the user's font size.

#include <QFont>

namespace orv::textStyle {

QFont caption();
QFont callout();
QFont title(qreal scale = 1.5);  // bold
QFont mono(const QFont& base);   // the fixed-pitch system font at base's size and weight
QFont bold(QFont font);

}  // namespace orv::textStyle
