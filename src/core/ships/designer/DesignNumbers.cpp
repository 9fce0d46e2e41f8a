#include "core/ships/designer/DesignNumbers.h"

#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"

namespace orv {

std::string DesignNumbers::decimal(double value) {
    // A negative zero (0 × -1) would read "-0".
    return TextServices::formatDecimal(value == 0 ? 0.0 : value, 0, 6);
}

std::string DesignNumbers::tons(double value) {
    return decimal(value) + " tons";
}

std::string DesignNumbers::credits(double value) {
    return "Cr" + TextServices::formatInteger(wholeCredits(value));
}

std::string DesignNumbers::plain(std::int64_t value) {
    return std::to_string(value);
}

std::string DesignNumbers::signedNumber(std::int64_t value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

}  // namespace orv
