#pragma once
// Where a star orbit lies against its star's habitable zone; picks the body and satellite tables.

#include <cstdint>

namespace orv {

enum class OrbitZone { inner, temperate, outer };

// Inner two or more orbits inside the habitable-zone orbit, outer two or more outside it.
constexpr OrbitZone orbitZone(std::int64_t orbit, std::int64_t habitableZoneOrbit) {
    if (orbit <= habitableZoneOrbit - 2)
        return OrbitZone::inner;
    if (orbit >= habitableZoneOrbit + 2)
        return OrbitZone::outer;
    return OrbitZone::temperate;
}

}  // namespace orv
