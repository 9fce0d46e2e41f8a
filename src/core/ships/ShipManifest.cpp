/*
 * Totals, reads, writes and hashes a ship's manifest. The two money totals share checkedTotal,
 * which is told which entries count and which amount to multiply by the unit price. Reading and
 * writing each have their own list of eleven keys with indices into it, in different orders, so a
 * new member has to be added to both as well as to the hash. The hash follows the defaulted
 * equality: manifests that compare equal must hash alike.
 */
#include "core/ships/ShipManifest.h"

#include "core/model/HashRange.h"
#include "core/trade/TradeJson.h"
#include "core/util/CheckedMath.h"
#include "core/util/EnumText.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// Sum of `amount` × `unit` over the entries `counts` picks; none on an overflow anywhere.
template <class Counts, class Amount>
std::optional<std::int64_t> checkedTotal(const std::vector<ManifestEntry>& entries, Counts counts,
                                         Amount amount) {
    std::int64_t total = 0;
    for (const ManifestEntry& entry : entries) {
        // An entry passed over here is never multiplied, so an overflowing price on it cannot
        // spoil the total.
        if (!counts(entry))
            continue;
        const auto product = checkedMul(amount(entry), entry.creditsPerUnit);
        if (!product)
            return std::nullopt;
        // The sum needs a check of its own: two products of 5,000,000,000,000,000,000 each fit 64
        // bits, but together they do not.
        const auto sum = checkedAdd(total, *product);
        if (!sum)
            return std::nullopt;
        total = *sum;
    }
    return total;
}

// A passenger without a class matches no group, and neither does a group number outside 0 to 2, so
// passengerEntries gives 0 for such a number.
bool inBerthGroup(const std::optional<TradeTables::PassageClass>& passageClass, int group) {
    if (!passageClass)
        return false;
    switch (*passageClass) {
        case TradeTables::PassageClass::high:
            return group == ShipManifest::kHighBerths;
        case TradeTables::PassageClass::middle:
        case TradeTables::PassageClass::basic:
            return group == ShipManifest::kMiddleAndBasicBerths;
        case TradeTables::PassageClass::low:
            return group == ShipManifest::kLowBerths;
    }
    return false;
}

// Hashes 0 and −0 alike, as they compare equal.
std::size_t fuelHash(double tons) {
    return std::hash<double>{}(tons == 0 ? 0.0 : tons);
}

}  // namespace

// Adds the passengers counted in the entries, not the entries: a middle entry of 3 and a basic one
// of 2 give 5 for group 1.
std::int64_t ShipManifest::passengerEntries(int berthGroup) const {
    std::int64_t passengers = 0;
    for (const ManifestEntry& entry : entries)
        if (entry.kind == ManifestEntry::Kind::passengers && inBerthGroup(entry.passageClass, berthGroup))
            passengers = saturatingAdd(passengers, entry.count);
    return passengers;
}

// Multiplies freight by its tons and mail by its containers: 20 tons at 1,000 and 5 containers at
// 25,000 give 145,000. Entries already collected drop out before the sum. An empty manifest gives
// 0, which is not the same as none.
std::optional<std::int64_t> ShipManifest::revenueDue() const {
    return checkedTotal(
        entries,
        [](const ManifestEntry& e) {
            return !e.revenueCollected &&
                   (e.kind == ManifestEntry::Kind::freight || e.kind == ManifestEntry::Kind::mail);
        },
        [](const ManifestEntry& e) { return e.kind == ManifestEntry::Kind::mail ? e.containers : e.tons; });
}

// Takes cargo entries whatever their revenueCollected says: 10 tons at 3,000 give 30,000.
std::optional<std::int64_t> ShipManifest::cargoValue() const {
    return checkedTotal(
        entries, [](const ManifestEntry& e) { return e.kind == ManifestEntry::Kind::cargo; },
        [](const ManifestEntry& e) { return e.tons; });
}

// The count is a template argument, so kAuxiliaryTankCount has to change with the enumerators of
// AuxiliaryTank.
const std::array<ShipManifest::AuxiliaryTank, ShipManifest::kAuxiliaryTankCount>& allAuxiliaryTanks() {
    return allEnumValues<ShipManifest::AuxiliaryTank, ShipManifest::kAuxiliaryTankCount>();
}

ShipManifest readShipManifest(const JsonValue& json) {
    // The enumerators are positions in kKeys, so both lists must keep the same order: kEntries is
    // 7 and kKeys[7] is "entries". A name inserted in one list alone would make later members read
    // a neighbour's value.
    enum {
        kCollapsibleTankRefinedFuelTons,
        kCollapsibleTankUnrefinedFuelTons,
        kContainerRefinedFuelTons,
        kContainerUnrefinedFuelTons,
        kDropTankJettisoned,
        kDropTankRefinedFuelTons,
        kDropTankUnrefinedFuelTons,
        kEntries,
        kRefinedFuelTons,
        kShipDesignID,
        kUnrefinedFuelTons,
    };
    static constexpr std::array<std::string_view, 11> kKeys = {"collapsibleTankRefinedFuelTons",
                                                               "collapsibleTankUnrefinedFuelTons",
                                                               "containerRefinedFuelTons",
                                                               "containerUnrefinedFuelTons",
                                                               "dropTankJettisoned",
                                                               "dropTankRefinedFuelTons",
                                                               "dropTankUnrefinedFuelTons",
                                                               "entries",
                                                               "refinedFuelTons",
                                                               "shipDesignID",
                                                               "unrefinedFuelTons"};
    const RecordMembers members(json, "manifest", kKeys);
    ShipManifest manifest;
    manifest.shipDesignID = members.optionalUuid(kShipDesignID);
    manifest.entries = members.listOr(kEntries, &readManifestEntry);
    manifest.refinedFuelTons = members.doubleOr(kRefinedFuelTons, 0);
    manifest.unrefinedFuelTons = members.doubleOr(kUnrefinedFuelTons, 0);
    manifest.dropTankRefinedFuelTons = members.doubleOr(kDropTankRefinedFuelTons, 0);
    manifest.dropTankUnrefinedFuelTons = members.doubleOr(kDropTankUnrefinedFuelTons, 0);
    manifest.dropTankJettisoned = members.boolOr(kDropTankJettisoned, false);
    manifest.collapsibleTankRefinedFuelTons = members.doubleOr(kCollapsibleTankRefinedFuelTons, 0);
    manifest.collapsibleTankUnrefinedFuelTons = members.doubleOr(kCollapsibleTankUnrefinedFuelTons, 0);
    manifest.containerRefinedFuelTons = members.doubleOr(kContainerRefinedFuelTons, 0);
    manifest.containerUnrefinedFuelTons = members.doubleOr(kContainerUnrefinedFuelTons, 0);
    return manifest;
}

void writeJson(JsonWriter& w, const ShipManifest& manifest) {
    // Positions in this function's own key list, which is in declaration order and not in the
    // order used for reading: kEntries is 1 here. The fuel keys need no enumerators, as they are
    // served by position from `fuel`.
    enum { kShipDesignID, kEntries, kDropTankJettisoned = 6 };
    static constexpr RecordKeys<11> kKeys(
        {"shipDesignID", "entries", "refinedFuelTons", "unrefinedFuelTons", "dropTankRefinedFuelTons",
         "dropTankUnrefinedFuelTons", "dropTankJettisoned", "collapsibleTankRefinedFuelTons",
         "collapsibleTankUnrefinedFuelTons", "containerRefinedFuelTons", "containerUnrefinedFuelTons"});
    // By declaration index; the flag and the list sit among them.
    const double fuel[] = {0,
                           0,
                           manifest.refinedFuelTons,
                           manifest.unrefinedFuelTons,
                           manifest.dropTankRefinedFuelTons,
                           manifest.dropTankUnrefinedFuelTons,
                           0,
                           manifest.collapsibleTankRefinedFuelTons,
                           manifest.collapsibleTankUnrefinedFuelTons,
                           manifest.containerRefinedFuelTons,
                           manifest.containerUnrefinedFuelTons};
    // The callback gets a key and its position. Fuel falls to the default case: i = 4 writes
    // "dropTankRefinedFuelTons" from fuel[4]. The zeros at 0, 1 and 6 of that table are fillers
    // that are never written, as those positions have cases of their own.
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) {
        switch (i) {
            case kShipDesignID:
                if (manifest.shipDesignID)
                    w.field(key, *manifest.shipDesignID);
                return;
            case kEntries:
                w.key(key);
                w.beginArray();
                for (const ManifestEntry& entry : manifest.entries)
                    writeJson(w, entry);
                return w.endArray();
            case kDropTankJettisoned:
                return w.field(key, manifest.dropTankJettisoned);
            default:
                return w.field(key, fuel[i]);
        }
    });
}

}  // namespace orv

std::size_t std::hash<orv::ShipManifest>::operator()(const orv::ShipManifest& manifest) const noexcept {
    std::size_t seed = 0;
    // Mixed in before the ID, so that having no design is itself part of what is hashed.
    orv::hashField(seed, manifest.shipDesignID.has_value());
    if (manifest.shipDesignID)
        orv::hashField(seed, *manifest.shipDesignID);
    orv::hashRange(seed, manifest.entries);
    // Goes through fuelHash and not hashField, because 0 and −0 tons compare equal and so must
    // leave the same seed.
    for (const double tons : {manifest.refinedFuelTons, manifest.unrefinedFuelTons,
                              manifest.dropTankRefinedFuelTons, manifest.dropTankUnrefinedFuelTons})
        orv::hashCombine(seed, orv::fuelHash(tons));
    orv::hashField(seed, manifest.dropTankJettisoned);
    for (const double tons :
         {manifest.collapsibleTankRefinedFuelTons, manifest.collapsibleTankUnrefinedFuelTons,
          manifest.containerRefinedFuelTons, manifest.containerUnrefinedFuelTons})
        orv::hashCombine(seed, orv::fuelHash(tons));
    return seed;
}
