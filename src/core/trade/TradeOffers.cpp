/*
 * Turns the three kinds of market offer into JSON records and back, and hashes them. Each reader
 * wraps the object in RecordMembers and picks its fields by position in a key table, while each
 * writer hands writeRecord a key list and a callback that writes the value for one position. The
 * two tables of a type list the same keys in different orders, so their positions are not
 * interchangeable. Enumerations travel as text in both directions.
 */
#include "core/trade/TradeOffers.h"

#include "core/trade/TradeGood.h"
#include "core/trade/TradeJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// Indexed by the enumerator's number, so the order must follow the declaration of Size: minor is 1
// and gives "minor". Parsing searches the same table, so a changed name alters both what is
// written and what is accepted.
constexpr std::array<std::string_view, FreightLot::kSizeCount> kSizeNames = {"major", "minor", "incidental"};

}  // namespace

const std::array<FreightLot::Size, FreightLot::kSizeCount>& allFreightLotSizes() {
    return allEnumValues<FreightLot::Size, FreightLot::kSizeCount>();
}

std::string_view toString(FreightLot::Size size) {
    return kSizeNames[static_cast<std::size_t>(size)];
}

std::optional<FreightLot::Size> parseFreightLotSize(std::string_view text) {
    return enumFromTable<FreightLot::Size>(kSizeNames, text);
}

// The offer stores only the number, so the row is looked up anew on each call.
const TradeGood* CargoOffer::tradeGood() const {
    return findTradeGood(goodD66);
}

PassengerOffer readPassengerOffer(const JsonValue& json) {
    // The enumerators are positions in kKeys and must be kept in step with it: kDestination is 2,
    // and kKeys[2] is "destination". Both are alphabetical, unlike the writer's list.
    enum { kCount, kCreditsEach, kDestination, kId, kPassageClass };
    static constexpr std::array<std::string_view, 5> kKeys = {"count", "creditsEach", "destination", "id",
                                                              "passageClass"};
    const RecordMembers members(json, "passenger offer", kKeys);
    PassengerOffer offer;
    offer.id = members.requiredUuid(kId);
    offer.destination = members.required(kDestination, &readGalacticCoordinates);
    // Parses the text that TradeTables::toString supplies when the offer is written.
    offer.passageClass =
        members.requiredEnum(kPassageClass, &TradeTables::parsePassageClass, "passage class");
    offer.count = members.requiredInt(kCount);
    offer.creditsEach = members.requiredInt(kCreditsEach);
    return offer;
}

FreightLot readFreightLot(const JsonValue& json) {
    // Positions in the table below, alphabetical again: kSize is 3, and kKeys[3] is "size". A new
    // key shifts those after it in both lists.
    enum { kCreditsPerTon, kDestination, kId, kSize, kTons };
    static constexpr std::array<std::string_view, 5> kKeys = {"creditsPerTon", "destination", "id", "size",
                                                              "tons"};
    const RecordMembers members(json, "freight lot", kKeys);
    FreightLot lot;
    lot.id = members.requiredUuid(kId);
    lot.destination = members.required(kDestination, &readGalacticCoordinates);
    // Accepts the names in kSizeNames, through the parser above.
    lot.size = members.requiredEnum(kSize, &parseFreightLotSize, "freight lot size");
    lot.tons = members.requiredInt(kTons);
    lot.creditsPerTon = members.requiredInt(kCreditsPerTon);
    return lot;
}

CargoOffer readCargoOffer(const JsonValue& json) {
    // Here kGoodD66 is 0 and kId is 1, while the writer has "id" at 0 and "goodD66" at 1.
    enum { kGoodD66, kId, kIllegal, kPurchasePricePerTon, kTons };
    static constexpr std::array<std::string_view, 5> kKeys = {"goodD66", "id", "illegal",
                                                              "purchasePricePerTon", "tons"};
    const RecordMembers members(json, "cargo offer", kKeys);
    CargoOffer offer;
    offer.id = members.requiredUuid(kId);
    offer.goodD66 = members.requiredInt(kGoodD66);
    offer.tons = members.requiredInt(kTons);
    offer.purchasePricePerTon = members.requiredInt(kPurchasePricePerTon);
    offer.illegal = members.requiredBool(kIllegal);
    return offer;
}

void writeJson(JsonWriter& w, const PassengerOffer& offer) {
    static constexpr RecordKeys<5> kKeys({"id", "destination", "passageClass", "count", "creditsEach"});
    // The callback gets a key's position in kKeys as listed here, so the cases must follow that
    // list: position 2 is "passageClass". Reordering the keys without the cases would store values
    // under the wrong names.
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) {
        switch (i) {
            case 0:
                return w.field(key, offer.id);
            case 1:
                // The destination has its own writer, which knows nothing of this key, so the key
                // goes out first and the value after it.
                w.key(key);
                return writeJson(w, offer.destination);
            case 2:
                return w.field(key, TradeTables::toString(offer.passageClass));
            case 3:
                return w.field(key, offer.count);
            // Stands for position 4, the last key. A sixth key would land here too unless it got a
            // case of its own.
            default:
                return w.field(key, offer.creditsEach);
        }
    });
}

void writeJson(JsonWriter& w, const FreightLot& lot) {
    static constexpr RecordKeys<5> kKeys({"id", "destination", "size", "tons", "creditsPerTon"});
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) {
        switch (i) {
            case 0:
                return w.field(key, lot.id);
            case 1:
                w.key(key);
                return writeJson(w, lot.destination);
            case 2:
                // Stored by name, so a saved lot does not depend on the enumerators' numbers.
                return w.field(key, toString(lot.size));
            case 3:
                return w.field(key, lot.tons);
            default:
                return w.field(key, lot.creditsPerTon);
        }
    });
}

void writeJson(JsonWriter& w, const CargoOffer& offer) {
    static constexpr RecordKeys<5> kKeys({"id", "goodD66", "tons", "purchasePricePerTon", "illegal"});
    // Positions 0 to 3 have their own cases, and "illegal", at 4, takes the default.
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) {
        switch (i) {
            case 0:
                return w.field(key, offer.id);
            case 1:
                return w.field(key, offer.goodD66);
            case 2:
                return w.field(key, offer.tons);
            case 3:
                return w.field(key, offer.purchasePricePerTon);
            default:
                return w.field(key, offer.illegal);
        }
    });
}

}  // namespace orv

// Mixes in each field that equality compares, so equal offers hash alike. The passage class enters
// as its text, which leaves the hash independent of its enumerator's number.
std::size_t std::hash<orv::PassengerOffer>::operator()(const orv::PassengerOffer& offer) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, offer.id);
    orv::hashField(seed, offer.destination);
    orv::hashField(seed, orv::TradeTables::toString(offer.passageClass));
    orv::hashField(seed, offer.count);
    orv::hashField(seed, offer.creditsEach);
    return seed;
}

// The size enters by name, like the passage class above; a field added to the lot belongs here as
// well as in the reader and writer.
std::size_t std::hash<orv::FreightLot>::operator()(const orv::FreightLot& lot) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, lot.id);
    orv::hashField(seed, lot.destination);
    orv::hashField(seed, orv::toString(lot.size));
    orv::hashField(seed, lot.tons);
    orv::hashField(seed, lot.creditsPerTon);
    return seed;
}

// The good enters by its number alone; the table row it refers to has no part in an offer's
// identity.
std::size_t std::hash<orv::CargoOffer>::operator()(const orv::CargoOffer& offer) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, offer.id);
    orv::hashField(seed, offer.goodD66);
    orv::hashField(seed, offer.tons);
    orv::hashField(seed, offer.purchasePricePerTon);
    orv::hashField(seed, offer.illegal);
    return seed;
}
