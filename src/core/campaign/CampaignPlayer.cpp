/*
 * Reads, writes and hashes one roster entry. Reader and writer both name their keys by position in
 * one table, so the two must agree on what each index means. The hash takes in the same six fields
 * that equality compares.
 */
#include "core/campaign/CampaignPlayer.h"

#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <array>
#include <string_view>

namespace orv {
namespace {

// The order is fixed by the indexes used below: a key inserted in the middle would shift every
// later field onto the wrong name.
constexpr std::array<std::string_view, 6> kKeys = {
    "playerName",
    "travellerID",
    "pensionAccruedMonth",
    "monthlyPaymentAccruedMonth",
    "livingExpensesAccruedMonth",
    "salaryAccruedMonth",
};

}  // namespace

CampaignPlayer readCampaignPlayer(const JsonValue& json) {
    const JsonMembers<6> o(json.asObject("roster entry"), kKeys);
    CampaignPlayer player;
    player.travellerID = o.requireUuid(1);
    // A missing name reads as empty and a missing month as -1, the values a default-made entry
    // has.
    player.playerName = o.optString(0).value_or("");
    player.pensionAccruedMonth = o.intOr(2, -1);
    player.monthlyPaymentAccruedMonth = o.intOr(3, -1);
    player.livingExpensesAccruedMonth = o.intOr(4, -1);
    player.salaryAccruedMonth = o.intOr(5, -1);
    return player;
}

void writeJson(JsonWriter& w, const CampaignPlayer& p) {
    w.beginObject();
    w.field(kKeys[0], p.playerName);
    w.field(kKeys[1], p.travellerID);
    w.field(kKeys[2], p.pensionAccruedMonth);
    w.field(kKeys[3], p.monthlyPaymentAccruedMonth);
    w.field(kKeys[4], p.livingExpensesAccruedMonth);
    w.field(kKeys[5], p.salaryAccruedMonth);
    w.endObject();
}

}  // namespace orv

std::size_t std::hash<orv::CampaignPlayer>::operator()(const orv::CampaignPlayer& p) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, p.playerName);
    orv::hashField(seed, p.travellerID);
    orv::hashField(seed, p.pensionAccruedMonth);
    orv::hashField(seed, p.monthlyPaymentAccruedMonth);
    orv::hashField(seed, p.livingExpensesAccruedMonth);
    orv::hashField(seed, p.salaryAccruedMonth);
    return seed;
}
