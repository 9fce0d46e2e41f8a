/*
 * Turns the choice of whose trade skills count into a set of levels, and carries that choice to
 * and from JSON and into a hash. A source holds either typed levels or a Traveller's id, and the
 * code branches on which of levels() and travellerId() is non-null. A player source holds no
 * levels itself: resolveTradeSkills looks them up in the roster and Traveller list it is given, so
 * the same source can resolve differently on a later call. The reader and the writer share the
 * case keys and the "_0" payload key, so those must change together.
 */
#include "core/trade/TradeSkillSource.h"

#include "core/trade/TradeJson.h"
#include "core/travellers/Traveller.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonWriter.h"

#include <algorithm>

namespace orv {

TradeSkillSource TradeSkillSource::player(const Uuid& travellerId) {
    TradeSkillSource source;
    source.value_ = travellerId;
    return source;
}

TradeSkillSource TradeSkillSource::outside(const TradeSkillSet& levels) {
    TradeSkillSource source;
    source.value_ = levels;
    return source;
}

TradeSkillSet resolveTradeSkills(const TradeSkillSource& source,
                                 std::optional<std::span<const Uuid>> rosterTravellerIds,
                                 std::span<const Traveller> travellers) {
    if (const TradeSkillSet* levels = source.levels())
        return *levels;
    // With levels() null the variant holds the id, which is why this pointer is dereferenced
    // without a check.
    const Uuid& id = *source.travellerId();
    // A Traveller who is not on the campaign's roster does not count, whatever the universe holds.
    if (!rosterTravellerIds ||
        std::find(rosterTravellerIds->begin(), rosterTravellerIds->end(), id) == rosterTravellerIds->end())
        return TradeSkillSet::untrained();
    // A place on the roster is not enough: an id without a Traveller in the list also resolves to
    // the untrained set instead of an error.
    const auto traveller =
        std::find_if(travellers.begin(), travellers.end(), [&id](const Traveller& t) { return t.id == id; });
    if (traveller == travellers.end())
        return TradeSkillSet::untrained();
    TradeSkillSet set;
    set.broker = traveller->skillLevel("Broker");
    set.streetwise = traveller->skillLevel("Streetwise");
    set.carouse = traveller->skillLevel("Carouse");
    set.steward = traveller->skillLevel("Steward");
    set.admin = traveller->skillLevel("Admin");
    set.socialStanding = traveller->soc;  // the base value, not the current one
    set.navalRank = traveller->navalRank;
    set.scoutRank = traveller->scoutRank;
    return set;
}

namespace {

constexpr std::string_view kInvalidKeyCount = "Invalid number of keys found, expected one.";

// The payload object's "_0".
JsonValue payload(const JsonValue& caseValue, std::string_view caseName) {
    static constexpr std::array<std::string_view, 1> kKeys = {"_0"};
    const RecordMembers members(caseValue, caseName, kKeys);
    return members.require(0);
}

}  // namespace

TradeSkillSource readTradeSkillSource(const JsonValue& json) {
    const JsonObject object = json.asObject("trade skill source");
    // A case key is there even when its value is null: that fails as a malformed payload.
    const auto player = object.find("player");
    const auto outside = object.find("outside");
    // Equal presence means both keys or neither, and either way the read fails. Past this test
    // exactly one is there, so a missing player key means outside can be dereferenced below.
    if (player.has_value() == outside.has_value())
        throw JsonDecodeError(std::string(kInvalidKeyCount));
    if (player)
        return TradeSkillSource::player(payload(*player, "player").asUuid("_0"));
    return TradeSkillSource::outside(readTradeSkillSet(payload(*outside, "outside")));
}

void writeJson(JsonWriter& w, const TradeSkillSource& source) {
    static constexpr RecordKeys<1> kPlayer({"player"});
    static constexpr RecordKeys<1> kOutside({"outside"});
    static constexpr RecordKeys<1> kPayload({"_0"});
    // This one pointer picks both the case key and the payload type, so the two cannot disagree,
    // and levels() is dereferenced only when the id is null.
    const Uuid* id = source.travellerId();
    writeRecord(w, id ? kPlayer : kOutside, [&](std::size_t, std::string_view key) {
        w.key(key);
        writeRecord(w, kPayload, [&](std::size_t, std::string_view payload) {
            w.key(payload);
            if (id)
                w.value(*id);
            else
                writeJson(w, *source.levels());
        });
    });
}

}  // namespace orv

std::size_t std::hash<orv::TradeSkillSource>::operator()(const orv::TradeSkillSource& source) const noexcept {
    std::size_t seed = 0;
    if (const orv::Uuid* id = source.travellerId()) {
        // The 0 or 1 goes in ahead of the value so that the case counts in the hash, as it does in
        // equality. Equal sources take the same branch and feed the same values in the same order.
        orv::hashField(seed, 0);
        orv::hashField(seed, *id);
    } else {
        orv::hashField(seed, 1);
        orv::hashField(seed, *source.levels());
    }
    return seed;
}
