#pragma once
// The trade screen's own texts, and those made from its state.

#include "core/trade/MarketGeneration.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

struct HexData;

namespace TradeScreenTexts {

inline constexpr std::string_view kTitle = "Trade";
inline constexpr std::string_view kNoSystemsTitle = "No Systems";
inline constexpr std::string_view kNoSystemsDescription = "Generate or import systems before trading.";
inline constexpr std::string_view kNoMarketTitle = "No Market Yet";
inline constexpr std::string_view kNoMarketDescription = "Set parameters, then press Generate Market.";
inline constexpr std::string_view kGenerating = "Generating market\u2026";
inline constexpr std::string_view kSelectAWorld = "Select a world";
inline constexpr std::string_view kUnnamedSystem = "Unnamed System";
inline constexpr std::string_view kDiscardHelp = "Discard this world's generated market.";
inline constexpr std::string_view kSameMonthNote =
    "This market was generated this same month \u2014 the rules intend roughly a monthly refresh.";
inline constexpr std::string_view kNegotiatorTitle = "Negotiator (Broker / Streetwise / Carouse)";
inline constexpr std::string_view kStewardTitle = "Steward";
inline constexpr std::string_view kRulesNote =
    "Traveller 2e Trade rules (pp. 238\u2013245). Passenger and freight traffic are rolled per destination "
    "within the chosen range; speculative cargo is priced once per good at this world. Profitability "
    "projections use 3D's average (11), best (18) and worst (3) rolls \u2014 actual results at the table "
    "will vary.";

// The world menu's title: "Select a world" without a hex, else "Regina (00-1910)".
std::string worldMenuTitle(const HexData* hex);
// The system name shown for a hex: its name, or "Unnamed System".
std::string systemTitle(const HexData& hex);
// "Look up “Regina” in the Traveller Wiki."
std::string wikiHelp(std::string_view systemName);
// "Cr12,500", grouped in the user's locale.
std::string groupCredits(std::int64_t credits);
std::string_view generateButtonTitle(bool marketShown);
// "Passengers", "Freight", "Mail", "Speculative Cargo".
std::string_view categoryLabel(TradeCategory category);
// "2 pc", whatever the universe's distance unit.
std::string maxRangeText(std::int64_t parsecs);

}  // namespace TradeScreenTexts
}  // namespace orv
