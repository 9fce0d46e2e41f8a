/*
 * Gives each campaign field its name and lists the members of a field set, relying on enumerators
 * numbered from 0 in the order of the field list.
 */
#include "core/campaign/CampaignField.h"

#include <array>

namespace orv {
namespace {

// Expanded from the same list as the enum, so a field's enumerator value is the index of its name
// here.
constexpr std::array<std::string_view, kCampaignFieldCount> kNames = {
#define ORV_CAMPAIGN_FIELD_NAME(name, ...) #name,
    ORV_CAMPAIGN_FIELDS(ORV_CAMPAIGN_FIELD_NAME)
#undef ORV_CAMPAIGN_FIELD_NAME
};

}  // namespace

std::string_view toString(CampaignField field) {
    return kNames[static_cast<std::size_t>(field)];
}

std::vector<CampaignField> CampaignFields::fields() const {
    std::vector<CampaignField> list;
    for (std::size_t i = 0; i < kCampaignFieldCount; ++i) {
        if (bits_.test(i))
            list.push_back(static_cast<CampaignField>(i));
    }
    return list;
}

}  // namespace orv
