#pragma once
// The days of one Imperial month as buttons 30 points wide: the Holiday cell above the weeks in
// month 1, then four rows of seven days. The current day is bold on orange; a day that carries a
// calendar note is framed. Clicking (or Space on the focused cell) reports the day.

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QGridLayout;

namespace orv {

class MonthGridView : public QWidget {
    Q_OBJECT
public:
    explicit MonthGridView(QWidget* parent = nullptr);

    // Shows `month`; `currentDay` is highlighted when it lies there; `hasNote(day)` frames a day.
    void showMonth(std::int64_t month, std::optional<std::int64_t> currentDay, const std::function<bool(std::int64_t)>& hasNote);

    // The cell of `day` on show; null when the month does not hold it.
    QAbstractButton* cellOf(std::int64_t day) const;
    bool showsHoliday() const;

Q_SIGNALS:
    void dayChosen(qint64 day);

private:
    class Cell;
    Cell* holiday_;
    std::vector<Cell*> cells_;
};

}  // namespace orv
