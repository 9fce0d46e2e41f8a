#pragma once
// The players' typed 2D results, one optional value per step of market generation; a present
// value replaces the program's roll of that step.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

class JsonValue;
class JsonWriter;

struct TradeManualRolls {
    std::optional<std::int64_t> passengerHigh;
    std::optional<std::int64_t> passengerMiddle;
    std::optional<std::int64_t> passengerBasic;
    std::optional<std::int64_t> passengerLow;
    std::optional<std::int64_t> freightMajor;
    std::optional<std::int64_t> freightMinor;
    std::optional<std::int64_t> freightIncidental;
    std::optional<std::int64_t> mail;
    std::optional<std::int64_t> supplier;
    std::optional<std::int64_t> blackMarketSupplier;

    friend bool operator==(const TradeManualRolls&, const TradeManualRolls&) = default;
};

// Every key optional (absent or null: none); an empty set is written as {}.
TradeManualRolls readTradeManualRolls(const JsonValue& json);
void writeJson(JsonWriter& w, const TradeManualRolls& rolls);

}  // namespace orv

template <>
struct std::hash<orv::TradeManualRolls> {
    std::size_t operator()(const orv::TradeManualRolls& rolls) const noexcept;
};
