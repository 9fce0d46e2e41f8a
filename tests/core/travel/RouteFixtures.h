#pragma once
// Hand-built universes for the route tests: systems by hex, each with what fuel it offers, and
// ship designs whose tanks are easy to count (10 tons a parsec per 100 tons of hull).

#include "core/model/HexData.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/SharedRecords.h"
#include "core/util/RandomSource.h"
#include "TravelFixtures.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orv::testing {

// What a test system offers: its main world's starport, or scooping only.
enum class Offers { refined, unrefined, base, gasGiant, water, nothing };

// A system at `at` whose main world is a belt (no diameter, so no manoeuvre time unless
// `sizedMainWorld`), offering `offers`.
inline HexData systemAt(GalacticCoordinates at, std::string name, Offers offers, bool sizedMainWorld = false) {
    WorldData main = body(name + " Main", Orbits::starOrbit7, PlanetOrbits::planetOrbit0, sizedMainWorld ? 8 : 0,
                          sizedMainWorld ? WorldType::planet : WorldType::asteroidBelt);
    main.mainWorld = true;
    main.uwp.starport = Starport::typeX;
    std::vector<WorldData> worlds{main};
    std::int64_t gasGiants = 0;
    switch (offers) {
        case Offers::refined: worlds[0].uwp.starport = Starport::typeA; break;
        case Offers::unrefined: worlds[0].uwp.starport = Starport::typeC; break;
        case Offers::base: worlds[0].uwp.bases = {Base::navalBase}; break;
        case Offers::gasGiant:
            worlds.push_back(body(name + " Giant", Orbits::starOrbit5, PlanetOrbits::planetOrbit0, 27, WorldType::largeGasGiant));
            gasGiants = 1;
            break;
        case Offers::water: worlds[0].uwp.hydrographics = 4; break;
        case Offers::nothing: break;
    }
    HexData hex = hexOf(at, std::move(name), {star("A", Orbits::starOrbitP, std::move(worlds))});
    hex.starSystem.gasGiant = gasGiants;
    return hex;
}

// Sector 0, 0: column and row, both from 1. Hexes of one column lie |Δrow| apart.
inline GalacticCoordinates hexAt(std::int64_t column, std::int64_t row) {
    return GalacticCoordinates{0, 0, column, row};
}

inline SharedRecords<HexData> systemsOf(std::vector<HexData> hexes) {
    return SharedRecords<HexData>(std::move(hexes));
}

// A jump-capable hull: `hullTons` tons, carrying fuel for one jump of `rating` (its main tank,
// hull × 0.1 × rating), nothing else that takes fuel.
inline ShipDesign jumpShip(std::int64_t hullTons, std::int64_t rating) {
    ShipDesign design;
    design.tonnage = hullTons;
    design.hasJumpDrive = true;
    design.jumpDriveRating = rating;
    design.jumpsCarried = 1;
    design.manoeuvreDriveRating = 1;
    return design;
}

// Six dice for one jump of 148 + `sum` hours (sum 6 to 36).
inline std::vector<std::int64_t> jumpDice(std::int64_t sum) {
    std::vector<std::int64_t> dice(6, 1);
    std::int64_t left = sum - 6;
    for (std::int64_t& die : dice) {
        const std::int64_t add = std::min<std::int64_t>(5, left);
        die += add;
        left -= add;
    }
    return dice;
}

// Appends `values` to the script.
inline void script(ScriptedRandom& dice, const std::vector<std::int64_t>& values) {
    for (std::int64_t value : values)
        dice.ints({value});
}

// The dice of `legs` jumps of 148 + `sum` hours each.
inline void scriptJumps(ScriptedRandom& dice, std::size_t legs, std::int64_t sum) {
    for (std::size_t i = 0; i < legs; ++i)
        script(dice, jumpDice(sum));
}

}  // namespace orv::testing
