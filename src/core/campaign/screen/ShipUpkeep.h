#pragma once
// A month of the ship's maintenance or life support, paid from Common Credits, and the months
// owed beside each button. Money is checked: an amount, a balance or a marker beyond 64 bits is
// refused with no change, never saturated.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct Campaign;
struct ShipDesign;

enum class Upkeep { maintenance, lifeSupport };

// A month of maintenance for a ship of that price: ÷ 13,000 (less 10 % with the discount), halves
// away from zero; none when it does not fit.
std::optional<std::int64_t> monthlyMaintenanceFor(double totalCost, bool discount);
// Whole credits a month, halves away from zero; 0 without a ship, none when it does not fit.
std::optional<std::int64_t> monthlyUpkeepCost(const ShipDesign* ship, Upkeep kind);
// "Pay Maintenance (Cr2846)", "Pay Life Support (Cr—)" when the amount cannot be computed.
std::string upkeepButtonLabel(const ShipDesign* ship, Upkeep kind);
std::string_view upkeepButtonHelp(Upkeep kind);
std::string_view upkeepButtonIcon(Upkeep kind);
bool upkeepButtonEnabled(const ShipDesign* ship, Upkeep kind);
// Months owed for the button's marker at the campaign's date.
std::int64_t upkeepMonthsOwed(const Campaign& campaign, Upkeep kind);

// Debits one month and raises the marker, whatever is owed. The out-of-range message, with no
// change, when the amount, the balance or the marker does not fit; none without an amount.
std::optional<std::string> payUpkeep(Campaign& campaign, const ShipDesign* ship, Upkeep kind);

}  // namespace orv
