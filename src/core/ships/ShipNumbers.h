#pragma once
// The number texts of ship figures in the user's locale (TextServices' kept formatters), shared by
// the designer's form and the summary panel so that both write a figure the same way.

#include <string>

namespace orv {

class ShipNumbers {
public:
    // Tons and power: grouped, at most six fraction digits, no trailing zeros: "1,250.25", "7"
    // (not 7.000000000000001).
    static std::string decimal(double value);
    // "Cr" and the whole credits, truncated toward zero within the 64-bit range, grouped:
    // "Cr5,000,000".
    static std::string credits(double value);
    // The whole credits alone, as credits() writes them: "5,000,000".
    static std::string wholeCredits(double value);
    // Credits in millions with 0 to 4 fraction digits, a halfway value rounded to the even digit
    // as every number of the application is: 37,450,000 -> "37.45", 12,345 -> "0.0123",
    // 15,000,000 -> "15".
    static std::string megacredits(double credits);
};

}  // namespace orv
