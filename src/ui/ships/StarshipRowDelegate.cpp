/*
 * Sizes, paints and explains the rows of the starships list, taking all text from the model's
 * roles. The model's emptyRole picks between two forms: a ship's two lines, or one plain line for
 * the empty list. The three methods share the same fonts and padding, and must go on doing so: the
 * height asked for has to hold what is painted, and the tool tip has to judge the width by the
 * same measure.
 */
#include "ui/ships/StarshipRowDelegate.h"

#include "ui/app/Elision.h"
#include "ui/ships/StarshipRowsModel.h"
#include "ui/systems/TextStyles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace orv {

namespace {

constexpr int kPadX = 10;
constexpr int kPadY = 5;

// Built from the application font on each call, so a changed font is picked up at the next use.
QFont nameFont() { return textStyle::bold(QApplication::font()); }

bool isEmptyRow(const QModelIndex& index) { return index.data(StarshipRowsModel::emptyRole).toBool(); }

}  // namespace

QSize StarshipRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    if (isEmptyRow(index))
        return {0, QFontMetrics(QApplication::font()).height() + 2 * kPadY};
    // No width is asked for. With a name height of 17 and a caption height of 13 the row is 17 +
    // 13 + 2 * 5 = 40 high.
    return {0, QFontMetrics(nameFont()).height() + QFontMetrics(textStyle::caption()).height() + 2 * kPadY};
}

void StarshipRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // With the text cleared, the style draws the row's background and selection, and the two lines
    // are painted by hand below.
    opt.text.clear();
    const bool empty = isEmptyRow(index);
    // The empty row skips this, so it shows no selection or hover.
    if (!empty)
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, option.widget);
    const bool selected = opt.state & QStyle::State_Selected;
    // The secondary colour follows from this one, so both lines stand out against a selected row.
    const QColor primary = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    const QColor secondary = textStyle::secondary(primary);
    const QRect area = opt.rect.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    // The view uses this painter for other rows too, so each way out below must restore it.
    painter->save();
    if (empty) {
        painter->setFont(QApplication::font());
        painter->setPen(secondary);
        painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        painter->restore();
        return;
    }
    const QFont name = nameFont();
    const QFont caption = textStyle::caption();
    const int nameHeight = QFontMetrics(name).height();
    painter->setFont(name);
    painter->setPen(primary);
    painter->drawText(QRect(area.left(), area.top(), area.width(), nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                      elidedText(index.data().toString(), QFontMetrics(name), area.width()));
    painter->setFont(caption);
    painter->setPen(secondary);
    painter->drawText(QRect(area.left(), area.top() + nameHeight, area.width(), QFontMetrics(caption).height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      elidedText(index.data(StarshipRowsModel::subtitleRole).toString(), QFontMetrics(caption),
                                 area.width()));
    painter->restore();
}

bool StarshipRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || isEmptyRow(index))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The visible part of the row less its padding: a fully visible row 280 wide leaves 260 for
    // text.
    const int width = option.rect.intersected(view->viewport()->rect()).width() - 2 * kPadX;
    const QString name = index.data().toString();
    const QString subtitle = index.data(StarshipRowsModel::subtitleRole).toString();
    if (QFontMetrics(nameFont()).horizontalAdvance(name) <= width &&
        QFontMetrics(textStyle::caption()).horizontalAdvance(subtitle) <= width) {
        // Both lines fit, so a tip left over from another row is taken down.
        QToolTip::hideText();
        return true;
    }
    // Given the row's rectangle, Qt hides the tip once the mouse leaves that row.
    QToolTip::showText(event->globalPos(), displayedText(name) + QLatin1Char('\n') + displayedText(subtitle),
                       view->viewport(), option.rect);
    return true;
}

}  // namespace orv
