/*
 * Lays out the clock line, the date fields, the badges and the month grid, and fills them from the
 * campaign session. Input goes one way: every press is passed to controls_ and the handlers change
 * nothing here. The result comes back through refresh(), which the owning panel calls when the
 * session or the controls change. Two dates are in play: the campaign's own date, and the month
 * and year being browsed, which the grid shows.
 */
#include "ui/campaign/CalendarBlockView.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignControls.h"
#include "core/campaign/screen/CampaignScreenSession.h"
#include "core/campaign/screen/ImperialCalendar.h"
#include "ui/app/PlainMenuText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/campaign/ChevronField.h"
#include "ui/campaign/ControlCaption.h"
#include "ui/campaign/MonthGridView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// The extra 8 makes up for the 4-pixel padding on the left and right: a width of 30 gives a
// 38-pixel label with 30 left for text. It is a minimum, so longer text still widens the badge.
QLabel* badge(int width, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFont(captionFont(label->font()));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(width + 8);
    label->setStyleSheet(QStringLiteral("QLabel { background: %1; color: black; border-radius: 4px; padding: 4px; }")
                             .arg(Theme::color(ThemeColor::groupLocationCampaign).name()));
    return label;
}

}  // namespace

CalendarBlockView::CalendarBlockView(CampaignControls& controls, QWidget* parent)
    : QWidget(parent),
      controls_(controls),
      clock_(new QPushButton(this)),
      year_(new ChevronField(tr("Year"), tr("year"), false, this)),
      month_(new ChevronField(tr("Month"), tr("month"), true, this)),
      day_(new ChevronField(tr("Day"), tr("day"), false, this)),
      week_(badge(30, this)),
      weekday_(badge(60, this)),
      grid_(new MonthGridView(this)) {
    clock_->setFlat(true);
    clock_->setToolTip(tr("Click to round time to the nearest 10-minute increment"));
    useSecondaryColour(clock_);
    month_->valueButton()->setToolTip(tr("Show the campaign's month"));

    auto* badges = new QGridLayout;
    badges->setContentsMargins(0, 0, 0, 0);
    badges->setHorizontalSpacing(6);
    badges->setVerticalSpacing(0);
    badges->addWidget(controlCaption(tr("Week"), this), 0, 0, Qt::AlignHCenter);
    badges->addWidget(controlCaption(tr("Weekday"), this), 0, 1, Qt::AlignHCenter);
    badges->addWidget(week_, 1, 0);
    badges->addWidget(weekday_, 1, 1);

    auto* fields = new QVBoxLayout;
    fields->setContentsMargins(0, 5, 0, 0);
    fields->setSpacing(2);
    fields->addWidget(year_);
    fields->addWidget(month_);
    fields->addWidget(day_);
    fields->addLayout(badges);
    fields->addStretch(1);
    auto* fieldsBox = new QWidget(this);
    // The fields were created as children of the view; setting the layout moves them under
    // fieldsBox, so one fixed width governs the whole column.
    fieldsBox->setLayout(fields);
    // Asked for only after the layout is filled, since an earlier hint would miss rows. A hint of
    // 134 gives 134, one of 100 gives 120.
    fieldsBox->setFixedWidth(std::max(120, fieldsBox->sizeHint().width()));

    auto* gridColumn = new QVBoxLayout;
    gridColumn->setContentsMargins(0, 13, 0, 0);
    gridColumn->addWidget(grid_);
    gridColumn->addStretch(1);

    auto* calendar = new QHBoxLayout;
    calendar->setContentsMargins(0, 0, 0, 0);
    calendar->setSpacing(10);
    calendar->addWidget(fieldsBox);
    calendar->addLayout(gridColumn);
    calendar->addStretch(1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(7);
    column->addWidget(clock_, 0, Qt::AlignLeft);
    column->addLayout(calendar);

    // None of these handlers calls refresh(). A changed session or browsed month reaches the view
    // through the signals the panel is connected to.
    connect(clock_, &QPushButton::clicked, this, [this] { controls_.roundClock(); });
    connect(year_, &ChevronField::stepped, this, [this](int delta) { controls_.stepYear(delta); });
    connect(month_, &ChevronField::stepped, this, [this](int delta) { controls_.stepBrowsedMonth(delta); });
    connect(month_, &ChevronField::valuePressed, this, [this] { controls_.showCampaignMonth(); });
    connect(day_, &ChevronField::stepped, this, [this](int delta) { controls_.stepDay(delta); });
    connect(grid_, &MonthGridView::dayChosen, this, [this](qint64 day) { controls_.chooseGridDay(day); });
    // Fills the widgets at once, as no change signal need come before the view is first shown.
    refresh();
}

void CalendarBlockView::refresh() {
    const CampaignScreenSession& session = controls_.session();
    const Campaign* campaign = session.selectedCampaign();
    // Without a selected campaign a default date stands in, so the lines below need no null check.
    const UniverseDate date = campaign != nullptr ? campaign->date : UniverseDate{};
    const ClockFields& clock = session.clock();
    clock_->setText(plainMenuText(tr("Time & Date: %1").arg(toQString(timestampString(date)))));
    year_->setValue(QString::number(clock.year));
    day_->setValue(QString::number(clock.day));
    const CalendarBrowse& browse = controls_.browse();
    month_->setCaption(toQString(controls_.monthCaption()));
    // A browsed year other than the campaign's is named beside the month, so the grid never
    // leaves the referee guessing which year it shows.
    month_->setValue(browse.year == date.year ? QString::number(browse.month)
                                              : tr("%1 (%2)").arg(browse.month).arg(browse.year));
    // Week and weekday come from the campaign's date, not from the browsed month, so they stay as
    // they are while the referee leafs through the grid.
    week_->setText(QString::number(imperialWeek(date.day)));
    weekday_->setText(toQString(imperialWeekdayName(date.day)));
    // The day number carries no year. In another browsed year the same number would mark a day
    // that is not the campaign's, so no current day is passed.
    const std::optional<std::int64_t> current =
        browse.year == date.year ? std::optional<std::int64_t>(date.day) : std::nullopt;
    // The year is copied into the callback, so the grid keeps asking about the year it was filled
    // for, even if browsing moves on before the next refresh().
    grid_->showMonth(browse.month, current,
                     [this, year = browse.year](std::int64_t day) { return controls_.hasCalendarNote(year, day); });
}

}  // namespace orv
