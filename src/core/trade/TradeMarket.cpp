/*
 * Turns a generated market into JSON and back, and hashes it. The reader looks members up by index
 * in a byte-ordered key table and hands nested records to their own readers; the writer goes
 * through writeRecord with a second table in declaration order. A new member needs an entry in
 * both tables and both enums, a line in the reader and a case in the writer.
 */
#include "core/trade/TradeMarket.h"

#include "core/model/HashRange.h"
#include "core/trade/TradeJson.h"
#include "core/util/JsonWriter.h"

namespace orv {

TradeMarket readTradeMarket(const JsonValue& json) {
    // Each enumerator is the position of its key in kKeys below, so both must be kept in the same
    // byte order. An entry inserted in only one of them would make every later member read its
    // neighbour's value.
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
    static constexpr std::array<std::string_view, 14> kKeys = {"blackMarket",
                                                               "blackMarketAttempts",
                                                               "blackMarketAttemptsMonth",
                                                               "cargoOffers",
                                                               "checks",
                                                               "coordinates",
                                                               "freightLots",
                                                               "generatedOn",
                                                               "id",
                                                               "inputs",
                                                               "mailContainers",
                                                               "passengerOffers",
                                                               "supplierAttempts",
                                                               "supplierAttemptsMonth"};
    const RecordMembers members(json, "trade market", kKeys);
    TradeMarket market;
    // Coordinates and date are the two members without a default: absent or null, either one fails
    // the whole market.
    market.coordinates = members.required(kCoordinates, &readGalacticCoordinates);
    market.generatedOn = members.required(kGeneratedOn, &readUniverseDate);
    // The id is part of the hash, so reading the same text without an id twice gives two markets
    // that are told apart.
    if (auto id = members.optionalUuid(kId))
        market.id = *id;
    else
        market.id = Uuid::random();  // a new one on every read, until the universe is saved
    // An absent member and an empty object come out alike, because readTradeInputs fills in the
    // same defaults, such as 2 for the supplier's Broker skill.
    market.inputs = members.optional(kInputs, &readTradeInputs).value_or(TradeInputs{});
    market.blackMarket = members.boolOr(kBlackMarket, false);
    market.supplierAttempts = members.intOr(kSupplierAttempts, 0);
    market.supplierAttemptsMonth = members.intOr(kSupplierAttemptsMonth, 0);
    market.blackMarketAttempts = members.intOr(kBlackMarketAttempts, 0);
    market.blackMarketAttemptsMonth = members.intOr(kBlackMarketAttemptsMonth, 0);
    // An absent list reads as empty, but one element that cannot be read fails the market instead
    // of being skipped.
    market.passengerOffers = members.listOr(kPassengerOffers, &readPassengerOffer);
    market.freightLots = members.listOr(kFreightLots, &readFreightLot);
    market.mailContainers = members.intOr(kMailContainers, 0);
    market.cargoOffers = members.listOr(kCargoOffers, &readCargoOffer);
    market.checks = members.listOr(kChecks, &readTradeCheck);
    return market;
}

namespace {

// Writes the key and then the array, with the writeJson overload chosen by the element type. An
// empty list is still written, as an empty array.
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
    // Positions in the writer's key table, in declaration order. These values differ from the
    // reader's enumerators of the same names, so the two enums cannot be shared. Index 13,
    // "checks", has no enumerator and is handled by the default case.
    enum {
        kId,
        kCoordinates,
        kGeneratedOn,
        kInputs,
        kBlackMarket,
        kSupplierAttempts,
        kSupplierAttemptsMonth,
        kBlackMarketAttempts,
        kBlackMarketAttemptsMonth,
        kPassengerOffers,
        kFreightLots,
        kMailContainers,
        kCargoOffers,
    };
    static constexpr RecordKeys<14> kKeys({"id", "coordinates", "generatedOn", "inputs", "blackMarket",
                                           "supplierAttempts", "supplierAttemptsMonth", "blackMarketAttempts",
                                           "blackMarketAttemptsMonth", "passengerOffers", "freightLots",
                                           "mailContainers", "cargoOffers", "checks"});
    // Every index writes its key and one value, so nothing is left out even when it is zero or
    // empty. The id is thus in every written market, and reading it back keeps it.
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) {
        switch (i) {
            case kId:
                return w.field(key, market.id);
            case kCoordinates:
                w.key(key);
                return writeJson(w, market.coordinates);
            case kGeneratedOn:
                w.key(key);
                return writeJson(w, market.generatedOn);
            case kInputs:
                w.key(key);
                return writeJson(w, market.inputs);
            case kBlackMarket:
                return w.field(key, market.blackMarket);
            case kSupplierAttempts:
                return w.field(key, market.supplierAttempts);
            case kSupplierAttemptsMonth:
                return w.field(key, market.supplierAttemptsMonth);
            case kBlackMarketAttempts:
                return w.field(key, market.blackMarketAttempts);
            case kBlackMarketAttemptsMonth:
                return w.field(key, market.blackMarketAttemptsMonth);
            case kPassengerOffers:
                return writeList(w, key, market.passengerOffers);
            case kFreightLots:
                return writeList(w, key, market.freightLots);
            case kMailContainers:
                return w.field(key, market.mailContainers);
            case kCargoOffers:
                return writeList(w, key, market.cargoOffers);
            // A key added to the table without a case of its own would also end up here and carry
            // the checks under its name.
            default:
                return writeList(w, key, market.checks);
        }
    });
}

}  // namespace orv

// Feeds each stored part into one seed in turn. Markets that compare equal must hash equal, so a
// member that the comparison ignores must not be added here.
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
