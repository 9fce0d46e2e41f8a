#pragma once
// What the referee set before generating a market, kept with it so the next run starts from it.

#include "core/trade/TradeManualRolls.h"
#include "core/trade/TradeSkillSource.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace orv {

class JsonValue;
class JsonWriter;

struct TradeInputs {
    TradeSkillSource negotiator;  // an untrained outside person unless set
    TradeSkillSource steward;
    std::int64_t supplierBrokerSkill = 2;  // the Broker of the suppliers met at this world
    std::optional<Uuid> shipDesignID;
    TradeManualRolls manualRolls;

    friend bool operator==(const TradeInputs&, const TradeInputs&) = default;
};

// Every key optional, with the defaults above; "shipDesignID" is written only when set.
TradeInputs readTradeInputs(const JsonValue& json);
void writeJson(JsonWriter& w, const TradeInputs& inputs);

}  // namespace orv

template <>
struct std::hash<orv::TradeInputs> {
    std::size_t operator()(const orv::TradeInputs& inputs) const noexcept;
};
