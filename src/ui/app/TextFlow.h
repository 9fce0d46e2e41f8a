#pragma once
// Lays a text out in lines of a width, wrapping at word boundaries and inside a word that is
// wider than the line, so nothing is cut off at the right edge.

#include <QPointF>
#include <QTextLayout>

namespace orv {

// Lays `layout` out in lines of `width` (at least 1) from `origin`, aligned as asked; the height
// its lines take. Draw it with layout.draw(painter, QPointF()).
qreal flowText(QTextLayout& layout, QPointF origin, qreal width, Qt::Alignment alignment = Qt::AlignLeft);

}  // namespace orv
