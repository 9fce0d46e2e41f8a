#pragma once
// Paints the rows of the Travellers list: a Traveller's name in bold, its subtitle and an NPC's
// adventure line in the caption style, each elided to the row's width (the whole texts are the
// row's tool tip); the section labels; and the height of the rows the search and filter widgets
// stand in.

#include <QStyledItemDelegate>

namespace orv {

class TravellerRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TravellerRowDelegate(QObject* parent = nullptr);

    // The heights of the rows that hold the search field and the filter controls.
    void setWidgetRowHeights(int search, int filter);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // A row whose texts are elided shows them whole in its tool tip.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    int searchHeight_ = 28;
    int filterHeight_ = 28;
};

}  // namespace orv
