/*
 * Picks a companion orbit evenly from the raw orbit values 15 to 20.
 */
#include "core/generation/CompanionOrbit.h"

#include "core/util/RandomSource.h"

namespace orv {

Orbits randomCompanionOrbit() {
    std::int64_t raw = RandomSource::current().uniformInt(1, 6) + 14;
    return *orbitsFromRawValue(raw);
}

}  // namespace orv
