/*
 * Shows assets as two-line widgets set on the items of a list, and turns a key press or a context
 * menu choice into deleteRowRequested with the row's index. The list never removes a row itself:
 * the receiver changes its data and calls setRows again.
 */
#include "ui/factions/AssetRowList.h"

#include "ui/app/Elision.h"
#include "ui/app/FormPage.h"
#include "ui/app/Icons.h"
#include "ui/app/QtText.h"
#include "ui/factions/AssetMarks.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

QWidget* rowWidget(const FactionForm::AssetRow& row) {
    auto* widget = new QWidget;
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(6, 3, 6, 3);
    column->setSpacing(1);
    auto* first = new QHBoxLayout;
    first->setSpacing(5);
    auto* name = new QLabel(displayedText(row.name));
    // Names are free text, and without this a label would render anything that looks like HTML.
    name->setTextFormat(Qt::PlainText);
    first->addWidget(name);
    addAssetMarks(first, row.stealthed, row.requiresPermission);
    first->addStretch(1);
    // Joining the column gives the name and the marks their parent widget.
    column->addLayout(first);
    QLabel* detail = makeCaption(toQString(row.detail));
    detail->setTextFormat(Qt::PlainText);
    column->addWidget(detail);
    return widget;
}

}  // namespace

AssetRowList::AssetRowList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
}

void AssetRowList::setRows(const std::vector<FactionForm::AssetRow>& rows) {
    // Read before clear, which resets the current row to -1.
    const int current = currentRow();
    clear();
    // Adds up to the fixed height: a frame of 1 and three rows of 40 give 2 + 120 = 122.
    int height = 2 * frameWidth();
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(this);
        QWidget* widget = rowWidget(row);
        // The item does not measure the widget set on it, so it is told the size.
        item->setSizeHint(widget->sizeHint());
        item->setData(Qt::AccessibleTextRole, toQString(row.name + ", " + row.detail));
        setItemWidget(item, widget);
        height += widget->sizeHint().height();
    }
    setFixedHeight(height);
    // If row 3 was current and three rows remain, min(3, 2) selects the last one.
    if (current >= 0 && count() > 0)
        setCurrentRow(std::min(current, count() - 1));
}

void AssetRowList::keyPressEvent(QKeyEvent* event) {
    // currentRow is -1 when no row is current; the key then goes on to the base class.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && currentRow() >= 0) {
        Q_EMIT deleteRowRequested(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void AssetRowList::contextMenuEvent(QContextMenuEvent* event) {
    QListWidgetItem* item = itemAt(event->pos());
    // A menu opened from the keyboard may point at no row, so the current one stands in for it.
    if (!item && event->reason() == QContextMenuEvent::Keyboard)
        item = currentItem();
    if (!item)
        return;
    const int position = row(item);
    QMenu menu(this);
    QAction* remove = menu.addAction(Icons::icon("trash"), tr("Delete"));
    connect(remove, &QAction::triggered, this, [this, position] { Q_EMIT deleteRowRequested(position); });
    // Both points are in viewport coordinates, which the mapping below expects.
    const QPoint at =
        event->reason() == QContextMenuEvent::Keyboard ? visualItemRect(item).center() : event->pos();
    menu.exec(viewport()->mapToGlobal(at));
}

}  // namespace orv
