#pragma once
// The jump sequence of the campaign: 100D out to the jump limit, Depart (note, fuel, jumpspace),
// Roll and Add Jump Time for the 148 + 6D hours, Arrive (note, back to normal space), 100D in.
// Each operation edits the campaign and gives the messages to post, shortest first, so the
// shorter forms pass into the feedback history.

#include "core/campaign/TravelState.h"
#include "core/campaign/screen/CampaignPlace.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct Campaign;
struct ShipDesign;

// Flight time in seconds between the current body (else the system's departure body) and its
// jump limit at the ship's thrust (1 G without a ship); 0 without a hex, in jumpspace, or for a
// ship without a manoeuvre drive.
double hundredDiameterSeconds(const CampaignPlace& place, TravelState state, const ShipDesign* ship);
// Whole minutes of a flight time, halves away from zero.
std::int64_t hundredDiameterMinutes(double seconds);
// "100D (6h 22m)", "100D (—)" for no time.
std::string hundredDiameterLabel(double seconds);
// Moves the date on by the flight time; none, with no change, when there is none.
std::optional<std::string> advanceHundredDiameterTime(Campaign& campaign, double seconds);

// "Alpha <7>", "Alpha – Beta (5)", "Alpha - Alpha <3> – Luna (B)", "an unspecified location".
std::string locationDescription(const CampaignPlace& place);

// Appends a note numbered one above the highest, dated now, off the calendar, without a link.
void addTravelNote(Campaign& campaign, std::string title, std::string content);

// Writes the departure note, burns the jump and a week, enters jumpspace (the place cleared).
std::vector<std::string> depart(Campaign& campaign, const CampaignPlace& place, const ShipDesign* ship,
                                std::int64_t parsecs);
// Writes the arrival note at the place chosen and returns to normal space in transit.
std::string arrive(Campaign& campaign, const CampaignPlace& place);

inline constexpr std::int64_t kJumpRollMin = 6;
inline constexpr std::int64_t kJumpRollMax = 36;
inline constexpr std::int64_t kJumpBaseHours = 148;
std::int64_t clampJumpRoll(std::int64_t roll);
// "Rolled 21 for jump duration (148 + 21 hours)."
std::string jumpRollMessage(std::int64_t roll);
// "Add Jump Time (169h)"
std::string addJumpTimeLabel(std::int64_t roll);
// Moves the date on by 148 + roll hours and, when `logsNote`, writes the jump note. None, with
// no change, for a roll below 1.
std::optional<std::string> addJumpTime(Campaign& campaign, const CampaignPlace& place, std::int64_t roll,
                                       bool logsNote);

inline constexpr std::string_view kNoShipFuelText = "No ship selected \u2014 fuel can't be tracked.";
inline constexpr std::string_view kHundredDiameterHelp =
    "Adds the maneuvering time between here and the system's 100D jump limit to the campaign clock.";
inline constexpr std::string_view kDepartHelp = "Logs a departure note and enters jumpspace";
inline constexpr std::string_view kArriveHelp = "Logs an arrival note here and returns to normal space";

}  // namespace orv
