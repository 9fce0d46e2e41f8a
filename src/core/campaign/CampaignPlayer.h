#pragma once
// One roster entry: the person at the table, the Traveller they play (by id, also the entry's
// identity) and the month markers up to which that Traveller's monthly money is settled (-1:
// not yet set).

#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct CampaignPlayer {
    std::string playerName;
    Uuid travellerID;
    std::int64_t pensionAccruedMonth = -1;
    std::int64_t monthlyPaymentAccruedMonth = -1;
    std::int64_t livingExpensesAccruedMonth = -1;
    std::int64_t salaryAccruedMonth = -1;

    friend bool operator==(const CampaignPlayer&, const CampaignPlayer&) = default;
};

// "travellerID" required; the others optional but strictly typed. Throws JsonDecodeError.
CampaignPlayer readCampaignPlayer(const JsonValue& json);
// All six keys, always.
void writeJson(JsonWriter& w, const CampaignPlayer& player);

}  // namespace orv

template <>
struct std::hash<orv::CampaignPlayer> {
    std::size_t operator()(const orv::CampaignPlayer& player) const noexcept;
};
