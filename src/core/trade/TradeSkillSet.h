#pragma once
// The trade-relevant levels of one person aboard: five skills (−3 untrained), social standing
// and naval and scout rank.

#include <cstddef>
#include <cstdint>
#include <functional>

namespace orv {

class JsonValue;
class JsonWriter;

struct TradeSkillSet {
    std::int64_t broker = -3;
    std::int64_t streetwise = -3;
    std::int64_t carouse = -3;
    std::int64_t steward = -3;
    std::int64_t admin = -3;
    std::int64_t socialStanding = 7;  // the characteristic, not its modifier
    std::int64_t navalRank = 0;
    std::int64_t scoutRank = 0;

    // Every skill untrained, social standing 7, no ranks.
    static TradeSkillSet untrained() { return {}; }

    // The characteristic modifier of socialStanding, −3 to +3.
    std::int64_t socialStandingDM() const;

    friend bool operator==(const TradeSkillSet&, const TradeSkillSet&) = default;
};

// All eight keys required, each an integer; throws JsonDecodeError.
TradeSkillSet readTradeSkillSet(const JsonValue& json);
void writeJson(JsonWriter& w, const TradeSkillSet& set);

}  // namespace orv

template <>
struct std::hash<orv::TradeSkillSet> {
    std::size_t operator()(const orv::TradeSkillSet& set) const noexcept;
};
