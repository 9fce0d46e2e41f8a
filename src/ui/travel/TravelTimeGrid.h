#pragma once
// The time table of the travel calculators (TravelTimeTable): a heading row (1G to 6G and the
// custom thrust), then per row an optional title over its subtitle and one flat button per
// thrust whose face is the time. A press of an enabled button reports the time; its tool tip
// says what a press does or why it cannot. A new table of the same shape replaces the texts
// in place, so a change of the selection or the thrust redraws no more than the cells.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QWidget>

#include "core/travel/TravelTimeTable.h"

#include <vector>

class QGridLayout;
class QLabel;
class QToolButton;

namespace orv {

class ElidedText;

class TravelTimeGrid : public QWidget {
    Q_OBJECT
public:
    explicit TravelTimeGrid(QWidget* parent = nullptr);

    void setTable(const TravelTimeTable& table);
    const TravelTimeTable& table() const { return table_; }

    // For tests and for the window's keyboard order: the heading of a column, the button of a
    // cell; null outside the table.
    QLabel* heading(int column) const;
    QToolButton* cell(int row, int column) const;

Q_SIGNALS:
    // An enabled cell was pressed: the time to add, in seconds.
    void timePressed(double seconds);

private:
    struct Row {
        ElidedText* title = nullptr;  // a long body name elides, whole in its tool tip
        QLabel* subtitle = nullptr;
        std::vector<QToolButton*> cells;
    };
    bool sameShape(const TravelTimeTable& table) const;
    void rebuild();
    void showTexts();
    void paintCell(QToolButton* button, const TravelTimeCell& cell);

    QGridLayout* grid_;
    TravelTimeTable table_;
    std::vector<QLabel*> headings_;
    std::vector<Row> rows_;
    bool built_ = false;
};

}  // namespace orv
