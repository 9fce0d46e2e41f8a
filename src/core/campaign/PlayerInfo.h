#pragma once
// The flat player record of campaigns written by older versions: the person, the character and
// its money, training and trade skills in one. Read only from such a campaign's "players" array,
// for the campaign screen to turn into a Traveller and a roster entry; the JSON keys are the
// field names.

#include "core/util/Uuid.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct PlayerInfo {
    Uuid id;
    std::string name;           // the real person
    std::string characterName;  // may be empty
    std::string role;
    std::string training;
    std::int64_t weeks = 0;
    std::int64_t period = 0;
    std::int64_t trainingSkillLevel = -1;
    bool pendingEDUCheck = false;
    std::int64_t cash = 0;
    std::int64_t bank = 0;
    std::int64_t pension = 0;
    std::int64_t debt = 0;
    std::int64_t monthlyPayment = 0;
    std::int64_t livingExpenses = 0;
    bool jtas = false;
    std::string notes;
    std::int64_t broker = 0;
    std::int64_t streetwise = 0;
    std::int64_t carouse = 0;
    std::int64_t steward = 0;
    std::int64_t admin = 0;
    std::int64_t socialStanding = 7;
    std::int64_t navalRank = 0;
    std::int64_t scoutRank = 0;
    bool isNPC = false;
    std::int64_t salary = 0;
    std::int64_t pensionAccruedMonth = -1;
    std::int64_t monthlyPaymentAccruedMonth = -1;
    std::int64_t livingExpensesAccruedMonth = -1;
    std::int64_t salaryAccruedMonth = -1;

    friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

// By the names' lower-case forms in the user's locale; names that differ only in case are
// neither before the other.
std::weak_ordering compareByName(const PlayerInfo& a, const PlayerInfo& b);
inline bool byName(const PlayerInfo& a, const PlayerInfo& b) {
    return compareByName(a, b) < 0;
}

// "id", "name" and "characterName" required; every other key optional but strictly typed.
// Throws JsonDecodeError.
PlayerInfo readPlayerInfo(const JsonValue& json);
// All 31 keys in field order.
void writeJson(JsonWriter& w, const PlayerInfo& player);

}  // namespace orv

template <>
struct std::hash<orv::PlayerInfo> {
    std::size_t operator()(const orv::PlayerInfo& player) const noexcept;
};
