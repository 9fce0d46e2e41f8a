/*
 * Shrinks a spin box to its two buttons and steps a double within bounds_. Buttons, arrow keys and
 * wheel come in through QAbstractSpinBox, which asks stepEnabled() what is allowed and calls
 * stepBy(). Only stepBy() emits valueEdited; setValue() just moves the starting point.
 */
#include "ui/app/DecimalStepper.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace orv {

DecimalStepper::DecimalStepper(BoundedDecimal bounds, QWidget* parent) : QAbstractSpinBox(parent), bounds_(bounds) {
    setFocusPolicy(Qt::StrongFocus);  // not the wheel: passing over a form must not edit it
    lineEdit()->setVisible(false);
    lineEdit()->setReadOnly(true);
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The style's own button width, at least 12 pixels, plus the frame on both sides.
    const QRect up = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, this);
    setFixedWidth(std::max(up.width(), 12) + 2 * style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, this) + 2);
}

void DecimalStepper::setValue(double value) {
    value_ = value;
    update();
}

void DecimalStepper::stepBy(int steps) {
    const int direction = steps > 0 ? 1 : -1;
    double next = value_;
    // Never past the end: a value above the range takes no step up.
    for (int i = 0; i < std::abs(steps) && bounds_.canStep(next, direction); ++i)
        next = bounds_.stepped(next, direction);
    // Nothing is emitted when the value stays put, as when stepping up at the upper end.
    if (steps == 0 || next == value_)
        return;
    value_ = next;
    update();
    Q_EMIT valueEdited(next);
}

QAbstractSpinBox::StepEnabled DecimalStepper::stepEnabled() const {
    StepEnabled flags = StepNone;
    if (bounds_.canStep(value_, 1))
        flags |= StepUpEnabled;
    if (bounds_.canStep(value_, -1))
        flags |= StepDownEnabled;
    return flags;
}

void DecimalStepper::wheelEvent(QWheelEvent* event) {
    // Ignoring the event passes it to the parent, so a surrounding scroll area can still scroll.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

}  // namespace orv
