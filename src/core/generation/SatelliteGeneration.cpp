/*
 * Rolls the satellites of one body: first how many, then for each an orbit, a type and a profile.
 * generateSatellites runs these steps, and its set of taken orbits keeps satellites of the same
 * parent apart. The results carry the parent's star orbit and habitable-zone offset, and the
 * caller adds them to a star's list.
 */
#include "core/generation/SatelliteGeneration.h"

#include "core/generation/GeneratedWorld.h"
#include "core/generation/GenerationDice.h"

#include <algorithm>

namespace orv {

namespace {

using enum PlanetOrbits;

// The index is flux + 5, so the 11 entries answer -5 to +5, and the commonest flux, 0, gives
// planetOrbitG. The far table works alike, with planetOrbitT in the middle.
constexpr SatelliteOrbitTable kClose = {planetOrbitB, planetOrbitC, planetOrbitD, planetOrbitE,
                                        planetOrbitF, planetOrbitG, planetOrbitH, planetOrbitI,
                                        planetOrbitJ, planetOrbitK, planetOrbitL};
constexpr SatelliteOrbitTable kFar = {planetOrbitO, planetOrbitP, planetOrbitQ, planetOrbitR,
                                      planetOrbitS, planetOrbitT, planetOrbitU, planetOrbitV,
                                      planetOrbitW, planetOrbitX, planetOrbitY};

std::optional<PlanetOrbits> firstFree(const SatelliteOrbitTable& table, const std::set<PlanetOrbits>& taken) {
    for (PlanetOrbits orbit : table) {
        if (!taken.contains(orbit))
            return orbit;
    }
    return std::nullopt;
}

// The outer table differs from that of rollOtherWorldType in one face: a 4 gives a stormWorld, not
// an iceworld. The temperate zone again reads the inner table.
WorldType rollSatelliteType(OrbitZone zone) {
    static constexpr WorldType kOuter[] = {WorldType::worldlet,   WorldType::iceworld, WorldType::bigWorld,
                                           WorldType::stormWorld, WorldType::radWorld, WorldType::iceworld};
    static constexpr WorldType kInner[] = {WorldType::inferno,    WorldType::innerWorld, WorldType::bigWorld,
                                           WorldType::stormWorld, WorldType::radWorld,   WorldType::planet};
    const auto index = static_cast<std::size_t>(roll1D() - 1);
    return zone == OrbitZone::outer ? kOuter[index] : kInner[index];
}

}  // namespace

const SatelliteOrbitTable& closeSatelliteOrbits() {
    return kClose;
}

const SatelliteOrbitTable& farSatelliteOrbits() {
    return kFar;
}

std::int64_t rollSatelliteCount(bool gasGiant, OrbitZone zone) {
    // 1D less this number, at least 0, gives a gas giant 0 to 5 satellites; other bodies get up to
    // 1 in the inner zone, 2 in the temperate and 3 in the outer.
    std::int64_t less = 1;
    if (!gasGiant)
        less = zone == OrbitZone::inner ? 5 : zone == OrbitZone::temperate ? 4 : 3;
    return std::max<std::int64_t>(roll1D() - less, 0);
}

// If the rolled slot is taken, the search restarts at the head of the same table, not at the
// nearest slot: with planetOrbitG taken, index 5 of the close table falls back to planetOrbitB.
// The second table is used only once the first is full.
std::optional<PlanetOrbits> pickSatelliteOrbit(std::size_t index, const SatelliteOrbitTable& first,
                                               const SatelliteOrbitTable& second,
                                               const std::set<PlanetOrbits>& taken) {
    if (index < first.size() && !taken.contains(first[index]))
        return first[index];
    if (auto orbit = firstFree(first, taken))
        return orbit;
    return firstFree(second, taken);
}

std::vector<WorldData> generateSatellites(const SatelliteParent& parent, const WorldRollLimits& limits) {
    std::vector<WorldData> satellites;
    const std::int64_t attempts = rollSatelliteCount(parent.gasGiant, parent.zone);
    std::set<PlanetOrbits> taken;
    // Satellites are capped one size below their parent; a parent of size 0 or 1 gives a cap of 0.
    const std::int64_t sizeCap = std::max<std::int64_t>(parent.size - 1, 0);
    for (std::int64_t attempt = 0; attempt < attempts; ++attempt) {
        // 21 of the 36 results of 2D are 7 or less, so the close table is tried first somewhat
        // more often.
        const bool closeFirst = roll2D() <= 7;
        const auto index = static_cast<std::size_t>(rollFlux() + 5);
        const auto orbit = closeFirst ? pickSatelliteOrbit(index, kClose, kFar, taken)
                                      : pickSatelliteOrbit(index, kFar, kClose, taken);
        if (!orbit)
            continue;
        taken.insert(*orbit);
        const WorldType rolled = rollSatelliteType(parent.zone);
        UWP uwp = rollWorldProfile(rolled, limits, sizeCap);
        const WorldType type = settledWorldType(rolled, uwp.size);
        satellites.push_back(
            makeGeneratedWorld(type, parent.sunOrbit, *orbit, parent.hzOffset, std::move(uwp)));
    }
    return satellites;
}

}  // namespace orv
