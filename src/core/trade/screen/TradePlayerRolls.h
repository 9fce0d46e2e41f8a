#pragma once
// The player rolls panel without its widgets: which rows show, each row's modifier (the
// generator's own), its status text, the typed entry and the Roll button.

#include "core/trade/MarketGeneration.h"
#include "core/trade/TradeCheck.h"
#include "core/trade/TradeManualRolls.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class TradeSession;

namespace TradePlayerRolls {

inline constexpr std::string_view kTitle = "Player Rolls (each is 2D)";
inline constexpr std::string_view kPlaceholder = "Roll for me";
inline constexpr std::string_view kRollButton = "Roll";
inline constexpr std::string_view kKeepsPrevious = "won't reroll \u2014 keeping its previous result";

using RollField = std::optional<std::int64_t> TradeManualRolls::*;

struct RollRow {
    TradeCheck::Step step;
    std::string_view label;
    RollField field;
    std::optional<std::int64_t> target;  // none for passengers and freight
};

struct RollGroup {
    TradeCategory category;
    std::string_view name;
    std::string_view rule;
    std::vector<RollRow> rows;
};

// The groups of the chosen categories in panel order; the Black Market row only with the switch on.
std::vector<RollGroup> visibleGroups(const std::set<TradeCategory>& categories, bool blackMarket);

// What the modifiers read, taken from the session at one moment.
struct ModifierInputs {
    std::optional<TradeWorldProfile> origin;
    TradeSkillSet negotiator;
    TradeSkillSet steward;
    bool shipArmed = false;
    // Failed searches of the shown market in the selected campaign's month; 0 without either.
    std::int64_t supplierFailures = 0;
    std::int64_t blackMarketFailures = 0;
};
ModifierInputs modifierInputs(const TradeSession& session);
// The modifier the generator adds for the step; 0 without a world.
std::int64_t rollModifier(TradeCheck::Step step, const ModifierInputs& inputs);

enum class StatusTone { secondary, primary, success, failure };
struct RollStatus {
    std::string text;
    StatusTone tone = StatusTone::secondary;
    friend bool operator==(const RollStatus&, const RollStatus&) = default;
};
// A typed value: the check it makes, green or red against a target; empty: the DM while the
// row is switched on, the keep-previous note while off.
RollStatus rollStatus(const RollRow& row, std::optional<std::int64_t> value, bool checked, std::int64_t modifier,
                      const std::string& label);

// An optional sign and digits only, within 64 bits; anything else is empty.
std::optional<std::int64_t> parseRollEntry(std::string_view text);
std::string rollEntryText(std::optional<std::int64_t> value);

// Writes the typed text into the row's field of the session's rolls.
void setRollEntry(TradeSession& session, RollField field, std::string_view text);
// Two D6 from the system random source into the row's field; the switch stays as it is.
void rollForMe(TradeSession& session, RollField field);

}  // namespace TradePlayerRolls
}  // namespace orv
