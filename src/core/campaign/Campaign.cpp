/*
 * Finds the fields in which two campaigns differ and settles an edited campaign before it is kept.
 * The comparison expands the field list into one check per field, and the field's rule tag selects
 * the overload that does it. settleEdit runs the number clean-up first, then the comparison, and
 * uses the resulting set to decide about the roster text.
 */
#include "core/campaign/Campaign.h"

#include "core/util/TextServices.h"

#include <cmath>

namespace orv {
namespace {

// The rules of ORV_CAMPAIGN_FIELDS, as tags.
struct same {};
struct canonical {};

template <class T>
bool unchanged(const T& a, const T& b, same) {
    return a == b;
}

bool unchanged(const std::string& a, const std::string& b, canonical) {
    // Byte equality is tried first, so texts are normalized only when their bytes differ.
    return a == b || TextServices::normalized(a) == TextServices::normalized(b);
}

}  // namespace

CampaignFields campaignDifferences(const Campaign& a, const Campaign& b) {
    CampaignFields fields;
#define ORV_CAMPAIGN_COMPARE(name, Type, initial, rule) \
    if (!unchanged(a.name, b.name, rule{}))             \
        fields.add(CampaignField::name);
    ORV_CAMPAIGN_FIELDS(ORV_CAMPAIGN_COMPARE)
#undef ORV_CAMPAIGN_COMPARE
    return fields;
}

bool zeroNonFiniteNumbers(Campaign& campaign) {
    bool zeroed = false;
    auto zero = [&zeroed](double& value) {
        if (!std::isfinite(value)) {
            value = 0;
            zeroed = true;
        }
    };
    zero(campaign.hoursToLocation);
    ShipManifest& m = campaign.manifest;
    for (double* tons : {&m.refinedFuelTons, &m.unrefinedFuelTons, &m.dropTankRefinedFuelTons,
                         &m.dropTankUnrefinedFuelTons, &m.collapsibleTankRefinedFuelTons,
                         &m.collapsibleTankUnrefinedFuelTons, &m.containerRefinedFuelTons,
                         &m.containerUnrefinedFuelTons})
        zero(*tons);
    return zeroed;
}

CampaignFields settleEdit(Campaign& edited, const Campaign& before) {
    // Has to come before the comparison: NaN is unequal even to itself, so one present in both
    // campaigns would be reported as a change.
    zeroNonFiniteNumbers(edited);
    CampaignFields fields = campaignDifferences(edited, before);
    const bool rosterChanged =
        fields.contains(CampaignField::players) || fields.contains(CampaignField::legacyPlayers);
    if (rosterChanged && !edited.legacyPlayers)
        edited.playersAsRead.reset();
    return fields;
}

}  // namespace orv
