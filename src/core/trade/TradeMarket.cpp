#include "core/trade/TradeMarket.h"

#include "core/model/HashRange.h"
#include "core/trade/TradeJson.h"
#include "core/util/JsonWriter.h"

namespace orv {

TradeMarket readTradeMarket(const JsonValue& json) {
    enum {
        kBlackMarket,
        kBlackMarketAttempts,
        kBlackMarketAttemptsMonth,
        kCargoOffers,
        kChecks,
        kCoordinates,
        kFreightLots,
        kGeneratedOn,
        kId,
        kInputs,
        kMailContainers,
        kPassengerOffers,
        kSupplierAttempts,
        kSupplierAttemptsMonth,
    };
    static constexpr std::array<std::string_view, 14> kKeys = {
        "blackMarket", "blackMarketAttempts", "blackMarketAttemptsMonth", "cargoOffers",     "checks",
        "coordinates", "freightLots",         "generatedOn",              "id",              "inputs",
        "mailContainers", "passengerOffers",  "supplierAttempts",         "supplierAttemptsMonth"};
    const RecordMembers members(json, "trade market", kKeys);
    TradeMarket market;
    market.coordinates = members.required(kCoordinates, &readGalacticCoordinates);
    market.generatedOn = members.required(kGeneratedOn, &readUniverseDate);
    if (auto id = members.optionalUuid(kId))
        market.id = *id;
    else
        market.id = Uuid::random();  // a new one on every read, until the universe is saved
    market.inputs = members.optional(kInputs, &readTradeInputs).value_or(TradeInputs{});
    market.blackMarket = members.boolOr(kBlackMarket, false);
    market.supplierAttempts = members.intOr(kSupplierAttempts, 0);
    market.supplierAttemptsMonth = members.intOr(kSupplierAttemptsMonth, 0);
    market.blackMarketAttempts = members.intOr(kBlackMarketAttempts, 0);
    market.blackMarketAttemptsMonth = members.intOr(kBlackMarketAttemptsMonth, 0);
    market.passengerOffers = members.listOr(kPassengerOffers, &readPassengerOffer);
    market.freightLots = members.listOr(kFreightLots, &readFreightLot);
    market.mailContainers = members.intOr(kMailContainers, 0);
    market.cargoOffers = members.listOr(kCargoOffers, &readCargoOffer);
    market.checks = members.listOr(kChecks, &readTradeCheck);
    return market;
}

namespace {

template <class T>
void writeList(JsonWriter& w, std::string_view key, const std::vector<T>& list) {
    w.key(key);
    w.beginArray();
    for (const T& element : list)
        writeJson(w, element);
    w.endArray();
}

}  // namespace

void writeJson(JsonWriter& w, const TradeMarket& market) {
    w.beginObject();
    w.field("id", market.id);
    w.key("coordinates");
    writeJson(w, market.coordinates);
    w.key("generatedOn");
    writeJson(w, market.generatedOn);
    w.key("inputs");
    writeJson(w, market.inputs);
    w.field("blackMarket", market.blackMarket);
    w.field("supplierAttempts", market.supplierAttempts);
    w.field("supplierAttemptsMonth", market.supplierAttemptsMonth);
    w.field("blackMarketAttempts", market.blackMarketAttempts);
    w.field("blackMarketAttemptsMonth", market.blackMarketAttemptsMonth);
    writeList(w, "passengerOffers", market.passengerOffers);
    writeList(w, "freightLots", market.freightLots);
    w.field("mailContainers", market.mailContainers);
    writeList(w, "cargoOffers", market.cargoOffers);
    writeList(w, "checks", market.checks);
    w.endObject();
}

}  // namespace orv

std::size_t std::hash<orv::TradeMarket>::operator()(const orv::TradeMarket& market) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, market.id);
    orv::hashField(seed, market.coordinates);
    orv::hashField(seed, market.generatedOn);
    orv::hashField(seed, market.inputs);
    orv::hashField(seed, market.blackMarket);
    orv::hashField(seed, market.supplierAttempts);
    orv::hashField(seed, market.supplierAttemptsMonth);
    orv::hashField(seed, market.blackMarketAttempts);
    orv::hashField(seed, market.blackMarketAttemptsMonth);
    orv::hashRange(seed, market.passengerOffers);
    orv::hashRange(seed, market.freightLots);
    orv::hashField(seed, market.mailContainers);
    orv::hashRange(seed, market.cargoOffers);
    orv::hashRange(seed, market.checks);
    return seed;
}
