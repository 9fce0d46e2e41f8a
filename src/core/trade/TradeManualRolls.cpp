/*
 * Reads, writes and hashes the manual rolls by walking one table that pairs each JSON key with a
 * pointer to its member. An index means the same field in kFields, kKeys and the callback of
 * writeRecord, so no function lists the fields itself.
 */
#include "core/trade/TradeManualRolls.h"

#include "core/trade/TradeJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// The fields with their keys, in declaration order.
struct RollField {
    std::string_view key;
    std::optional<std::int64_t> TradeManualRolls::*field;
};
// A new roll needs its member in the struct, a row here and the array sizes raised from 10;
// reading, writing and hashing then follow.
constexpr std::array<RollField, 10> kFields = {{
    {"passengerHigh", &TradeManualRolls::passengerHigh},
    {"passengerMiddle", &TradeManualRolls::passengerMiddle},
    {"passengerBasic", &TradeManualRolls::passengerBasic},
    {"passengerLow", &TradeManualRolls::passengerLow},
    {"freightMajor", &TradeManualRolls::freightMajor},
    {"freightMinor", &TradeManualRolls::freightMinor},
    {"freightIncidental", &TradeManualRolls::freightIncidental},
    {"mail", &TradeManualRolls::mail},
    {"supplier", &TradeManualRolls::supplier},
    {"blackMarketSupplier", &TradeManualRolls::blackMarketSupplier},
}};

constexpr std::array<std::string_view, 10> kKeys = [] {
    std::array<std::string_view, 10> keys{};
    for (std::size_t i = 0; i < kFields.size(); ++i)
        keys[i] = kFields[i].key;
    return keys;
}();

}  // namespace

TradeManualRolls readTradeManualRolls(const JsonValue& json) {
    const RecordMembers members(json, "manual rolls", kKeys);
    TradeManualRolls rolls;
    for (std::size_t i = 0; i < kFields.size(); ++i)
        rolls.*kFields[i].field = members.optionalInt(i);
    return rolls;
}

void writeJson(JsonWriter& w, const TradeManualRolls& rolls) {
    // Sorting changes only the visiting order, not the indexes: a key-sorted writer gets index 9,
    // blackMarketSupplier, first.
    static constexpr RecordKeys<10> kRecordKeys(kKeys);
    writeRecord(w, kRecordKeys, [&](std::size_t i, std::string_view key) {
        if (const auto& value = rolls.*kFields[i].field)
            w.field(key, *value);
    });
}

}  // namespace orv

std::size_t std::hash<orv::TradeManualRolls>::operator()(const orv::TradeManualRolls& rolls) const noexcept {
    std::size_t seed = 0;
    for (const auto& f : orv::kFields) {
        const auto& value = rolls.*f.field;
        // The flag keeps a 7 in one field distinct from a 7 in the next.
        orv::hashField(seed, value.has_value());
        if (value)
            orv::hashField(seed, *value);
    }
    return seed;
}
