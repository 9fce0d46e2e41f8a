/*
 * Turns a recorded trade check into display text: a label for its step, a word for where its dice
 * came from, and a retry note when a search failed.
 */
#include "core/trade/screen/TradeChecksList.h"

#include "core/trade/screen/TradeSteps.h"

#include <array>

namespace orv::TradeChecksList {

std::string_view stepLabel(TradeCheck::Step step) {
    // The step's numeric value is the index, so the labels must stay in the order of
    // TradeCheck::Step. A list shorter than kStepCount still compiles and leaves empty labels at
    // its end.
    static constexpr std::array<std::string_view, TradeCheck::kStepCount> labels = {
        "Supplier", "Black Market", "High",     "Middle", "Basic", "Low",        "Major",   "Minor",
        "Incidental", "Mail",      "Purchase", "Buyer",  "Sale",  "Passengers", "Freight",
    };
    return labels[static_cast<std::size_t>(step)];
}

std::string_view sourceLabel(TradeCheck::Source source) {
    return source == TradeCheck::Source::entered ? "Player" : "Rolled";
}

std::optional<std::string_view> notFoundNote(const TradeCheck& check) {
    if (!failedCheck(check))
        return std::nullopt;
    if (check.step == TradeCheck::Step::supplier)
        return "No supplier found this attempt \u2014 a further attempt this month takes DM\u22121. Regenerate to try "
               "again.";
    if (check.step == TradeCheck::Step::blackMarketSupplier)
        return "No black-market contact found this attempt \u2014 a further attempt this month takes DM\u22121. "
               "Regenerate to try again.";
    return std::nullopt;
}

}  // namespace orv::TradeChecksList
