#pragma once
// The right column of the trade screen's inputs: the procedure help, the chosen world's trade
// codes and DMs, the prospect focus menu, and the ship capacity block beside the ship picker.

#include "core/model/GalacticCoordinates.h"
#include "core/trade/TradeDestination.h"
#include "core/trade/TradeSkillSet.h"
#include "core/trade/TradeWorldProfile.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct ShipDesign;

namespace TradeWorldColumn {

inline constexpr std::string_view kHelpTitle = "Generating a Market & Trading";
inline constexpr std::string_view kChooseWorldPrompt = "Choose a world to see its trade codes and DMs.";
inline constexpr std::string_view kTradeCodesTitle = "Trade Codes for selected world";
inline constexpr std::string_view kDMsTitle = "DMs";
inline constexpr std::string_view kFocusTitle = "Prospect Focus";
inline constexpr std::string_view kNoFocus = "No Focus";
inline constexpr std::string_view kCapacityTitle = "Ship Capacity";
inline constexpr std::array<std::string_view, 4> kCapacityLabels = {"Cargo", "High", "Middle", "Low"};

// The nine steps, their bold words between double asterisks.
const std::array<std::string_view, 9>& procedureSteps();

// One line of the trade codes block; `secondary` only for "None".
struct CodeLine {
    std::string text;
    bool secondary = false;
    friend bool operator==(const CodeLine&, const CodeLine&) = default;
};
// "None" (no codes and no zone), then "Ag — Agricultural" … by code, then the zone's line.
std::vector<CodeLine> tradeCodeLines(const TradeWorldProfile& profile);

struct DMLine {
    std::string_view label;
    std::int64_t value = 0;
    friend bool operator==(const DMLine&, const DMLine&) = default;
};
// Passenger traffic, freight traffic and finding a supplier, from the world.
std::array<DMLine, 3> worldDMLines(const TradeWorldProfile& profile);
// Negotiation, steward, rank, social standing and broker, from the negotiator's and steward's sets.
std::array<DMLine, 5> skillDMLines(const TradeSkillSet& negotiator, const TradeSkillSet& steward);

// The prospect focus menu: its title, whether it opens, and its items after "No Focus".
std::string focusMenuTitle(const std::optional<GalacticCoordinates>& focus,
                           const std::vector<TradeDestination>& candidates);
bool focusMenuEnabled(const std::vector<TradeDestination>& candidates);
// "Regina — 2 PC", or "… LY" off the Traveller tech-level scale.
std::string focusItemText(const TradeDestination& candidate, bool travellerTechLevels);

// The capacity block's four values: "12 tons", then high, middle (after crew) and low berths.
struct CapacityValues {
    std::string cargo;
    std::int64_t high = 0;
    std::int64_t middle = 0;
    std::int64_t low = 0;
    friend bool operator==(const CapacityValues&, const CapacityValues&) = default;
};
CapacityValues capacityValues(const ShipDesign& ship);

}  // namespace TradeWorldColumn
}  // namespace orv
