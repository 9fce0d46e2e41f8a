#pragma once
// The number texts of the designer window, in the user's locale; tons, power and credits are
// written as the summary panel writes them (ShipNumbers).

#include <cstdint>
#include <string>

namespace orv {

class DesignNumbers {
public:
    // Grouped, at most six fraction digits, no trailing zeros: "1,250.25", "7" (not 7.000000000000001).
    static std::string decimal(double value);
    // decimal() followed by " tons".
    static std::string tons(double value);
    // "Cr" and the whole credits, truncated toward zero within the 64-bit range, grouped: "Cr5,000,000".
    static std::string credits(double value);
    // Bare digits without grouping: hull points, counts.
    static std::string plain(std::int64_t value);
    // With its sign, ASCII minus: "+1", "-2", "0".
    static std::string signedNumber(std::int64_t value);
};

}  // namespace orv
