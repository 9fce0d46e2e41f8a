/*
 * Turns a player record into JSON and back, and orders and hashes it. One macro list of fields
 * drives the key table, the reader, the writer and the hash, which keeps the four in step. The
 * reader fetches values by position in the key table, so both must follow the same order. The
 * struct's defaulted equality does not use the list: a field added to the struct alone would be
 * compared but not read, written or hashed.
 */
#include "core/campaign/PlayerInfo.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/TextServices.h"

#include <array>
#include <string_view>

// The fields after the three required ones, in order: X(name, read).
#define ORV_PLAYER_INFO_OPTIONAL_FIELDS(X) \
    X(role, optString)                     \
    X(training, optString)                 \
    X(weeks, optInt)                       \
    X(period, optInt)                      \
    X(trainingSkillLevel, optInt)          \
    X(pendingEDUCheck, optBool)            \
    X(cash, optInt)                        \
    X(bank, optInt)                        \
    X(pension, optInt)                     \
    X(debt, optInt)                        \
    X(monthlyPayment, optInt)              \
    X(livingExpenses, optInt)              \
    X(jtas, optBool)                       \
    X(notes, optString)                    \
    X(broker, optInt)                      \
    X(streetwise, optInt)                  \
    X(carouse, optInt)                     \
    X(steward, optInt)                     \
    X(admin, optInt)                       \
    X(socialStanding, optInt)              \
    X(navalRank, optInt)                   \
    X(scoutRank, optInt)                   \
    X(isNPC, optBool)                      \
    X(salary, optInt)                      \
    X(pensionAccruedMonth, optInt)         \
    X(monthlyPaymentAccruedMonth, optInt)  \
    X(livingExpensesAccruedMonth, optInt)  \
    X(salaryAccruedMonth, optInt)

namespace orv {
namespace {

#define ORV_PLAYER_INFO_KEY(name, read) #name,
// The 3 required keys and the 28 of the list make 31. A new field must raise this size and the one
// in readPlayerInfo; a size too small does not compile, one too large leaves empty keys at the
// end.
constexpr std::array<std::string_view, 31> kKeys = {"id", "name", "characterName",
                                                    ORV_PLAYER_INFO_OPTIONAL_FIELDS(ORV_PLAYER_INFO_KEY)};
#undef ORV_PLAYER_INFO_KEY

}  // namespace

std::weak_ordering compareByName(const PlayerInfo& a, const PlayerInfo& b) {
    const int c = TextServices::lowercased(a.name).compare(TextServices::lowercased(b.name));
    // Equivalent is weaker than operator==, which still tells "Anna" from "ANNA".
    return c < 0   ? std::weak_ordering::less
           : c > 0 ? std::weak_ordering::greater
                   : std::weak_ordering::equivalent;
}

PlayerInfo readPlayerInfo(const JsonValue& json) {
    const JsonMembers<31> o(json.asObject("player record"), kKeys);
    PlayerInfo p;
    p.id = o.requireUuid(0);
    p.name = o.requireString(1);
    p.characterName = o.requireString(2);
    std::size_t i = 3;
// The index moves on even when a key is absent: without "role", i still goes from 3 to 4 and
// training reads slot 4. An absent key leaves the struct's default, such as 7 for socialStanding.
#define ORV_PLAYER_INFO_READ(member, read) \
    if (auto v = o.read(i++))              \
        p.member = std::move(*v);
    ORV_PLAYER_INFO_OPTIONAL_FIELDS(ORV_PLAYER_INFO_READ)
#undef ORV_PLAYER_INFO_READ
    return p;
}

void writeJson(JsonWriter& w, const PlayerInfo& p) {
    w.beginObject();
    w.field("id", p.id);
    w.field("name", p.name);
    w.field("characterName", p.characterName);
// The field's own name becomes the key, so renaming a field changes the stored format.
#define ORV_PLAYER_INFO_WRITE(member, read) w.field(#member, p.member);
    ORV_PLAYER_INFO_OPTIONAL_FIELDS(ORV_PLAYER_INFO_WRITE)
#undef ORV_PLAYER_INFO_WRITE
    w.endObject();
}

}  // namespace orv

std::size_t std::hash<orv::PlayerInfo>::operator()(const orv::PlayerInfo& p) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, p.id);
    orv::hashField(seed, p.name);
    orv::hashField(seed, p.characterName);
#define ORV_PLAYER_INFO_HASH(member, read) orv::hashField(seed, p.member);
    ORV_PLAYER_INFO_OPTIONAL_FIELDS(ORV_PLAYER_INFO_HASH)
#undef ORV_PLAYER_INFO_HASH
    return seed;
}
