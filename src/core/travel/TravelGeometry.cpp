/*
 * Works out how far a ship must be from a body before it can jump. jumpClearance does the
 * reckoning for one world, using a shadow per star from starShadows; the three functions after it
 * differ only in how they pick the world and its star. They all pass the system's whole star list,
 * since a companion star can govern too.
 */
#include "core/travel/TravelGeometry.h"

#include "core/model/HexData.h"
#include "core/travel/OrbitalDistance.h"

#include <cmath>

namespace orv::TravelGeometry {

namespace {

constexpr double kSolarDiameterKm = 1'392'700.0;
constexpr double kDiametersClear = 100.0;

// The first world of the system, stars and their worlds in stored order, that `accept` takes,
// with its star's clearance; 0 when none does.
template <class Accept>
double firstClearance(const HexData& hex, Accept accept) {
    const auto& stars = hex.starSystem.stars;
    for (const Star& star : stars) {
        for (const WorldData& world : star.worlds) {
            if (accept(world))
                return jumpClearance(world, star, stars).distanceKm;
        }
    }
    return 0;
}

}  // namespace

double starDiameterKm(const Star& star) {
    return 2.0 * Star::relativeSize(star.spectralType, star.luminosity) * kSolarDiameterKm;
}

std::vector<StarShadow> starShadows(const Star& own, const std::vector<Star>& stars) {
    const double ownAU = distanceAU(own.orbit);
    std::vector<StarShadow> shadows;
    shadows.reserve(stars.size());
    for (const Star& star : stars)
        shadows.push_back({star.id, std::abs(distanceAU(star.orbit) - ownAU), starDiameterKm(star)});
    return shadows;
}

// With a star of relative size 1, the diameter is 2,785,400 km and the shadow 278.5 million km. A
// world 1 AU (about 149.6 million km) out gets a reach of about 128.9 million km; at 2 AU the
// reach is negative and the world's own limit stands.
JumpClearance jumpClearance(const WorldData& world, const Star& own, const std::vector<Star>& stars) {
    const double bodyAU = distanceAU(world.sunOrbit);
    JumpClearance clearance{kDiametersClear * bodyDiameterKm(world), std::nullopt};
    for (const StarShadow& shadow : starShadows(own, stars)) {
        const double reach = kDiametersClear * shadow.diameterKm - std::abs(shadow.separationAU - bodyAU) * kKilometresPerAU;
        if (reach > clearance.distanceKm)
            clearance = {reach, shadow.id};
    }
    return clearance;
}

double departureClearance(const HexData& hex) {
    const StarSystem& system = hex.starSystem;
    if (const auto main = system.mainWorldIndex()) {
        const Star& star = system.stars[main->star];
        const WorldData& world = star.worlds[main->world];
        if (bodyDiameterKm(world) > 0)
            return jumpClearance(world, star, system.stars).distanceKm;
    }
    // A gas giant is taken even when its diameter is 0; then only star shadows can give it a
    // clearance.
    return firstClearance(hex, [](const WorldData& world) { return isGasGiant(world.type) || bodyDiameterKm(world) > 0; });
}

double gasGiantClearance(const HexData& hex) {
    return firstClearance(hex, [](const WorldData& world) { return isGasGiant(world.type); });
}

double worldClearance(const HexData& hex, const WorldData& world) {
    if (!(bodyDiameterKm(world) > 0))
        return 0;
    const auto& stars = hex.starSystem.stars;
    for (const Star& star : stars) {
        for (const WorldData& listed : star.worlds) {
            // Matched by id, so a copy of the world will do, but the diameter and orbit used are
            // those of the world passed in.
            if (listed.id == world.id)
                return jumpClearance(world, star, stars).distanceKm;
        }
    }
    return departureClearance(hex);
}

}  // namespace orv::TravelGeometry
