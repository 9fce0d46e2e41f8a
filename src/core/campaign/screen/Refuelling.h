#pragma once
// Buying, scooping and processing fuel for the main tanks and the auxiliary tanks: where fuel
// is to be had, what it costs (checked: a cost beyond 64 bits is refused, never saturated), the
// time it takes, and the drop tank's jettison and the other tanks' transfer to the main tanks.

#include "core/campaign/TravelState.h"
#include "core/ships/ShipManifest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct Campaign;
struct HexData;
struct ShipDesign;

inline constexpr std::int64_t kRefinedFuelPrice = 500;
inline constexpr std::int64_t kUnrefinedFuelPrice = 100;
inline constexpr std::int64_t kFuelPerProcessorTonPerDay = 20;

enum class FuelPurchase { refined, unrefined, scooped };
std::int64_t pricePerTon(FuelPurchase kind);

struct FuelAvailability {
    bool refined = false;
    bool unrefined = false;
    bool scoop = false;

    friend bool operator==(const FuelAvailability&, const FuelAvailability&) = default;
};
// Starport fuel by the system's main world; scooping needs scoops, normal space, and a gas giant
// or a wet main world. All false without a system.
FuelAvailability fuelAvailability(const HexData* hex, TravelState state, const ShipDesign* ship);

// Credits for `tons` at `pricePerTon`, halves away from zero; none when beyond 64 bits.
std::optional<std::int64_t> fuelCost(double tons, std::int64_t pricePerTon);

// Shortest text that reads back to the value, always with a fraction: "40.0", "40.25".
std::string refuelTonsText(double tons);

inline constexpr std::string_view kOutOfRangeMessage = "Nothing was paid: the amount is out of range.";

double freeMainTankCapacity(const ShipManifest& manifest, const ShipDesign* ship);

// The refuelling row's buttons, each enabled or not.
struct RefuelButtons {
    bool refined = false;
    bool unrefined = false;
    bool scoop = false;
    bool process = false;

    friend bool operator==(const RefuelButtons&, const RefuelButtons&) = default;
};
RefuelButtons refuelButtons(const Campaign* campaign, const HexData* hex, TravelState state, const ShipDesign* ship);

// Tops off the main tanks, debits the credits and moves the clock by ceiling(needed × die hours
// ÷ capacity). None, with no change, when a condition fails; the out-of-range message, with no
// change, when the cost does not fit.
std::optional<std::string> refuelMainTanks(Campaign& campaign, const ShipDesign* ship, bool hasSystem,
                                           TravelState state, FuelPurchase kind, std::int64_t die);
// Turns up to one day's rate of unrefined fuel into refined, moving the clock by that part of a day.
std::optional<std::string> processFuel(Campaign& campaign, const ShipDesign* ship);

// --- Auxiliary tanks (their names are the manifest section's auxiliaryTankName) ---

double auxiliaryTankCapacity(const ShipDesign* ship, const ShipManifest& manifest, ShipManifest::AuxiliaryTank kind);
double auxiliaryTankFuel(const ShipManifest& manifest, ShipManifest::AuxiliaryTank kind);
// "Drop Tank 12/40 tons"
std::string auxiliaryTankLevelText(const ShipDesign* ship, const ShipManifest& manifest,
                                   ShipManifest::AuxiliaryTank kind);

struct TankButtons {
    bool refined = false;
    bool unrefined = false;
    bool scoop = false;
    bool last = false;  // Jettison for the drop tank, Transfer to Main for the others

    friend bool operator==(const TankButtons&, const TankButtons&) = default;
};
TankButtons tankButtons(const Campaign& campaign, const HexData* hex, TravelState state, const ShipDesign* ship,
                        ShipManifest::AuxiliaryTank kind);

std::optional<std::string> refuelAuxiliaryTank(Campaign& campaign, const ShipDesign* ship, bool hasSystem,
                                               TravelState state, ShipManifest::AuxiliaryTank kind,
                                               FuelPurchase purchase, std::int64_t die);
// Sets the flag of an empty drop tank; none while it holds fuel. Asks nothing.
std::optional<std::string> jettisonDropTank(Campaign& campaign);
// Moves refined fuel first, then unrefined, up to the main tanks' free capacity.
std::optional<std::string> transferTankFuelToMain(Campaign& campaign, const ShipDesign* ship,
                                                  ShipManifest::AuxiliaryTank kind);

// "Jumping on drop tank fuel applies DM-15 + TL12 to the Engineer (J-drive) check. …"
std::string jettisonHelp(const ShipDesign* ship);
inline constexpr std::string_view kTransferHelp =
    "Moves this tank's fuel to the main tanks, up to their free capacity. Its fuel can't power a jump until "
    "it's moved there.";
inline constexpr std::string_view kRefinedHelp =
    "Tops off the tank with refined fuel, Cr500/ton from Common Credits. Requires a Class A or B starport.";
inline constexpr std::string_view kUnrefinedHelp =
    "Tops off the tank with unrefined fuel, Cr100/ton from Common Credits. Requires a Class A-D starport or a "
    "servicing base/refuelling stop.";
inline constexpr std::string_view kScoopHelp =
    "Scoops unrefined fuel for free from a gas giant or the main world's oceans. Requires fuel scoops.";
inline constexpr std::string_view kProcessHelp =
    "Converts unrefined fuel to refined at the ship's fuel processors' daily rate, advancing the clock 24 hours.";

}  // namespace orv
