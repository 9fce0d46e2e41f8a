/*
 * Edits the date and calendar flag of a note draft that belongs to someone else, writing each user
 * change straight into it and then emitting edited(). refresh() goes the other way, from the draft
 * to the fields, and showDate() updates the text line and the button. Without a draft, user input
 * is ignored.
 */
#include "ui/campaign/NoteDateFields.h"

#include "ui/app/QtText.h"
#include "ui/campaign/BoundedNumberField.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

NoteDateFields::NoteDateFields(QWidget* parent)
    : QWidget(parent),
      date_(new QLabel),
      year_(new BoundedNumberField(QStringLiteral("Year:"), 0, 2999, 1)),
      day_(new BoundedNumberField(QStringLiteral("Day:"), 1, 365, 3)),
      hour_(new BoundedNumberField(QStringLiteral("Hour:"), 0, 23, 2)),
      minute_(new BoundedNumberField(QStringLiteral("Minute:"), 0, 59, 2)),
      calendar_(new QCheckBox(QStringLiteral("Show on Calendar"))),
      current_(new QPushButton(QStringLiteral("Set to current date"))) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Date")));
    date_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    top->addWidget(date_);
    top->addStretch(1);
    column->addLayout(top);
    auto* row = new QHBoxLayout;
    row->setSpacing(24);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(year_), static_cast<QWidget*>(day_), static_cast<QWidget*>(hour_),
                       static_cast<QWidget*>(minute_), static_cast<QWidget*>(calendar_),
                       static_cast<QWidget*>(current_)})
        row->addWidget(w);
    row->addStretch(1);
    column->addLayout(row);
    // Push buttons in a dialog are auto-default, so Return in a field could otherwise trigger this
    // one.
    current_->setAutoDefault(false);

    // One handler serves all four numbers through a pointer to the draft's member. The field
    // already shows the new value, so only the date line is updated, not the fields.
    auto bind = [this](BoundedNumberField* field, std::int64_t NoteDraft::*member) {
        connect(field, &BoundedNumberField::valueEdited, this, [this, member](qint64 value) {
            if (!draft_)
                return;
            draft_->*member = value;
            showDate();
            Q_EMIT edited();
        });
    };
    bind(year_, &NoteDraft::year);
    bind(day_, &NoteDraft::day);
    bind(hour_, &NoteDraft::hour);
    bind(minute_, &NoteDraft::minute);
    connect(calendar_, &QCheckBox::toggled, this, [this](bool on) {
        // toggled also fires when refresh() sets the box from the draft. The values then agree,
        // and no edit is reported.
        if (!draft_ || draft_->showOnCalendar == on)
            return;
        draft_->showOnCalendar = on;
        Q_EMIT edited();
    });
    connect(current_, &QPushButton::clicked, this, [this] {
        if (!draft_ || !campaignDate_)
            return;
        // All four parts are copied before the fields are refreshed, and the calendar flag stays
        // as it was.
        draft_->year = campaignDate_->year;
        draft_->day = campaignDate_->day;
        draft_->hour = campaignDate_->hour;
        draft_->minute = campaignDate_->minute;
        refresh();
        Q_EMIT edited();
    });
    showDate();
}

void NoteDateFields::setDraft(NoteDraft* draft) {
    // The draft is not owned. Null detaches it: the fields keep their last numbers, while the date
    // line empties and the button is disabled.
    draft_ = draft;
    refresh();
}

void NoteDateFields::setCampaignDate(std::optional<UniverseDate> date) {
    campaignDate_ = std::move(date);
    // The draft and its fields do not depend on the campaign's date; only the button has to be
    // re-evaluated.
    showDate();
}

void NoteDateFields::refresh() {
    if (draft_) {
        year_->setValue(draft_->year);
        day_->setValue(draft_->day);
        hour_->setValue(draft_->hour);
        minute_->setValue(draft_->minute);
        calendar_->setChecked(draft_->showOnCalendar);
    }
    showDate();
}

void NoteDateFields::showDate() {
    if (!draft_) {
        date_->clear();
        current_->setEnabled(false);
        return;
    }
    UniverseDate shown;
    shown.year = draft_->year;
    shown.day = draft_->day;
    shown.hour = draft_->hour;
    shown.minute = draft_->minute;
    date_->setText(toQString(timestampString(shown)));
    // The button is enabled only if pressing it would change something: a draft at 10:31 against a
    // campaign at 10:30 on the same day enables it, equal times do not. Without a campaign date it
    // stays disabled.
    const bool same = campaignDate_ && campaignDate_->year == draft_->year && campaignDate_->day == draft_->day &&
                      campaignDate_->hour == draft_->hour && campaignDate_->minute == draft_->minute;
    current_->setEnabled(campaignDate_ && !same);
}

}  // namespace orv
