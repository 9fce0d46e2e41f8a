#pragma once
// The stepper rule of BoundedNumber for decimal values (a thrust in G, say): a value outside the
// range is shown as it is; only a step produces a new value, brought into the range.

namespace orv {

struct BoundedDecimal {
    double minimum = 0;
    double maximum = 0;
    double step = 1;

    double clamped(double value) const;
    // The value after one step up (direction > 0) or down (direction < 0), inside the range.
    // A value that is no number steps to the end of the range it steps towards.
    double stepped(double value, int direction) const;
    // Whether a step that way changes the value: not up at the maximum or above it, not down
    // at the minimum or below.
    bool canStep(double value, int direction) const;
};

}  // namespace orv
