/*
 * Keeps the list's cursor, context menu and Delete key to the rows whose flags include
 * ItemIsSelectable. Moves by key go through moveCursor(), which walks past other rows with
 * selectableFrom(), while the menu and delete requests check the flag themselves before emitting a
 * signal with the row number. The view changes nothing in the model; whoever connects to the
 * signals acts on the row.
 */
#include "ui/travellers/TravellerListView.h"

#include <QKeyEvent>
#include <QShortcut>

namespace orv {

TravellerListView::TravellerListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QListView::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = indexAt(at);
        if (index.isValid() && (index.flags() & Qt::ItemIsSelectable))
            Q_EMIT contextMenuRequestedForRow(index.row(), viewport()->mapToGlobal(at));
    });
    // The context menu from the keyboard, for the current row.
    for (const QKeySequence& keys : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        // The shortcut fires only while the list itself has the focus, so the same keys stay free
        // for other widgets in the window.
        auto* shortcut = new QShortcut(keys, this, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            const QModelIndex index = currentIndex();
            if (index.isValid() && (index.flags() & Qt::ItemIsSelectable))
                Q_EMIT contextMenuRequestedForRow(index.row(), viewport()->mapToGlobal(visualRect(index).center()));
        });
    }
}

QModelIndex TravellerListView::selectableFrom(int row, int step) const {
    if (!model())
        return {};
    // Starts with `row` itself and stops at either end without wrapping. With rows label, A,
    // label, B, a start at 2 with step 1 gives 3, and with step -1 gives 1. A start out of range
    // gives an invalid index.
    for (int r = row; r >= 0 && r < model()->rowCount(); r += step) {
        const QModelIndex index = model()->index(r, 0);
        if (index.flags() & Qt::ItemIsSelectable)
            return index;
    }
    return {};
}

QModelIndex TravellerListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Having no current row counts as -1, so moving down then begins at row 0.
    const int current = currentIndex().isValid() ? currentIndex().row() : -1;
    switch (action) {
        case MoveDown:
        case MoveNext: {
            const QModelIndex next = selectableFrom(current + 1, 1);
            return next.isValid() ? next : currentIndex();
        }
        case MoveUp:
        case MovePrevious: {
            const QModelIndex previous = current < 0 ? QModelIndex() : selectableFrom(current - 1, -1);
            return previous.isValid() ? previous : currentIndex();
        }
        case MoveHome: return selectableFrom(0, 1);
        case MoveEnd: return selectableFrom(model() ? model()->rowCount() - 1 : -1, -1);
        default: break;
    }
    const QModelIndex moved = QListView::moveCursor(action, modifiers);
    if (!moved.isValid() || (moved.flags() & Qt::ItemIsSelectable))
        return moved;
    // A page move can land on a label. The search goes on in the direction of travel first and
    // turns back only when that side has no selectable row, as when Page Up lands on a label at
    // row 0.
    const int step = action == MovePageUp ? -1 : 1;
    QModelIndex found = selectableFrom(moved.row(), step);
    if (!found.isValid())
        found = selectableFrom(moved.row(), -step);
    return found;
}

void TravellerListView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && event->modifiers() == Qt::NoModifier) {
        const QModelIndex index = currentIndex();
        // The current row can be unselected, so both are required; otherwise the key goes on to
        // the base class.
        if (index.isValid() && (index.flags() & Qt::ItemIsSelectable) && selectionModel()->isSelected(index)) {
            Q_EMIT deleteRequested(index.row());
            return;
        }
    }
    QListView::keyPressEvent(event);
}

}  // namespace orv
