#pragma once
// One recorded dice check of the trade procedure: its step, whether the dice were typed or
// rolled, the dice, the modifier and the target of a pass/fail check.

#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class JsonValue;
class JsonWriter;

struct TradeCheck {
    // The generator records supplier … mail; the cargo sheet purchase, buyer and sale.
    enum class Step {
        supplier,
        blackMarketSupplier,
        passengersHigh,
        passengersMiddle,
        passengersBasic,
        passengersLow,
        freightMajor,
        freightMinor,
        freightIncidental,
        mail,
        purchase,
        buyer,
        sale,
        passengers,
        freight,
    };
    static constexpr std::size_t kStepCount = 15;
    enum class Source { entered, rolled };

    Uuid id;
    Step step = Step::supplier;
    Source source = Source::rolled;
    std::int64_t diceCount = 2;
    std::int64_t dice = 0;
    std::int64_t modifier = 0;
    std::optional<std::int64_t> target;  // none for checks read off a table
    std::string label;

    // dice + modifier, saturating: a typed roll or a file's value may be anything.
    std::int64_t total() const;
    bool succeeded() const { return target && total() >= *target; }
    // "2D 7 +1 = 8 vs 8+ → success, Effect +0"; without a target only "2D 7 -1 = 6".
    std::string summary() const;

    friend bool operator==(const TradeCheck&, const TradeCheck&) = default;
};

const std::array<TradeCheck::Step, TradeCheck::kStepCount>& allTradeCheckSteps();
std::string_view toString(TradeCheck::Step step);  // the case name, also the stored text
std::optional<TradeCheck::Step> parseTradeCheckStep(std::string_view text);
std::string_view toString(TradeCheck::Source source);
std::optional<TradeCheck::Source> parseTradeCheckSource(std::string_view text);

// "id" required; every other key optional, with the defaults of a new check.
TradeCheck readTradeCheck(const JsonValue& json);
void writeJson(JsonWriter& w, const TradeCheck& check);

}  // namespace orv

template <>
struct std::hash<orv::TradeCheck> {
    std::size_t operator()(const orv::TradeCheck& check) const noexcept;
};
