/*
 * Keeps widgets only for the rows in view or held by the keep callback, and places them by hand in
 * the viewport. One layout pass does the work: it walks all rows, adds up known or estimated
 * heights, makes and measures the widgets needed, drops the rest and sets the scroll range.
 * Scrolling, resizing and new rows run that pass at once, while height changes reported by rows
 * queue a single pass for the next turn of the event loop.
 */
#include "ui/campaign/LazyRowList.h"

#include <QEvent>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <unordered_set>

namespace orv {

LazyRowList::LazyRowList(Factory factory, Keep keep, QWidget* parent)
    : QAbstractScrollArea(parent), factory_(std::move(factory)), keep_(std::move(keep)) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(24);
}

void LazyRowList::setRows(std::vector<Uuid> ids) {
    ids_ = std::move(ids);
    std::unordered_set<Uuid> present(ids_.begin(), ids_.end());
    for (auto it = widgets_.begin(); it != widgets_.end();) {
        if (present.contains(it->first)) {
            ++it;
            continue;
        }
        // Deferred deletion lets a row be removed from within its own signal handler; hiding takes
        // it off the screen until then.
        it->second->deleteLater();
        it->second->hide();
        heights_.erase(it->first);
        it = widgets_.erase(it);
    }
    relayout();
}

// Only drops the widget; the queued pass makes a new one if the row is in view or kept. The known
// height stays, so the rows below hold their places meanwhile.
void LazyRowList::remakeRow(const Uuid& id) {
    const auto it = widgets_.find(id);
    if (it == widgets_.end())
        return;
    it->second->hide();
    it->second->deleteLater();
    widgets_.erase(it);
    scheduleRelayout();
}

QWidget* LazyRowList::rowWidget(const Uuid& id) const {
    const auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

int LazyRowList::heightOf(std::size_t row) const {
    const auto it = heights_.find(ids_[row]);
    return it == heights_.end() ? typicalHeight_ : it->second;
}

QWidget* LazyRowList::make(const Uuid& id) {
    QWidget* widget = factory_(id, viewport());
    if (!widget)
        return nullptr;
    // Lets eventFilter see the layout requests sent to the row itself.
    widget->installEventFilter(this);
    widgets_.emplace(id, widget);
    return widget;
}

void LazyRowList::scrollToRow(const Uuid& id) {
    const auto at = std::find(ids_.begin(), ids_.end(), id);
    if (at == ids_.end())
        return;
    int top = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(at - ids_.begin()); ++i)
        top += heightOf(i);
    // Scrolls no further than needed. With the bar at 0 and a viewport 300 high, a row from 600 to
    // 632 moves the bar to 332; a row fully in view moves nothing.
    const int bottom = top + heightOf(static_cast<std::size_t>(at - ids_.begin()));
    QScrollBar* bar = verticalScrollBar();
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + viewport()->height())
        bar->setValue(bottom - viewport()->height());
    relayout();
}

void LazyRowList::relayout() {
    // Cleared first, so a direct call also settles a queued pass, whose timer then finds nothing
    // to do.
    relayoutPending_ = false;
    if (relayingOut_)
        return;
    // Moving widgets and setting the range can call back into this method; the flag turns such
    // nested calls away.
    relayingOut_ = true;
    const int width = viewport()->width();
    if (width != heightsWidth_) {
        heights_.clear();  // heights follow the width (wrapping texts)
        heightsWidth_ = width;
    }
    const int viewTop = verticalScrollBar()->value();
    const int viewBottom = viewTop + viewport()->height();

    std::unordered_set<Uuid> placed;
    int y = 0;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        const Uuid& id = ids_[i];
        int h = heightOf(i);
        // Rows that only touch an edge are out: with the view from 100 to 400, a row from 80 to
        // 112 counts and one starting at 400 does not.
        const bool inView = y < viewBottom && y + h > viewTop;
        const bool kept = keep_ && keep_(id);
        QWidget* widget = rowWidget(id);
        // An id listed twice has one widget, which stays at its first place in view.
        if ((inView || kept) && !placed.contains(id)) {
            if (!widget)
                widget = make(id);
            if (widget) {
                // The measured height replaces the estimate before y moves on, so the rows below
                // are placed correctly in this same pass.
                h = widget->hasHeightForWidth() ? widget->heightForWidth(width) : widget->sizeHint().height();
                h = std::max(h, widget->minimumSizeHint().height());
                heights_[id] = h;
                // Kept rows may be unusually tall, so they do not set the estimate for rows not
                // yet made.
                typicalHeight_ = kept ? typicalHeight_ : h;
                widget->setGeometry(0, y - viewTop, width, h);
                widget->show();
                placed.insert(id);
            }
        }
        y += h;
    }
    for (auto it = widgets_.begin(); it != widgets_.end();) {
        if (placed.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->hide();
        it->second->deleteLater();
        it = widgets_.erase(it);
    }
    QScrollBar* bar = verticalScrollBar();
    bar->setPageStep(viewport()->height());
    bar->setRange(0, std::max(0, y - viewport()->height()));
    relayingOut_ = false;
    // The nested call made by setRange was turned away above, so a clipped position needs a pass
    // of its own.
    if (bar->value() != viewTop)
        relayout();  // the range clipped the position
}

void LazyRowList::scheduleRelayout() {
    if (relayoutPending_)
        return;
    relayoutPending_ = true;
    QTimer::singleShot(0, this, [this] {  // the timer goes with the list
        if (relayoutPending_)
            relayout();
    });
}

void LazyRowList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// The offsets are not needed, as rows are placed from the scroll bar's value.
void LazyRowList::scrollContentsBy(int, int) { relayout(); }

// Only watches the rows: the event still reaches them. Requests that arrive during a pass do not
// queue another.
bool LazyRowList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && !relayingOut_)
        scheduleRelayout();
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool LazyRowList::viewportEvent(QEvent* event) {
    // A row without a layout of its own reports a new size hint to its parent, the viewport,
    // rather than to itself.
    if (event->type() == QEvent::LayoutRequest)
        scheduleRelayout();
    return QAbstractScrollArea::viewportEvent(event);
}

}  // namespace orv
