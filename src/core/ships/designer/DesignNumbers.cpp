/*
 * Turns numbers into the form's texts, leaving decimals and credits to ShipNumbers.
 */
#include "core/ships/designer/DesignNumbers.h"

#include "core/ships/ShipNumbers.h"

namespace orv {

std::string DesignNumbers::decimal(double value) {
    return ShipNumbers::decimal(value);
}

std::string DesignNumbers::tons(double value) {
    return decimal(value) + " tons";
}

std::string DesignNumbers::credits(double value) {
    return ShipNumbers::credits(value);
}

std::string DesignNumbers::plain(std::int64_t value) {
    return std::to_string(value);
}

std::string DesignNumbers::signedNumber(std::int64_t value) {
    // std::to_string writes a minus itself, so just the plus is added; zero takes the second
    // branch and stays bare.
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

}  // namespace orv
