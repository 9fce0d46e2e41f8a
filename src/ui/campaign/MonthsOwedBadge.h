#pragma once
// "×3" in bold orange on a light orange capsule: the months an item owes. Below 1 it is hidden
// and takes no space.

#include <QLabel>

#include <cstdint>

namespace orv {

class MonthsOwedBadge : public QLabel {
    Q_OBJECT
public:
    // Needs its parent from the start: a shown badge without one would be a window.
    explicit MonthsOwedBadge(QWidget* parent);
    void setCount(std::int64_t months);
    std::int64_t count() const { return count_; }

private:
    std::int64_t count_ = 0;
};

}  // namespace orv
