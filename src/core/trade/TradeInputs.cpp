/*
 * Converts the referee's settings to and from JSON and hashes them. Reading and writing each use
 * their own key table with an enum of matching indexes: the reader's is in byte order for lookup,
 * the writer's in declaration order. The same enumerator therefore has different values in the two
 * functions, and a new key has to be added to both.
 */
#include "core/trade/TradeInputs.h"

#include "core/trade/TradeJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonWriter.h"

namespace orv {

TradeInputs readTradeInputs(const JsonValue& json) {
    // These are positions in kKeys, so the two lists must keep the same order.
    enum { kManualRolls, kNegotiator, kShipDesignID, kSteward, kSupplierBrokerSkill };
    static constexpr std::array<std::string_view, 5> kKeys = {"manualRolls", "negotiator", "shipDesignID",
                                                              "steward", "supplierBrokerSkill"};
    const RecordMembers members(json, "trade inputs", kKeys);
    TradeInputs inputs;
    inputs.negotiator = members.optional(kNegotiator, &readTradeSkillSource).value_or(TradeSkillSource{});
    inputs.steward = members.optional(kSteward, &readTradeSkillSource).value_or(TradeSkillSource{});
    // The fallback 2 repeats the default in the struct; a change to one needs the other, or an
    // absent key would read differently from a fresh TradeInputs.
    inputs.supplierBrokerSkill = members.intOr(kSupplierBrokerSkill, 2);
    inputs.shipDesignID = members.optionalUuid(kShipDesignID);
    inputs.manualRolls = members.optional(kManualRolls, &readTradeManualRolls).value_or(TradeManualRolls{});
    return inputs;
}

void writeJson(JsonWriter& w, const TradeInputs& inputs) {
    enum { kNegotiator, kSteward, kSupplierBrokerSkill, kShipDesignID, kManualRolls };
    static constexpr RecordKeys<5> kKeys(
        {"negotiator", "steward", "supplierBrokerSkill", "shipDesignID", "manualRolls"});
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) {
        switch (i) {
            case kNegotiator:
                w.key(key);
                return writeJson(w, inputs.negotiator);
            case kSteward:
                w.key(key);
                return writeJson(w, inputs.steward);
            case kSupplierBrokerSkill:
                return w.field(key, inputs.supplierBrokerSkill);
            // Writing nothing leaves the key out altogether, and the reader takes an absent key as
            // unset.
            case kShipDesignID:
                if (inputs.shipDesignID)
                    w.field(key, *inputs.shipDesignID);
                return;
            // Takes the last index, kManualRolls.
            default:
                w.key(key);
                return writeJson(w, inputs.manualRolls);
        }
    });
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
