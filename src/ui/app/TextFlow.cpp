/*
 * Breaks a prepared QTextLayout into lines of one width, stacks them downwards from an origin and
 * returns the summed height.
 */
#include "ui/app/TextFlow.h"

#include <QTextOption>

#include <algorithm>

namespace orv {

qreal flowText(QTextLayout& layout, QPointF origin, qreal width, Qt::Alignment alignment) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(alignment);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max<qreal>(width, 1));
        // The line's height is known only once its width is set, so `height` still holds the sum
        // of the lines above.
        line.setPosition(QPointF(origin.x(), origin.y() + height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

}  // namespace orv
