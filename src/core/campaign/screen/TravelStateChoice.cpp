/*
 * Works out what a change of travel state does to the place and the hours, then stores it.
 * chooseTravelState touches no campaign; its outcome reaches one through writeTravelState.
 */
#include "core/campaign/screen/TravelStateChoice.h"

#include "core/campaign/Campaign.h"

#include <cmath>

namespace orv {

TravelStateOutcome chooseTravelState(TravelState previous, TravelState next, const CampaignPlace& place,
                                     double hoursToDestination, bool holdMessage) {
    TravelStateOutcome outcome;
    outcome.state = next;
    outcome.place = place;
    outcome.hoursToDestination = hoursToDestination;
    // The first branch wins, so going from jumpspace to jumpspace clears the place and keeps the
    // hours.
    if (next == TravelState::hyperspace)
        outcome.place = CampaignPlace{};
    else if (previous == TravelState::hyperspace)
        outcome.hoursToDestination = 0;
    if (!holdMessage)
        outcome.message = "Travel state set to " + std::string(label(next)) + ".";
    return outcome;
}

void writeTravelState(Campaign& campaign, const TravelStateOutcome& outcome) {
    campaign.travelState = outcome.state;
    campaign.hoursToLocation = outcome.hoursToDestination;
    // Outside jumpspace the outcome's place is not written here, so a caller that changed it must
    // store it itself.
    if (outcome.state == TravelState::hyperspace)
        writePlace(campaign, CampaignPlace{});
}

bool acceptsHoursToDestination(double hours) { return std::isfinite(hours); }

std::string_view shortLabel(TravelState state) {
    switch (state) {
    case TravelState::landed: return "LND";
    case TravelState::docked: return "STP";
    case TravelState::orbit: return "ORB";
    case TravelState::transit: return "IST";
    case TravelState::hyperspace: return "JMP";
    }
    // Reached only by a value that is none of the enumerators.
    return "LND";
}

}  // namespace orv
