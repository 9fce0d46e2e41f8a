#pragma once
// Paints one row of the Systems list (location, names, profile lines, notes, tags, factions and
// rutters) from the session's row texts; its height comes from the row's shape, which the session
// keeps for every row, so laying out the whole list never builds texts.

#include <QStyledItemDelegate>

namespace orv {

class SystemListSession;
struct SystemListRowShape;

class SystemListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SystemListDelegate(SystemListSession& session, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static int rowHeight(const SystemListRowShape& shape);

private:
    SystemListSession& session_;
};

}  // namespace orv
