#pragma once
// The controls panel's calendar and clock: the clock line (a press rounds the time), the Year,
// Month and Day fields, the Week and Weekday badges and the browsed month's grid.

#include <QWidget>

class QLabel;
class QPushButton;

namespace orv {

class CampaignControls;
class ChevronField;
class MonthGridView;

class CalendarBlockView : public QWidget {
    Q_OBJECT
public:
    CalendarBlockView(CampaignControls& controls, QWidget* parent = nullptr);

    // Shows the selected campaign's clock and the browsed month.
    void refresh();

    QPushButton* clockButton() const { return clock_; }
    ChevronField* yearField() const { return year_; }
    ChevronField* monthField() const { return month_; }
    ChevronField* dayField() const { return day_; }
    QLabel* weekBadge() const { return week_; }
    QLabel* weekdayBadge() const { return weekday_; }
    MonthGridView* grid() const { return grid_; }

private:
    CampaignControls& controls_;
    QPushButton* clock_;
    ChevronField* year_;
    ChevronField* month_;
    ChevronField* day_;
    QLabel* week_;
    QLabel* weekday_;
    MonthGridView* grid_;
};

}  // namespace orv
