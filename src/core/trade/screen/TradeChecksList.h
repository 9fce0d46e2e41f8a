#pragma once
// The checks group of the market area: the texts of each recorded check.

#include "core/trade/TradeCheck.h"

#include <optional>
#include <string_view>

namespace orv::TradeChecksList {

inline constexpr std::string_view kTitle = "Checks";

// "Supplier", "Black Market", "High" … one per step.
std::string_view stepLabel(TradeCheck::Step step);
// "Player" for typed (or Roll-button) dice, "Rolled" for the generator's.
std::string_view sourceLabel(TradeCheck::Source source);
// The orange note under a failed supplier or black-market search; none for any other check.
std::optional<std::string_view> notFoundNote(const TradeCheck& check);

}  // namespace orv::TradeChecksList
