#pragma once
// A short digits-only field bound to one number inside a range: the label, then a line edit that
// forwards typing, Return and focus to BoundedNumberText and shows what it says.

#include <QWidget>

#include "core/campaign/sheets/BoundedNumberText.h"


#include <cstdint>

class QLabel;
class QLineEdit;

namespace orv {

class BoundedNumberField : public QWidget {
    Q_OBJECT
public:
    BoundedNumberField(const QString& label, std::int64_t lower, std::int64_t upper, int digits,
                       QWidget* parent = nullptr);

    // The bound value changed elsewhere (shown unless the field is being typed in).
    void setValue(std::int64_t value);
    std::int64_t value() const { return value_; }
    QLineEdit* lineEdit() const { return edit_; }

Q_SIGNALS:
    // The field wrote a new value into its binding.
    void valueEdited(qint64 value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void apply(std::optional<std::int64_t> written);

    BoundedNumberText state_;
    std::int64_t value_ = 0;
    bool shown_ = false;
    QLineEdit* edit_;
};

}  // namespace orv
