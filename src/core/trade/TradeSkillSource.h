#pragma once
// Where a negotiator's or steward's trade levels come from: a Traveller who plays in the
// campaign, read at the moment of use, or an outside person whose levels the referee types in.
// Stored as {"player":{"_0":"<UUID>"}} or {"outside":{"_0":{…levels…}}}.

#include "core/trade/TradeSkillSet.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <variant>

namespace orv {

class JsonValue;
class JsonWriter;
struct Traveller;

class TradeSkillSource {
public:
    enum class Kind { player, outside };

    // An outside person with untrained levels.
    TradeSkillSource() = default;
    // The id is a Traveller's, not a roster slot's.
    static TradeSkillSource player(const Uuid& travellerId);
    static TradeSkillSource outside(const TradeSkillSet& levels);

    Kind kind() const { return value_.index() == 0 ? Kind::outside : Kind::player; }
    // The Traveller's id of a player source; null for an outside one.
    const Uuid* travellerId() const { return std::get_if<Uuid>(&value_); }
    // The typed levels of an outside source; null for a player one.
    const TradeSkillSet* levels() const { return std::get_if<TradeSkillSet>(&value_); }

    friend bool operator==(const TradeSkillSource&, const TradeSkillSource&) = default;

private:
    std::variant<TradeSkillSet, Uuid> value_;
};

// The levels the rules read. An outside source gives its levels; a player source gives its
// Traveller's, when the campaign's roster (`rosterTravellerIds`, none without a campaign) holds
// that id and `travellers` a Traveller with it, and the untrained set otherwise.
TradeSkillSet resolveTradeSkills(const TradeSkillSource& source,
                                 std::optional<std::span<const Uuid>> rosterTravellerIds,
                                 std::span<const Traveller> travellers);

// Exactly one of "player" and "outside" (other keys are ignored); neither or both throw
// JsonDecodeError("Invalid number of keys found, expected one."), as does a payload that fails.
TradeSkillSource readTradeSkillSource(const JsonValue& json);
void writeJson(JsonWriter& w, const TradeSkillSource& source);

}  // namespace orv

template <>
struct std::hash<orv::TradeSkillSource> {
    std::size_t operator()(const orv::TradeSkillSource& source) const noexcept;
};
