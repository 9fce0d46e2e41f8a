/*
 * Shows rows of text and turns keys, drops and the context menu into signals carrying row numbers.
 * It changes no rows on its own: the receiver edits its data and calls setRows(), which rebuilds
 * every item. Row numbers refer to the order before the change, and a move's destination counts
 * gaps between rows, from 0 to the row count.
 */
#include "ui/app/EditableRowList.h"

#include "ui/app/Icons.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace orv {

EditableRowList::EditableRowList(int columns, bool numbered, QWidget* parent)
    : QTreeWidget(parent), numbered_(numbered) {
    setColumnCount(columns);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAllColumnsShowFocus(true);  // the keyboard's row is ringed whole, not its first cell
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    if (numbered_) {
        // Must follow the call above, which sets the mode of all sections at once.
        header()->setSectionResizeMode(0, QHeaderView::Fixed);
        header()->resizeSection(0, 32);
    }
}

void EditableRowList::setReorderable(bool reorderable) {
    // setRows() reads this flag for each item it creates, so set it before filling the list.
    reorderable_ = reorderable;
    setDragEnabled(reorderable);
    setAcceptDrops(reorderable);
    setDropIndicatorShown(reorderable);
    setDragDropMode(reorderable ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

void EditableRowList::setRows(const std::vector<QStringList>& rows) {
    // Read before clear(), which drops the current item; -1 means there was none.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    clear();
    const QColor dimmed = palette().color(QPalette::PlaceholderText);
    for (const QStringList& texts : rows) {
        auto* item = new QTreeWidgetItem(texts);
        // Rows are dropped between, never onto one another.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled |
                       (reorderable_ ? Qt::ItemIsDragEnabled : Qt::NoItemFlags));
        if (numbered_)
            item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        if (numbered_)
            item->setForeground(0, dimmed);
        item->setForeground(columnCount() - 1, dimmed);
        addTopLevelItem(item);
    }
    // Clamped to the new last row: if row 4 was current and three rows remain, row 2 becomes
    // current.
    if (current >= 0 && topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(std::min(current, topLevelItemCount() - 1)));
}

std::vector<int> EditableRowList::chosenRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model gives no promise of row order, so sort for the signals' receivers.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void EditableRowList::keyPressEvent(QKeyEvent* event) {
    const auto rows = chosenRows();
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && !rows.empty()) {
        Q_EMIT deleteRowsRequested(QList<int>(rows.begin(), rows.end()));
        return;
    }
    if (reorderable_ && event->modifiers() == Qt::AltModifier && rows.size() == 1 &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const int row = rows.front();
        // The destination is a gap in the old numbering, so moving down skips the next row: row 1
        // goes to gap 3 and lands at row 2. Row 0 moving up gives -1, and the last row moving down
        // gives count + 1; both are refused below.
        const int destination = event->key() == Qt::Key_Up ? row - 1 : row + 2;
        if (destination >= 0 && destination <= topLevelItemCount()) {
            Q_EMIT moveRequested({row}, destination);
            const int landed = event->key() == Qt::Key_Up ? row - 1 : row + 1;
            // Looked up after the signal, since a receiver that calls setRows() in its slot has
            // replaced the items. Making the landed row current lets a repeated Alt+arrow carry
            // the same row on.
            if (QTreeWidgetItem* item = topLevelItem(landed))
                setCurrentItem(item);
        }
        // Taken even at either end of the list, so the key does not also move the current row.
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void EditableRowList::dropEvent(QDropEvent* event) {
    // The form moves its own rows and hands them back; the widget moves nothing itself.
    event->setDropAction(Qt::IgnoreAction);
    // With a move action, Qt would remove the dragged rows from the widget once the drag ends.
    event->accept();
    if (!reorderable_)
        return;
    const auto rows = chosenRows();
    if (rows.empty())
        return;
    const QModelIndex target = indexAt(event->position().toPoint());
    // A drop on the empty space below the rows goes to the end.
    int destination = topLevelItemCount();
    if (target.isValid())
        destination =
            dropIndicatorPosition() == QAbstractItemView::BelowItem ? target.row() + 1 : target.row();
    Q_EMIT moveRequested(QList<int>(rows.begin(), rows.end()), destination);
}

void EditableRowList::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard (the Menu key) the menu is for the current row.
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    const QModelIndex index =
        keyboard ? currentIndex() : indexAt(viewport()->mapFromGlobal(event->globalPos()));
    if (!index.isValid())
        return;
    // Kept as a plain number because exec() runs an event loop, during which the index could go
    // stale.
    const int row = index.row();
    QMenu menu(this);
    QAction* remove = menu.addAction(Icons::icon("trash", QColor(Qt::red)), tr("Delete"));
    connect(remove, &QAction::triggered, this, [this, row] { Q_EMIT deleteRowRequested(row); });
    menu.exec(keyboard ? viewport()->mapToGlobal(visualRect(index).bottomLeft()) : event->globalPos());
}

}  // namespace orv
