/*
 * Takes a campaign through the stages of a jump by editing its date, notes, fuel and travel state
 * in place and returning the text to post. The stages share departureLocationDescription: depart
 * stores it, addJumpTime names it as the origin in its note, and arrive clears it.
 * locationDescription supplies the place names for notes and messages alike. In depart and arrive
 * the state change comes last, after the texts have been made from the place.
 */
#include "core/campaign/screen/JumpSequence.h"

#include "core/campaign/Campaign.h"
#include "core/campaign/screen/CampaignClock.h"
#include "core/campaign/screen/JumpFuel.h"
#include "core/campaign/screen/TravelStateChoice.h"
#include "core/model/RoundToInt64.h"
#include "core/ships/model/ShipDesign.h"
#include "core/travel/TravelGeometry.h"
#include "core/travel/TravelTime.h"

#include <algorithm>
#include <cmath>

namespace orv {

double hundredDiameterSeconds(const CampaignPlace& place, TravelState state, const ShipDesign* ship) {
    if (!place.hex || state == TravelState::hyperspace)
        return 0;
    double km = 0;
    // Measures from the body the ship is at when there is one, otherwise from the system's
    // departure clearance.
    if (const auto located = currentLocationWorld(place, state))
        km = TravelGeometry::worldClearance(*located->hex, *located->world);
    else
        km = TravelGeometry::departureClearance(*place.hex);
    double g = 1;
    if (ship != nullptr) {
        if (ship->manoeuvreDriveRating < 1)
            return 0;
        g = static_cast<double>(ship->manoeuvreDriveRating);
    }
    if (!(km > 0))
        return 0;
    // Time to speed up over half the distance and brake over the other half, from d = a·t²/4, with
    // kilometres turned into metres. At 1 G, 1,000,000 km takes about 20,193 seconds; at 4 G, half
    // of that.
    return 2 * std::sqrt(km * 1000 / (g * 9.81));
}

std::int64_t hundredDiameterMinutes(double seconds) { return roundToInt64(seconds / 60); }

std::string hundredDiameterLabel(double seconds) { return "100D (" + formatTravelTime(seconds) + ")"; }

std::optional<std::string> advanceHundredDiameterTime(Campaign& campaign, double seconds) {
    if (!(seconds > 0))
        return std::nullopt;
    // The clock and the message use the same rounded minutes, so they agree: 20,193 seconds count
    // as 337 minutes in both.
    const std::int64_t minutes = hundredDiameterMinutes(seconds);
    campaign.date = campaign.date.addingMinutes(minutes);
    return "100D maneuver complete. Time advanced by " + campaignDurationText(minutes) + ".";
}

std::string locationDescription(const CampaignPlace& place) {
    if (!place.hex)
        return "an unspecified location";
    const HexData& hex = *place.hex;
    const std::string system = hex.starSystem.name.empty() ? "Unnamed System" : hex.starSystem.name;
    if (!place.orbit)
        return system;
    const std::string orbitLabel = planetLabel(hex, *place.orbit, place.starIndex);
    if (!place.satellite) {
        if (const Star* star = starAt(hex, place.starIndex)) {
            const auto& worlds = star->worlds;
            // When the first world on this orbit bears the system's name, the label stands alone,
            // giving "Alpha <7>" instead of naming Alpha twice. Satellites don't come through here
            // and keep the system's name in front.
            const auto first = std::find_if(worlds.begin(), worlds.end(),
                                            [&](const WorldData& w) { return w.sunOrbit == *place.orbit; });
            if (first != worlds.end() && first->name == system)
                return orbitLabel;
        }
        return system + " \u2013 " + orbitLabel;
    }
    return system + " - " + orbitLabel + " \u2013 " + satelliteLabel(hex, *place.orbit, place.starIndex, *place.satellite);
}

void addTravelNote(Campaign& campaign, std::string title, std::string content) {
    // With no notes, or only negative numbers, the floor of 0 makes the next note number 1.
    const std::int64_t highest = std::max<std::int64_t>(0, campaign.notes.highestNumber().value_or(0));
    CampaignNote note;
    note.campaignCode = campaign.code;
    // At the largest value the number is repeated, since adding one would overflow a signed
    // integer.
    note.number = highest == INT64_MAX ? highest : highest + 1;
    note.date = campaign.date;
    note.showOnCalendar = false;
    note.title = std::move(title);
    note.content = std::move(content);
    campaign.notes.push_back(std::move(note));
}

namespace {

std::string mainWorldRemark(const std::string& desc) {
    // Judged from the text alone: "Alpha <7>" gets the remark, "Alpha – Beta (5)" does not.
    return desc.find('<') != std::string::npos ? " (main world)" : "";
}

void enterState(Campaign& campaign, TravelState next) {
    // Two steps: chooseTravelState works out the outcome from the campaign's present state, place
    // and hours, and writeTravelState then puts it into the campaign.
    const auto outcome =
        chooseTravelState(campaign.travelState, next, placeOf(campaign), campaign.hoursToLocation, true);
    writeTravelState(campaign, outcome);
}

}  // namespace

std::vector<std::string> depart(Campaign& campaign, const CampaignPlace& place, const ShipDesign* ship,
                                std::int64_t parsecs) {
    // Has to be read before the state changes, because entering jumpspace clears the campaign's
    // place.
    const std::string desc = locationDescription(place);
    // Needs the tanks as they are before the burn further down.
    const bool shortOfWeek = jumpLeavesLessThanAWeek(campaign.manifest, ship, parsecs);
    campaign.departureLocationDescription = desc;
    addTravelNote(campaign, "Leave " + desc,
                  "Leaving " + desc + mainWorldRemark(desc) + " on " + timestampString(campaign.date) + ".");
    const auto burned = burnJumpAndWeekFuel(campaign.manifest, ship, parsecs);
    std::vector<std::string> messages{"Departed " + desc + ", entering jumpspace."};
    if (burned) {
        // The departure sentence leads each fuel message, so every form can be posted alone. The
        // warning is held back with false and added below.
        auto more = burnMessages(messages.front() + " Used ", " tons for the jump", *burned,
                                 " tons for a week of power plant operation.", false);
        messages.insert(messages.end(), more.begin(), more.end());
    }
    // The warning and the burn depend on the same test of ship and jump fuel, so when this is true
    // the last message is the one with the fuel figures.
    if (shortOfWeek)
        messages.push_back(messages.back() + kShortOfWeekSentence);
    enterState(campaign, TravelState::hyperspace);
    return messages;
}

std::string arrive(Campaign& campaign, const CampaignPlace& place) {
    const std::string desc = locationDescription(place);
    addTravelNote(campaign, "Arrive at " + desc,
                  "Arrive at " + desc + mainWorldRemark(desc) + " on " + timestampString(campaign.date) + ".");
    // Cleared so that a later jump note can't name an old origin; without a new departure it says
    // "an unspecified system".
    campaign.departureLocationDescription.reset();
    enterState(campaign, TravelState::transit);
    return "Arrived at " + desc + ".";
}

std::int64_t clampJumpRoll(std::int64_t roll) { return std::clamp(roll, kJumpRollMin, kJumpRollMax); }

std::string jumpRollMessage(std::int64_t roll) {
    const std::string r = std::to_string(roll);
    return "Rolled " + r + " for jump duration (148 + " + r + " hours).";
}

std::string addJumpTimeLabel(std::int64_t roll) {
    return "Add Jump Time (" + std::to_string(kJumpBaseHours + roll) + "h)";
}

std::optional<std::string> addJumpTime(Campaign& campaign, const CampaignPlace& place, std::int64_t roll,
                                       bool logsNote) {
    // The row keeps the roll in 6…36; anything else reaching here is refused rather than overflowed.
    if (roll < 1 || roll > kJumpRollMax)
        return std::nullopt;
    // A roll of 21 gives 169 hours, which moves the date on by 10,140 minutes.
    const std::int64_t hours = kJumpBaseHours + roll;
    const std::string from = campaign.departureLocationDescription.value_or("an unspecified system");
    const std::string to = locationDescription(place);
    // Taken before the date moves, as the note needs both the departure and the arrival time.
    const std::string departed = timestampString(campaign.date);
    campaign.date = campaign.date.addingMinutes(hours * 60);
    // Written after the clock has moved, so addTravelNote dates the note at the end of the jump.
    if (logsNote)
        addTravelNote(campaign, "Jumping to " + to,
                      "Jumping from " + from + " on " + departed + " \u2014 " + std::to_string(hours) + " hours (148 + " +
                          std::to_string(roll) + ") in jumpspace, arriving " + timestampString(campaign.date) + ".");
    return "Jumped to " + to + ". Time advanced by " + campaignDurationText(hours * 60) + ".";
}

}  // namespace orv
