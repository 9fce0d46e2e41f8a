#include "core/generation/GasGiantWorld.h"

#include "core/generation/GeneratedWorld.h"
#include "core/generation/WorldRolls.h"
#include "core/util/TextServices.h"

#include <utility>

namespace orv {

std::string gasGiantNote(WorldType type, std::int64_t sizeCode) {
    const GasGiantSizeInfo info = gasGiantSizeInfo(sizeCode);
    std::string note(toString(type));
    if (!info.name.empty()) {
        note += " (";
        note += info.name;
        note += ')';
    }
    note += ", " + TextServices::formatInteger(info.diameterMiles) + " mi diameter, ";
    // The locale's default form: up to three fraction digits, no trailing zeros.
    note += TextServices::formatDecimal(info.gravity, 0, 3) + " G.";
    return note;
}

WorldData makeGasGiantWorld(std::int64_t sizeCode, WorldType type, Orbits sunOrbit, std::int64_t hzOffset,
                            TechnologyLevel maxTechLevel) {
    UWP uwp;
    uwp.starport = Starport::typeX;
    uwp.size = sizeCode;
    uwp.density = rollWorldDensity(type);
    uwp.techLevel = lowestLevelOfScale(maxTechLevel);
    uwp.populationMultiplier = 0;
    WorldData world =
        makeGeneratedWorld(type, sunOrbit, PlanetOrbits::planetOrbit0, hzOffset, std::move(uwp));
    world.notes = gasGiantNote(type, sizeCode);
    return world;
}

}  // namespace orv
