#pragma once
// What a change of the travel state does, run by the state picker, take-off and landing (and the
// jump's departure and arrival), never by loading a campaign: entering jumpspace clears the
// place, leaving it zeroes the hours still to travel. The change is written even when its
// message is held back by a caller that reports it in its own words.

#include "core/campaign/TravelState.h"
#include "core/campaign/screen/CampaignPlace.h"

#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct Campaign;

struct TravelStateOutcome {
    TravelState state = TravelState::landed;
    CampaignPlace place;
    double hoursToDestination = 0;
    std::optional<std::string> message;  // none when held back
};

// The state `next` entered from `previous`. "Travel state set to In Jumpspace."
TravelStateOutcome chooseTravelState(TravelState previous, TravelState next, const CampaignPlace& place,
                                     double hoursToDestination, bool holdMessage);
// The outcome written into the campaign: the state and the hours, and in jumpspace the place
// cleared (hex, orbit and satellite none, star 0).
void writeTravelState(Campaign& campaign, const TravelStateOutcome& outcome);

// The hours field takes any finite number; text that reads as no finite number is not taken.
bool acceptsHoursToDestination(double hours);

// The state picker's segments, in case order: "LND", "STP", "ORB", "IST", "JMP".
std::string_view shortLabel(TravelState state);

inline constexpr std::string_view kHoursToDestinationTitle = "Hours To Destination";
inline constexpr std::string_view kHoursToDestinationCaption = "Hours to dest.";
inline constexpr std::string_view kInterplanetaryTravelHelp =
    "Opens the interplanetary travel calculator for this system, starting from the current location.";

}  // namespace orv
