/*
 * Fits a picture into the window with one scale for both sides, so 1440 × 360 becomes 720 × 180.
 */
#include "core/ships/ShipImageDisplaySize.h"

#include <algorithm>

namespace orv {

ShipImageDisplaySize shipImageDisplaySize(bool hasPicture, double width, double height) {
    // Written as !(x > 0) so that NaN takes the default size too.
    if (!hasPicture || !(width > 0) || !(height > 0))
        return {};
    const double scale = std::min(720.0 / std::max(width, height), 1.0);
    return {width * scale, height * scale};
}

}  // namespace orv
