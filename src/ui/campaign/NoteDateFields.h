#pragma once
// A note's in-game date in four bounded fields (year, day, hour, minute), the calendar switch
// and "Set to current date", over the line showing the date they make. It edits a draft it is
// given and tells each change.

#include <QWidget>

#include "core/campaign/sheets/NoteRowSession.h"
#include "core/model/UniverseDate.h"


#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace orv {

class BoundedNumberField;

class NoteDateFields : public QWidget {
    Q_OBJECT
public:
    explicit NoteDateFields(QWidget* parent = nullptr);

    // The draft edited from now on (it must outlive this view), and the campaign's date.
    void setDraft(NoteDraft* draft);
    void setCampaignDate(std::optional<UniverseDate> date);
    // The draft changed elsewhere.
    void refresh();

    BoundedNumberField* yearField() const { return year_; }
    BoundedNumberField* dayField() const { return day_; }
    BoundedNumberField* hourField() const { return hour_; }
    BoundedNumberField* minuteField() const { return minute_; }
    QPushButton* currentDateButton() const { return current_; }

Q_SIGNALS:
    void edited();

private:
    void showDate();

    NoteDraft* draft_ = nullptr;
    std::optional<UniverseDate> campaignDate_;
    QLabel* date_;
    BoundedNumberField* year_;
    BoundedNumberField* day_;
    BoundedNumberField* hour_;
    BoundedNumberField* minute_;
    QCheckBox* calendar_;
    QPushButton* current_;
};

}  // namespace orv
