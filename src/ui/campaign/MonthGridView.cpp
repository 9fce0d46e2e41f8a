/*
 * Shows one month as a grid of four rows of seven day buttons, with a separate button above for a
 * holiday. The buttons are made once and reused: showing a month only gives them new days and
 * marks. A click reports the day that the button holds at that moment, so the connections outlive
 * every change of month. Until a month is shown, the cells hold day 0.
 */
#include "ui/campaign/MonthGridView.h"

#include "core/campaign/screen/ImperialCalendar.h"
#include "ui/app/Theme.h"
#include "ui/campaign/ControlCaption.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace orv {

// One day button, painted entirely by hand: an orange or grey ground, a frame for a note, the
// number, then the focus ring, each over the one before.
class MonthGridView::Cell : public QAbstractButton {
public:
    explicit Cell(QWidget* parent) : QAbstractButton(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setFixedWidth(30);
        setFont(captionFont(font()));
    }

    void showDay(std::int64_t day, bool current, bool note) {
        day_ = day;
        current_ = current;
        note_ = note;
        setText(QString::number(day));
        // The note is otherwise marked only by a coloured frame, so the accessible name says it in
        // words.
        setAccessibleName(note ? tr("Day %1, has a calendar note").arg(day) : tr("Day %1").arg(day));
        update();
    }
    std::int64_t day() const { return day_; }
    bool isCurrent() const { return current_; }
    bool hasNote() const { return note_; }

    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        return QSize(30, metrics.height() + 6);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so that antialiased edges stay within the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, 3, 3);
        if (current_) {
            painter.fillPath(shape, Theme::orange());
        } else {
            QColor grey(Qt::gray);
            // A pressed cell is a denser grey; the current day keeps its orange.
            grey.setAlphaF(isDown() ? 0.5 : 0.3);
            painter.fillPath(shape, grey);
        }
        if (note_) {
            QPen frame(Theme::color(ThemeColor::calendarNoteTitle), 1.5);
            painter.setPen(frame);
            QPainterPath inner;
            // Inset by half the pen's width of 1.5, so the frame's outer edge meets the edge of
            // the ground instead of spilling over it.
            inner.addRoundedRect(box.adjusted(0.75, 0.75, -0.75, -0.75), 3, 3);
            painter.drawPath(inner);
        }
        QFont f = font();
        // Set on a copy at painting time, so the widget's own font and its size hint do not change
        // with the current day.
        f.setBold(current_);
        painter.setFont(f);
        painter.setPen(current_ ? QColor(Qt::black) : Theme::color(ThemeColor::smallTitle));
        painter.drawText(rect(), Qt::AlignCenter, text());
        if (hasFocus()) {
            QPen ring(palette().color(QPalette::Highlight), 2);
            painter.setPen(ring);
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 3, 3);
        }
    }

private:
    std::int64_t day_ = 0;
    bool current_ = false;
    bool note_ = false;
};

MonthGridView::MonthGridView(QWidget* parent) : QWidget(parent), holiday_(new Cell(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* holidayRow = new QHBoxLayout;
    holidayRow->setContentsMargins(0, 0, 0, 0);
    holidayRow->addWidget(holiday_);
    holidayRow->addStretch(1);
    column->addLayout(holidayRow);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 7; ++col) {
            auto* cell = new Cell(this);
            grid->addWidget(cell, row, col);
            // Stored row by row, which is the order showMonth fills them in: index 9 is the third
            // cell of the second row.
            cells_.push_back(cell);
        }
    }
    column->addLayout(grid);
    const auto chosen = [this](Cell* cell) {
        connect(cell, &QAbstractButton::clicked, this, [this, cell] { Q_EMIT dayChosen(cell->day()); });
    };
    chosen(holiday_);
    for (Cell* cell : cells_)
        chosen(cell);
    holiday_->setToolTip(tr("Holiday"));
}

// Fills the cells from the calendar's days for the month. Without a current day no cell is marked,
// since an empty optional equals no number. The note callback is asked once for each day shown.
void MonthGridView::showMonth(std::int64_t month, std::optional<std::int64_t> currentDay,
                         const std::function<bool(std::int64_t)>& hasNote) {
    const MonthGridDays days = monthGridDays(month);
    holiday_->setVisible(days.holiday);
    // The holiday is day 1. When hidden, its cell keeps the day it last held, which is why cellOf
    // checks that it is shown first.
    if (days.holiday)
        holiday_->showDay(1, currentDay == 1, hasNote(1));
    // Relies on the calendar giving a day for each of the 28 cells.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->showDay(days.days[i], currentDay == days.days[i], hasNote(days.days[i]));
}

// Finds the button that now shows the day, or null when the month on show does not have it.
QAbstractButton* MonthGridView::cellOf(std::int64_t day) const {
    if (!holiday_->isHidden() && holiday_->day() == day)
        return holiday_;
    for (Cell* cell : cells_) {
        if (cell->day() == day)
            return cell;
    }
    return nullptr;
}

// isHidden tells whether the cell itself was hidden, so the answer is right even before the view
// is on screen, when isVisible would be false.
bool MonthGridView::showsHoliday() const { return !holiday_->isHidden(); }

}  // namespace orv
