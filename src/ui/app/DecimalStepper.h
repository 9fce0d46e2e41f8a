#pragma once
// Step buttons for a decimal value (BoundedDecimal), with no number of their own: they sit beside
// the field that shows the value (a DecimalNumberField). A value outside the range is left as it
// is until the user steps; a step brings it into the range. The arrow keys step a focused
// stepper; the wheel steps only a focused one.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QAbstractSpinBox>

#include "core/util/BoundedDecimal.h"

namespace orv {

class DecimalStepper : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit DecimalStepper(BoundedDecimal bounds, QWidget* parent = nullptr);

    // The value the next step starts from; emits nothing.
    void setValue(double value);
    double value() const { return value_; }

    void stepBy(int steps) override;

Q_SIGNALS:
    void valueEdited(double value);

protected:
    StepEnabled stepEnabled() const override;
    void wheelEvent(QWheelEvent* event) override;

private:
    BoundedDecimal bounds_;
    double value_ = 0;
};

}  // namespace orv
