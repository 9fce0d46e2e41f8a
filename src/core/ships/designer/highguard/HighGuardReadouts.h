#pragma once
// The texts the High Guard readouts share: a tonnage and a price joined by a literal that each
// readout fixes (" tons / ", "t / ", " tons / +").

#include <string>
#include <string_view>

namespace orv {

// "1.5 tons / Cr300,000" for (1.5, " tons / ", 300000): the tonnage in the decimal format, the
// price as truncated whole credits.
std::string tonsThenCredits(double tons, std::string_view joint, double credits);

}  // namespace orv
