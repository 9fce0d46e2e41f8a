#pragma once
// A vertical list of row widgets of which only the rows in view (and the rows asked to stay, such
// as an open or edited note) exist: 20,000 rows cost what a screenful does. Rows are named by id;
// a row not made yet counts the height of the last row made, until it is made. The rows' own
// layouts tell the list when their height changed.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QAbstractScrollArea>

#include "core/util/Uuid.h"

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

namespace orv {

class LazyRowList : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Makes the widget of row `id` (parented to the list's viewport).
    using Factory = std::function<QWidget*(const Uuid& id, QWidget* parent)>;
    // Whether the row's widget stays when it leaves the view.
    using Keep = std::function<bool(const Uuid& id)>;

    LazyRowList(Factory factory, Keep keep, QWidget* parent = nullptr);

    // The rows in order; widgets of rows that stay are kept, the others go when out of view.
    void setRows(std::vector<Uuid> ids);
    const std::vector<Uuid>& rows() const { return ids_; }
    // The row's widget goes and is made again (its record changed beyond what it follows).
    void remakeRow(const Uuid& id);
    // The widget of row `id`, when made.
    QWidget* rowWidget(const Uuid& id) const;
    std::size_t madeRows() const { return widgets_.size(); }
    // Scrolls so that row `id` is in view.
    void scrollToRow(const Uuid& id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int heightOf(std::size_t row) const;
    void relayout();
    void scheduleRelayout();
    QWidget* make(const Uuid& id);

    Factory factory_;
    Keep keep_;
    std::vector<Uuid> ids_;
    std::unordered_map<Uuid, QWidget*> widgets_;
    std::unordered_map<Uuid, int> heights_;  // of rows made at least once, at the current width
    int typicalHeight_ = 32;
    int heightsWidth_ = -1;
    bool relayoutPending_ = false;
    bool relayingOut_ = false;
};

}  // namespace orv
