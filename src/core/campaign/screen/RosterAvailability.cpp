/*
 * Tells whether a campaign's roster can be shown with the open universe, by comparing universe
 * IDs.
 */
#include "core/campaign/screen/RosterAvailability.h"

#include "core/campaign/Campaign.h"

#include <algorithm>

namespace orv {

RosterAvailability rosterAvailability(const Campaign& campaign, const Uuid& openUniverse,
                                      const std::vector<VelmariUniverse::Header>& known) {
    // A campaign without a universe counts as ready, and the dereferences below rely on this test.
    if (!campaign.universeID || *campaign.universeID == openUniverse)
        return RosterAvailability::ready;
    // Being listed separates a universe still to be opened from one that is gone.
    const bool listed = std::ranges::any_of(
        known, [&](const VelmariUniverse::Header& header) { return header.id == *campaign.universeID; });
    return listed ? RosterAvailability::loading : RosterAvailability::missing;
}

}  // namespace orv
