/*
 * Shifts one die roll onto the raw orbit scale and converts it; the unchecked dereference needs 15
 * to 20 all to convert.
 */
#include "core/model/CompanionOrbit.h"

#include "core/model/Dice.h"

namespace orv {

Orbits randomCompanionOrbit() {
    std::int64_t raw = Dice::d6() + 14;
    return *orbitsFromRawValue(raw);
}

}  // namespace orv
