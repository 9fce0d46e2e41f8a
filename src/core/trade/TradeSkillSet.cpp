/*
 * Converts a person's trade levels to and from JSON, hashes them, and derives the social standing
 * modifier. The stored value is the raw characteristic; the modifier is worked out on each call
 * and is never written.
 */
#include "core/trade/TradeSkillSet.h"

#include "core/trade/TradeJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonWriter.h"

namespace orv {

// Each test is an upper bound that relies on the lower ones having failed, so their order matters.
// A standing of 7 gives 0, 12 gives +2, and 15 or more gives +3; negative values share the -3 of
// zero.
std::int64_t TradeSkillSet::socialStandingDM() const {
    if (socialStanding <= 0)
        return -3;
    if (socialStanding <= 2)
        return -2;
    if (socialStanding <= 5)
        return -1;
    if (socialStanding <= 8)
        return 0;
    if (socialStanding <= 11)
        return 1;
    if (socialStanding <= 14)
        return 2;
    return 3;
}

TradeSkillSet readTradeSkillSet(const JsonValue& json) {
    // Alphabetical positions in kKeys, not the field order: kNavalRank is 3 here, while the writer
    // has that key at 6.
    enum { kAdmin, kBroker, kCarouse, kNavalRank, kScoutRank, kSocialStanding, kSteward, kStreetwise };
    static constexpr std::array<std::string_view, 8> kKeys = {
        "admin", "broker", "carouse", "navalRank", "scoutRank", "socialStanding", "steward", "streetwise"};
    const RecordMembers members(json, "trade skill set", kKeys);
    TradeSkillSet set;
    set.broker = members.requiredInt(kBroker);
    set.streetwise = members.requiredInt(kStreetwise);
    set.carouse = members.requiredInt(kCarouse);
    set.steward = members.requiredInt(kSteward);
    set.admin = members.requiredInt(kAdmin);
    set.socialStanding = members.requiredInt(kSocialStanding);
    set.navalRank = members.requiredInt(kNavalRank);
    set.scoutRank = members.requiredInt(kScoutRank);
    return set;
}

void writeJson(JsonWriter& w, const TradeSkillSet& set) {
    static constexpr RecordKeys<8> kKeys(
        {"broker", "streetwise", "carouse", "steward", "admin", "socialStanding", "navalRank", "scoutRank"});
    // Must list the fields in exactly the order of kKeys, because one index picks both: position 5
    // is "socialStanding" and set.socialStanding.
    const std::int64_t levels[] = {set.broker, set.streetwise,     set.carouse,   set.steward,
                                   set.admin,  set.socialStanding, set.navalRank, set.scoutRank};
    writeRecord(w, kKeys, [&](std::size_t i, std::string_view key) { w.field(key, levels[i]); });
}

}  // namespace orv

std::size_t std::hash<orv::TradeSkillSet>::operator()(const orv::TradeSkillSet& set) const noexcept {
    std::size_t seed = 0;
    // Covers the eight fields equality compares; a new level has to be added here by hand, whereas
    // the defaulted comparison picks it up by itself.
    for (const std::int64_t level : {set.broker, set.streetwise, set.carouse, set.steward, set.admin,
                                     set.socialStanding, set.navalRank, set.scoutRank})
        orv::hashField(seed, level);
    return seed;
}
