/*
 * Gives manifest entries their display text, their JSON form and their hash. The kind selects the
 * wording in summary, but reading, writing and hashing treat the fields alike whatever the kind
 * is. The stored kind text comes from one table, used by toString for writing and hashing and by
 * parseManifestEntryKind for reading. A field added to the struct has to be added to
 * readManifestEntry, writeJson and the hash as well, since each lists the fields by hand.
 */
#include "core/ships/ManifestEntry.h"

#include "core/trade/TradeGood.h"
#include "core/trade/TradeJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonWriter.h"

namespace orv {

namespace {

// Indexed by the value of Kind, so the order must match the enum: passengers is 0 and cargo is 3.
// These texts are also what is stored, so changing one makes entries saved with the old text
// unreadable.
constexpr std::array<std::string_view, ManifestEntry::kKindCount> kKindNames = {"passengers", "freight",
                                                                                "mail", "cargo"};

// The plain "Passage" covers both an entry without a class and a value outside the four cases, so
// the summary has a noun either way.
std::string_view passageText(const std::optional<TradeTables::PassageClass>& passageClass) {
    if (!passageClass)
        return "Passage";
    switch (*passageClass) {
        case TradeTables::PassageClass::high:
            return "High Passage";
        case TradeTables::PassageClass::middle:
            return "Middle Passage";
        case TradeTables::PassageClass::basic:
            return "Basic Passage";
        case TradeTables::PassageClass::low:
            return "Low Passage";
    }
    return "Passage";
}

}  // namespace

const std::array<ManifestEntry::Kind, ManifestEntry::kKindCount>& allManifestEntryKinds() {
    return allEnumValues<ManifestEntry::Kind, ManifestEntry::kKindCount>();
}

// The kind is used as an index without a range check, so it must be one of the four enumerators.
std::string_view toString(ManifestEntry::Kind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::optional<ManifestEntry::Kind> parseManifestEntryKind(std::string_view text) {
    return enumFromTable<ManifestEntry::Kind>(kKindNames, text);
}

// Looks the good up afresh on each call, because the entry stores just the number. Callers must
// handle null, as summary does.
const TradeGood* ManifestEntry::tradeGood() const {
    return goodD66 ? findTradeGood(*goodD66) : nullptr;
}

std::string ManifestEntry::summary() const {
    switch (kind) {
        case Kind::passengers:
            return std::to_string(count) + " \u00d7 " + std::string(passageText(passageClass));
        case Kind::mail:
            // Only a count of exactly 1 drops the "s": 1 gives "1 mail container", while 0 gives
            // "0 mail containers".
            return std::to_string(containers) + " mail container" + (containers == 1 ? "" : "s");
        case Kind::freight:
            return std::to_string(tons) + " tons freight";
        case Kind::cargo: {
            // A missing or unlisted goodD66 still yields a readable line, such as "20 tons Unknown
            // Good".
            const TradeGood* good = tradeGood();
            return std::to_string(tons) + " tons " + (good ? good->name : std::string("Unknown Good"));
        }
    }
    return {};
}

ManifestEntry readManifestEntry(const JsonValue& json) {
    // Each enumerator is the index of its key in kKeys below, and both lists are alphabetical.
    // Adding a key means inserting it at the same place in both and raising the array size;
    // otherwise the fields after it are read from the wrong members.
    enum {
        kAcceptedOn,
        kBuyerAttempts,
        kBuyerAttemptsMonth,
        kContainers,
        kCount,
        kCreditsPerUnit,
        kDestination,
        kDestinationName,
        kGoodD66,
        kId,
        kIllegal,
        kKind,
        kOrigin,
        kOriginName,
        kPassageClass,
        kRevenueCollected,
        kTons,
    };
    static constexpr std::array<std::string_view, 17> kKeys = {"acceptedOn",
                                                               "buyerAttempts",
                                                               "buyerAttemptsMonth",
                                                               "containers",
                                                               "count",
                                                               "creditsPerUnit",
                                                               "destination",
                                                               "destinationName",
                                                               "goodD66",
                                                               "id",
                                                               "illegal",
                                                               "kind",
                                                               "origin",
                                                               "originName",
                                                               "passageClass",
                                                               "revenueCollected",
                                                               "tons"};
    const RecordMembers members(json, "manifest entry", kKeys);
    ManifestEntry entry;
    // The four required members come first; the others fall back to an empty text, none, 0 or
    // false when absent. The kind does not restrict what is read, so a freight entry that carries
    // a passage class keeps it.
    entry.id = members.requiredUuid(kId);
    entry.kind = members.requiredEnum(kKind, &parseManifestEntryKind, "manifest entry kind");
    entry.origin = members.required(kOrigin, &readGalacticCoordinates);
    entry.acceptedOn = members.required(kAcceptedOn, &readUniverseDate);
    entry.originName = members.stringOr(kOriginName, "");
    entry.destination = members.optional(kDestination, &readGalacticCoordinates);
    entry.destinationName = members.stringOr(kDestinationName, "");
    entry.passageClass =
        members.optionalEnum(kPassageClass, &TradeTables::parsePassageClass, "passage class");
    entry.count = members.intOr(kCount, 0);
    entry.containers = members.intOr(kContainers, 0);
    entry.tons = members.intOr(kTons, 0);
    entry.creditsPerUnit = members.intOr(kCreditsPerUnit, 0);
    entry.goodD66 = members.optionalInt(kGoodD66);
    entry.illegal = members.boolOr(kIllegal, false);
    entry.revenueCollected = members.boolOr(kRevenueCollected, false);
    entry.buyerAttempts = members.intOr(kBuyerAttempts, 0);
    entry.buyerAttemptsMonth = members.intOr(kBuyerAttemptsMonth, 0);
    return entry;
}

void writeJson(JsonWriter& w, const ManifestEntry& entry) {
    // These indexes follow the order of the keys below, which differs from the order in
    // readManifestEntry: kId is 0 here and 9 there. The two enums are local to their functions and
    // must not be shared.
    enum {
        kId,
        kKind,
        kOrigin,
        kOriginName,
        kDestination,
        kDestinationName,
        kAcceptedOn,
        kPassageClass,
        kCount,
        kContainers,
        kTons,
        kCreditsPerUnit,
        kGoodD66,
        kIllegal,
        kRevenueCollected,
        kBuyerAttempts,
    };
    static constexpr RecordKeys<17> kKeys({"id", "kind", "origin", "originName", "destination",
                                           "destinationName", "acceptedOn", "passageClass", "count",
                                           "containers", "tons", "creditsPerUnit", "goodD66", "illegal",
                                           "revenueCollected", "buyerAttempts", "buyerAttemptsMonth"});
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) {
        switch (i) {
            case kId:
                return w.field(key, entry.id);
            case kKind:
                return w.field(key, toString(entry.kind));
            case kOrigin:
                w.key(key);
                return writeJson(w, entry.origin);
            case kOriginName:
                return w.field(key, entry.originName);
            case kDestination:
                // The key is written inside the test, since a key without a value would leave the
                // JSON malformed. The reader turns the absent member back into none.
                if (entry.destination) {
                    w.key(key);
                    writeJson(w, *entry.destination);
                }
                return;
            case kDestinationName:
                return w.field(key, entry.destinationName);
            case kAcceptedOn:
                w.key(key);
                return writeJson(w, entry.acceptedOn);
            case kPassageClass:
                if (entry.passageClass)
                    w.field(key, TradeTables::toString(*entry.passageClass));
                return;
            case kCount:
                return w.field(key, entry.count);
            case kContainers:
                return w.field(key, entry.containers);
            case kTons:
                return w.field(key, entry.tons);
            case kCreditsPerUnit:
                return w.field(key, entry.creditsPerUnit);
            case kGoodD66:
                if (entry.goodD66)
                    w.field(key, *entry.goodD66);
                return;
            case kIllegal:
                return w.field(key, entry.illegal);
            case kRevenueCollected:
                return w.field(key, entry.revenueCollected);
            case kBuyerAttempts:
                return w.field(key, entry.buyerAttempts);
            // Index 16, "buyerAttemptsMonth", has no enumerator and lands here. A new key
            // therefore needs its own case, or it would be written with this field's value.
            default:
                return w.field(key, entry.buyerAttemptsMonth);
        }
    });
}

}  // namespace orv

// Covers the same 17 fields that the defaulted equality compares, so equal entries get equal
// hashes provided the field hashes agree with their own equality.
std::size_t std::hash<orv::ManifestEntry>::operator()(const orv::ManifestEntry& entry) const noexcept {
    std::size_t seed = 0;
    // Hashes whether a value is present before the value itself, so that an absent number and a
    // stored 0 feed different input into the seed.
    const auto optional = [&seed](const auto& value) {
        orv::hashField(seed, value.has_value());
        if (value)
            orv::hashField(seed, *value);
    };
    orv::hashField(seed, entry.id);
    orv::hashField(seed, orv::toString(entry.kind));
    orv::hashField(seed, entry.origin);
    orv::hashField(seed, entry.originName);
    optional(entry.destination);
    orv::hashField(seed, entry.destinationName);
    orv::hashField(seed, entry.acceptedOn);
    // Same scheme as the lambda above, written out because the class is hashed by its text and not
    // as an enum value.
    orv::hashField(seed, entry.passageClass.has_value());
    if (entry.passageClass)
        orv::hashField(seed, orv::TradeTables::toString(*entry.passageClass));
    orv::hashField(seed, entry.count);
    orv::hashField(seed, entry.containers);
    orv::hashField(seed, entry.tons);
    orv::hashField(seed, entry.creditsPerUnit);
    optional(entry.goodD66);
    orv::hashField(seed, entry.illegal);
    orv::hashField(seed, entry.revenueCollected);
    orv::hashField(seed, entry.buyerAttempts);
    orv::hashField(seed, entry.buyerAttemptsMonth);
    return seed;
}
