#pragma once
// The texts the High Guard readouts share: a tonnage and a price joined by a literal that each
// readout fixes (" tons / ", "t / ", " tons / +"), and the look-up of a figure by tier.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orv {

// "1.5 tons / Cr300,000" for (1.5, " tons / ", 300000): the tonnage in the decimal format, the
// price as truncated whole credits.
std::string tonsThenCredits(double tons, std::string_view joint, double credits);

// A figure of a table indexed by the tier's case order.
template <class T, std::size_t N, class Tier>
T byTier(const std::array<T, N>& table, Tier tier) {
    return table.at(static_cast<std::size_t>(tier));
}

}  // namespace orv
