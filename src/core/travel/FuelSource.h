#pragma once
// What fuel a system offers a ship passing through, what a ton of it costs on a ship route, and
// the text every route view shows for it.

#include <cstdint>
#include <string_view>

namespace orv {

struct StarSystem;

enum class FuelSource {
    refinedStarport,    // class A or B starport
    unrefinedStarport,  // class C or D starport
    installation,       // a base other than an embassy, or a refuelling stop, on the main world
    gasGiant,           // skimming a gas giant (needs scoops)
    water,              // scooping water on the main world (needs scoops)
    none,
};

// Tested in this order: the main world's starport (A/B refined, C/D unrefined), a base that is not
// only an embassy or its refuelling-stop tag; without scoops nothing more; then a gas giant in the
// system's count, then water on the main world (hydrographics 1 or more).
FuelSource fuelSource(const StarSystem& system, bool canScoop);

// "Refined (starport)", "Unrefined (starport)", "Refuelling station", "Gas-giant skim",
// "Water scoop", "No fuel".
std::string_view fuelSourceLabel(FuelSource source);

// Credits per ton bought on a ship route: 500 refined, 100 unrefined or at an installation,
// 0 for what the ship skims or scoops itself, and for no fuel.
std::int64_t fuelPricePerTon(FuelSource source);

}  // namespace orv
