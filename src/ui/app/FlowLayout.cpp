/*
 * Arranges items in lines that wrap at the available width. One routine, arrange, does both jobs:
 * heightForWidth runs it to measure and setGeometry runs it to place, so the height promised to
 * the parent layout agrees with the height used. It collects a line's items first and places them
 * once the line is complete, because centring needs the final line height and width.
 */
#include "ui/app/FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace orv {

FlowLayout::FlowLayout(QWidget* parent, int horizontalSpacing, int verticalSpacing)
    : QLayout(parent), horizontal_(horizontalSpacing), vertical_(verticalSpacing) {
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout() {
    // The layout owns its items. takeAt returns null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const {
    QSize size;
    // Each item can stand on a line of its own, so the widest one sets the minimum width.
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const {
    // One line when there is room for it.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? horizontal_ : 0) + item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    // Items of one line share its vertical centre.
    QList<QLayoutItem*> line;
    const auto placeLine = [&] {
        if (!apply)
            return;
        int lx = area.x();
        // x is one spacing past the last item. With a width of 100, a spacing of 5 and two items
        // of 40, x is 90, the line ends at 85 and starts at (100 - 85) / 2 = 7.
        if (centred_)
            lx += std::max(0, area.right() + 1 - (x - horizontal_)) / 2;
        for (QLayoutItem* item : line) {
            const QSize hint = item->sizeHint();
            item->setGeometry(QRect(QPoint(lx, y + (lineHeight - hint.height()) / 2), hint));
            lx += hint.width() + horizontal_;
        }
    };
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // right() + 1 is the edge just past the area. In a width of 100 with spacing 5, items of
        // 40, 40 and 30 put the third at 90; 90 + 30 exceeds 100, so it wraps. An item wider than
        // the area still goes on an empty line, so no blank line comes before it.
        if (!line.isEmpty() && x + hint.width() > area.right() + 1) {
            // placeLine reads x, y and lineHeight by reference, so it has to run before they are
            // reset.
            placeLine();
            line.clear();
            y += lineHeight + vertical_;
            x = area.x();
            lineHeight = 0;
        }
        line.append(item);
        x += hint.width() + horizontal_;
        lineHeight = std::max(lineHeight, hint.height());
    }
    // The last line has no following item to trigger its placement.
    placeLine();
    const QMargins m = contentsMargins();
    return y + lineHeight - rect.y() + m.bottom();
}

}  // namespace orv
