#pragma once
// Draws a Starships row: the ship's name in bold, below it the configuration and type in the
// caption font and the secondary colour, each elided to the list's width (the whole row is then
// its tool tip); and the "No saved ships" row as plain secondary text.

#include <QStyledItemDelegate>

namespace orv {

class StarshipRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

}  // namespace orv
