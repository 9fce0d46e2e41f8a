/*
 * Gives each figure to TextServices for the locale's text; in the fractional forms a zero is first
 * replaced by a plain 0.0 so that no minus sign shows.
 */
#include "core/ships/ShipNumbers.h"

#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"

namespace orv {

std::string ShipNumbers::decimal(double value) {
    // A negative zero (0 × -1) would read "-0".
    return TextServices::formatDecimal(value == 0 ? 0.0 : value, 0, 6);
}

std::string ShipNumbers::credits(double value) {
    return "Cr" + wholeCredits(value);
}

std::string ShipNumbers::wholeCredits(double value) {
    // Qualified to call the free function; the bare name would find this member.
    return TextServices::formatInteger(orv::wholeCredits(value));
}

std::string ShipNumbers::megacredits(double credits) {
    const double millions = credits / 1'000'000;
    return TextServices::formatDecimal(millions == 0 ? 0.0 : millions, 0, 4);
}

}  // namespace orv
