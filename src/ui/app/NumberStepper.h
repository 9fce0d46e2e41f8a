#pragma once
// A whole-number field with optional step buttons that never changes a value by itself: the
// value it is given is shown as it is, even outside the range, and a new value is reported
// (valueEdited) only when the user steps or types one. Bind stored values to it, not to QSpinBox.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QAbstractSpinBox>

#include "core/util/BoundedNumber.h"

#include <cstdint>

namespace orv {

class NumberStepper : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit NumberStepper(BoundedNumber bounds, QWidget* parent = nullptr);

    // Shows `value` unchanged; emits nothing.
    void setValue(std::int64_t value);
    std::int64_t value() const { return value_; }
    void setBounds(BoundedNumber bounds);
    const BoundedNumber& bounds() const { return bounds_; }
    // A number field: no step buttons, typing only.
    void setStepButtonsVisible(bool visible);
    // Step buttons only, for a stepper whose label shows the value ("Force: 4"); the arrow keys
    // still step it.
    void setNumberHidden(bool hidden);

    void stepBy(int steps) override;

Q_SIGNALS:
    void valueEdited(qint64 value);

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    // The wheel steps only a focused stepper; otherwise it scrolls the page the stepper is on.
    void wheelEvent(QWheelEvent* event) override;

private:
    void commitTyped();
    void display(std::int64_t value);

    BoundedNumber bounds_;
    std::int64_t value_ = 0;
};

}  // namespace orv
