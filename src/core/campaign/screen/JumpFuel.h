#pragma once
// The fuel side of a jump: what the next jump burns and from which tanks, how many jumps the
// tanks still allow, the warning that a jump leaves less than a week of power-plant fuel, and
// the texts of the fuel line. Every figure is read afresh from the manifest and the design.

#include "core/ships/ShipManifest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct Campaign;
struct ShipDesign;

// Main tanks (refined + unrefined) and the drop tank's fuel.
double mainTankFuel(const ShipManifest& manifest);
double dropTankFuel(const ShipManifest& manifest);
// The design's drop tank, 0 once jettisoned or without a ship.
double dropTankCapacity(const ShipDesign* ship, const ShipManifest& manifest);
// The fuel one jump of `parsecs` burns; 0 without a ship or jump drive.
double jumpFuel(const ShipDesign* ship, std::int64_t parsecs);
// One week of power-plant fuel; 0 without a ship or below one week carried.
double weeklyPlantFuel(const ShipDesign* ship);

struct BurnRecord {
    double jumpRefined = 0;
    double jumpUnrefined = 0;
    double weekRefined = 0;
    double weekUnrefined = 0;

    friend bool operator==(const BurnRecord&, const BurnRecord&) = default;
};

// Burns one jump (drop tank refined, drop tank unrefined, main refined, main unrefined) and one
// week of plant fuel (main refined, then unrefined). A shortfall is not burned. None, with no
// change, without a ship or jump fuel.
std::optional<BurnRecord> burnJumpAndWeekFuel(ShipManifest& manifest, const ShipDesign* ship, std::int64_t parsecs);

// After the jump (drop tank first) and a week, the main tanks would hold less than a week more.
bool jumpLeavesLessThanAWeek(const ShipManifest& manifest, const ShipDesign* ship, std::int64_t parsecs);

inline constexpr std::int64_t kMaxJumpsCounted = 1000;
// Jumps the tanks allow at this distance, each with a week of plant fuel; at most 1000.
std::int64_t jumpsRemaining(const ShipManifest& manifest, const ShipDesign* ship, std::int64_t parsecs);

// Tons in messages: grouped, at most six fraction digits, no trailing zeros.
std::string tonsText(double tons);
// "30 refined, 10 unrefined", "2.5 refined", "0 refined", "3 unrefined".
std::string fuelTonsText(double refined, double unrefined);

inline constexpr const char* kShortOfWeekSentence =
    " The ship has arrived without enough fuel for a week of power plant operation.";

// The messages of a burn, longest last: `lead` + the jump's tons + `jumpPhrase`, then with the
// week's tons (or a full stop), then the warning when `shortOfWeek`.
std::vector<std::string> burnMessages(const std::string& lead, const std::string& jumpPhrase, const BurnRecord& burned,
                                      const std::string& weekPhrase, bool shortOfWeek);

// The burn button: the messages to post, longest last; none when nothing burns. The travel
// state, date, place and notes are left alone.
std::vector<std::string> burnJumpFuelWithoutDeparting(Campaign& campaign, const ShipDesign* ship,
                                                      std::int64_t parsecs);

// "Burns fuel for a jump-2 jump without departing."
std::string burnButtonHelp(std::int64_t parsecs);
// "Distance of the next jump on "Depart" — burns 10% of hull tonnage per parsec."
std::string jumpDistanceHelp();
// "2 PC"
std::string jumpDistanceText(std::int64_t parsecs);

// The jumps gauge: full in red or the accent colour, n segments.
struct JumpsGauge {
    std::int64_t segments = 0;
    double fill = 0;
    bool warning = false;
    std::string help;
};
JumpsGauge jumpsGauge(const ShipManifest& manifest, const ShipDesign* ship, std::int64_t parsecs);

// The fuel box: "Fuel [44t + Drop 40/40t]" over "42.00" (orange when the ship holds no fuel).
struct FuelBox {
    std::string capacityLine;
    std::string fuelLine;
    bool empty = false;
};
FuelBox fuelBox(const ShipManifest& manifest, const ShipDesign* ship);

}  // namespace orv
