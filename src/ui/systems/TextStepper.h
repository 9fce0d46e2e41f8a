#pragma once
// A stepper whose value is shown as a text of its own ("G: 3", "X: A") and changed only by its
// step buttons, the arrow keys or the mouse wheel. Like NumberStepper it never changes a value
// by itself: a stored value outside the range is shown as it is until the user steps.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QAbstractSpinBox>

#include "core/util/BoundedNumber.h"

#include <cstdint>
#include <functional>

namespace orv {

class TextStepper : public QAbstractSpinBox {
    Q_OBJECT
public:
    using Text = std::function<QString(std::int64_t)>;

    TextStepper(BoundedNumber bounds, Text text, QWidget* parent = nullptr);

    // Shows `value` unchanged; emits nothing.
    void setValue(std::int64_t value);
    std::int64_t value() const { return value_; }
    QString text() const;

    void stepBy(int steps) override;

Q_SIGNALS:
    void valueEdited(qint64 value);

protected:
    StepEnabled stepEnabled() const override;

private:
    BoundedNumber bounds_;
    Text text_;
    std::int64_t value_ = 0;
};

}  // namespace orv
