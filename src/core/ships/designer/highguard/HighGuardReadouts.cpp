/*
 * Builds the shared tonnage-and-price text; the joint goes in verbatim, so callers supply its
 * spaces and unit.
 */
#include "core/ships/designer/highguard/HighGuardReadouts.h"

#include "core/ships/designer/DesignNumbers.h"

namespace orv {

std::string tonsThenCredits(double tons, std::string_view joint, double credits) {
    std::string text = DesignNumbers::decimal(tons);
    text += joint;
    text += DesignNumbers::credits(credits);
    return text;
}

}  // namespace orv
