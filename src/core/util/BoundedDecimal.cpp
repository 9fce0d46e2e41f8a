/*
 * Steps and clamps decimals, with NaN handled apart because its comparisons are all false.
 */
#include "core/util/BoundedDecimal.h"

#include <algorithm>
#include <cmath>

namespace orv {

double BoundedDecimal::clamped(double value) const {
    // `std::clamp` needs ordered bounds; a maximum below the minimum collapses the range to the
    // minimum.
    const double high = std::max(minimum, maximum);
    // Clamping would hand NaN back unchanged.
    if (std::isnan(value))
        return minimum;
    return std::clamp(value, minimum, high);
}

double BoundedDecimal::stepped(double value, int direction) const {
    if (direction == 0)
        return clamped(value);
    if (std::isnan(value))
        return direction > 0 ? std::max(minimum, maximum) : minimum;
    return clamped(direction > 0 ? value + step : value - step);
}

bool BoundedDecimal::canStep(double value, int direction) const {
    if (std::isnan(value))
        return direction != 0;
    if (direction > 0)
        return value < maximum;
    if (direction < 0)
        return value > minimum;
    return false;
}

}  // namespace orv
