#pragma once
// A stepper whose value is shown as a text of its own ("G: 3", "X: A", "Thrust 2", "4 (max 9)")
// and changed only by its step buttons, the arrow keys or the mouse wheel. Like NumberStepper it
// never changes a value by itself: a stored value outside the range is shown as it is until the
// user steps.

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

    // Without a `text`, the stepper shows the number until its owner gives the text (below).
    TextStepper(BoundedNumber bounds, Text text, QWidget* parent = nullptr);

    // Shows `value` unchanged; emits nothing.
    void setValue(std::int64_t value);
    // The same, with the text its owner made for it (a text that also names the maximum).
    void setValue(std::int64_t value, const QString& shown);
    void setBounds(BoundedNumber bounds);
    const BoundedNumber& bounds() const { return bounds_; }
    std::int64_t value() const { return value_; }
    QString text() const;

    void stepBy(int steps) override;

Q_SIGNALS:
    void valueEdited(qint64 value);

protected:
    StepEnabled stepEnabled() const override;

private:
    void display(const QString& shown);

    BoundedNumber bounds_;
    Text text_;
    std::int64_t value_ = 0;
};

}  // namespace orv
