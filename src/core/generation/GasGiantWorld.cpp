#include "core/generation/GasGiantWorld.h"

#include "core/generation/GeneratedWorld.h"
#include "core/generation/WorldRolls.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace orv {

namespace {

std::string composeNote(WorldType type, std::int64_t sizeCode) {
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

}  // namespace

std::string gasGiantNote(WorldType type, std::int64_t sizeCode) {
    // Formatting numbers builds an ICU formatter each time, most of a system's generation cost;
    // the few notes there are, per locale, are kept.
    using Key = std::tuple<std::string, WorldType, std::int64_t>;
    thread_local std::map<Key, std::string> notes;
    Key key{TextServices::locale(), type, std::clamp<std::int64_t>(sizeCode, 20, 32)};
    auto found = notes.find(key);
    if (found == notes.end())
        found = notes.emplace(std::move(key), composeNote(type, sizeCode)).first;
    return found->second;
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
