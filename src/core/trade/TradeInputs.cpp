#include "core/trade/TradeInputs.h"

#include "core/trade/TradeJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonWriter.h"

namespace orv {

TradeInputs readTradeInputs(const JsonValue& json) {
    enum { kManualRolls, kNegotiator, kShipDesignID, kSteward, kSupplierBrokerSkill };
    static constexpr std::array<std::string_view, 5> kKeys = {"manualRolls", "negotiator", "shipDesignID", "steward",
                                                              "supplierBrokerSkill"};
    const RecordMembers members(json, "trade inputs", kKeys);
    TradeInputs inputs;
    inputs.negotiator = members.optional(kNegotiator, &readTradeSkillSource).value_or(TradeSkillSource{});
    inputs.steward = members.optional(kSteward, &readTradeSkillSource).value_or(TradeSkillSource{});
    inputs.supplierBrokerSkill = members.intOr(kSupplierBrokerSkill, 2);
    inputs.shipDesignID = members.optionalUuid(kShipDesignID);
    inputs.manualRolls = members.optional(kManualRolls, &readTradeManualRolls).value_or(TradeManualRolls{});
    return inputs;
}

void writeJson(JsonWriter& w, const TradeInputs& inputs) {
    w.beginObject();
    w.key("negotiator");
    writeJson(w, inputs.negotiator);
    w.key("steward");
    writeJson(w, inputs.steward);
    w.field("supplierBrokerSkill", inputs.supplierBrokerSkill);
    if (inputs.shipDesignID)
        w.field("shipDesignID", *inputs.shipDesignID);
    w.key("manualRolls");
    writeJson(w, inputs.manualRolls);
    w.endObject();
}

}  // namespace orv

std::size_t std::hash<orv::TradeInputs>::operator()(const orv::TradeInputs& inputs) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, inputs.negotiator);
    orv::hashField(seed, inputs.steward);
    orv::hashField(seed, inputs.supplierBrokerSkill);
    orv::hashField(seed, inputs.shipDesignID.has_value());
    if (inputs.shipDesignID)
        orv::hashField(seed, *inputs.shipDesignID);
    orv::hashField(seed, inputs.manualRolls);
    return seed;
}
