/*
 * Keeps one widget per row of the form model and lays them out in a column, nested inside groups
 * where a row names one. sync does the work, once at construction and again on each form_.changed
 * signal: it deletes the widgets whose keys have gone, creates the missing ones, moves those out
 * of place, and last hands each widget its row. widgets_, from row key to widget, is the state
 * these steps share, and each of them relies on it holding no deleted widget.
 */
#include "ui/ships/designer/DesignFormView.h"

#include "core/ships/designer/ShipDesignForm.h"
#include "ui/app/SignalBridge.h"
#include "ui/ships/designer/DesignRowWidget.h"

#include <QVBoxLayout>

#include <unordered_set>
#include <utility>
#include <vector>

namespace orv {

DesignFormView::DesignFormView(ShipDesignForm& form, QWidget* parent)
    : QWidget(parent), form_(form), column_(new QVBoxLayout(this)) {
    column_->setSpacing(10);
    // The stretch goes in before any row. sync inserts rows at indexes counted from 0, which
    // pushes the stretch along and keeps it below them.
    column_->addStretch(1);
    sync();
    connectSignal(this, form_.changed, [this] { sync(); });
}

// Looks up with find, since operator[] would leave a null widget behind for an unknown key.
DesignRowWidget* DesignFormView::rowWidget(const std::string& key) const {
    const auto found = widgets_.find(key);
    return found == widgets_.end() ? nullptr : found->second;
}

// Removal has to come first, so that the positions compared below count only widgets that stay.
void DesignFormView::sync() {
    removeGoneRows();
    bool created = false;
    std::vector<std::pair<QVBoxLayout*, std::vector<QWidget*>>> order;
    // Finds or starts the wanted sequence of a layout. The reference may dangle once another
    // layout is appended, so use it at once and don't keep it.
    auto orderOf = [&order](QVBoxLayout* layout) -> std::vector<QWidget*>& {
        for (auto& [container, widgets] : order)
            if (container == layout)
                return widgets;
        return order.emplace_back(layout, std::vector<QWidget*>{}).second;
    };
    for (const DesignRow& row : form_.rows()) {
        // A new key gets a null entry here, which the next lines fill through the reference.
        DesignRowWidget*& widget = widgets_[row.key];
        if (!widget) {
            widget = makeDesignRowWidget(row, form_);
            created = true;
        }
        // A row falls back to the main column when it names no group, or when its group has no
        // widget yet or holds no rows. A group's row must therefore come before its members in the
        // form's order.
        QVBoxLayout* container = column_;
        if (DesignRowWidget* group = row.group.empty() ? nullptr : rowWidget(row.group);
            group && group->groupLayout())
            container = group->groupLayout();
        orderOf(container).push_back(widget);
    }

    // Only a row that is new or has moved is placed again.
    for (auto& [layout, widgets] : order) {
        // Slots before i are already settled. With A, B in place and A, X, B wanted, A matches, X
        // goes in at 1 and B is then found at 2, so only X is touched.
        for (int i = 0; i < static_cast<int>(widgets.size()); ++i) {
            QWidget* widget = widgets[static_cast<std::size_t>(i)];
            QLayoutItem* at = layout->itemAt(i);
            if (at && at->widget() == widget)
                continue;
            // Taken out of its old layout first, which may be this one. A widget just created has
            // no parent and skips this.
            if (QWidget* owner = widget->parentWidget(); owner && owner->layout())
                owner->layout()->removeWidget(widget);
            layout->insertWidget(i, widget, 0, Qt::AlignLeading);
        }
    }

    if (created)
        chainTabOrder();
    // Refreshing waits until each widget sits in a layout and so has a parent: showing a
    // parentless widget would open it as a window of its own.
    for (const DesignRow& row : form_.rows())
        widgets_[row.key]->showRow(row);
}

// The window's focus chain follows the order in which widgets were placed, container by
// container, so Tab would leave a group's header for the next group's and reach the group's
// rows only after every later row. Chain every row's inputs in the form's order instead.
void DesignFormView::chainTabOrder() {
    // The nearest enclosing row widget, which tells a group's own inputs from those of the rows
    // inside it.
    auto ownerOf = [](QWidget* widget) -> QWidget* {
        for (QWidget* at = widget->parentWidget(); at; at = at->parentWidget())
            if (qobject_cast<DesignRowWidget*>(at))
                return at;
        return nullptr;
    };
    QWidget* previous = nullptr;
    for (const DesignRow& row : form_.rows()) {
        DesignRowWidget* owner = widgets_[row.key];
        // findChildren searches the whole subtree, so a group also returns its members' inputs.
        // These are skipped here and chained in their own row's turn, as are windows such as a
        // picker's menu.
        for (QWidget* input : owner->findChildren<QWidget*>()) {
            if (input->isWindow() || !(input->focusPolicy() & Qt::TabFocus) || ownerOf(input) != owner)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, input);
            previous = input;
        }
    }
}

void DesignFormView::removeGoneRows() {
    std::unordered_set<std::string> present;
    for (const DesignRow& row : form_.rows())
        present.insert(row.key);
    // Held as QWidget pointers so that the parent chain can be checked against it below.
    std::unordered_set<QWidget*> gone;
    for (const auto& [key, widget] : widgets_)
        if (!present.contains(key))
            gone.insert(widget);
    if (gone.empty())
        return;
    // A kept row inside a group that goes is taken out first, or the group would delete it.
    for (const auto& [key, widget] : widgets_) {
        if (gone.contains(widget))
            continue;
        // Climbs through each ancestor up to this view, since a group's rows may sit several
        // widgets deep.
        for (QWidget* above = widget->parentWidget(); above && above != this; above = above->parentWidget()) {
            if (gone.contains(above)) {
                widget->setParent(this);
                break;
            }
        }
    }
    // All are detached before the first is deleted. Otherwise a group would delete a gone row
    // still inside it, and the loop would delete that row again.
    for (QWidget* widget : gone)
        widget->setParent(nullptr);
    for (QWidget* widget : gone)
        delete widget;
    // Until here the map still holds the deleted widgets' pointers, so nothing may look up a row
    // between the deletion and this.
    std::erase_if(widgets_, [&present](const auto& entry) { return !present.contains(entry.first); });
}

}  // namespace orv
