/*
 * Classifies the fuel a system offers and gives each class its label and price. The classification
 * returns at the first source that applies, so the order of the tests is the order of preference,
 * and the two lookups depend only on its result.
 */
#include "core/travel/FuelSource.h"

#include "core/model/StarSystem.h"

#include <algorithm>

namespace orv {

FuelSource fuelSource(const StarSystem& system, bool canScoop) {
    // The main world by reference: copying a whole world for a few fields would cost more than
    // the rest of the test put together, and the route search asks once per system it reaches.
    const auto index = system.mainWorldIndex();
    // Null when the system has no main world; the starport, base, tag and water tests then drop
    // out, but a gas giant can still be found.
    const WorldData* main = index ? &system.stars[index->star].worlds[index->world] : nullptr;
    if (main) {
        switch (main->uwp.starport) {
            case Starport::typeA:
            case Starport::typeB: return FuelSource::refinedStarport;
            case Starport::typeC:
            case Starport::typeD: return FuelSource::unrefinedStarport;
            default: break;
        }
        const auto& bases = main->uwp.bases;
        // An embassy beside another base still counts, since one base of another kind is enough;
        // an empty list does not.
        if (std::any_of(bases.begin(), bases.end(), [](Base base) { return base != Base::embassy; }))
            return FuelSource::installation;
        const auto& tags = main->worldTags;
        if (std::find(tags.begin(), tags.end(), WorldTag::refuellingStop) != tags.end())
            return FuelSource::installation;
    }
    // Everything below needs scoops, so this test must stay after the starport and installation
    // tests.
    if (!canScoop)
        return FuelSource::none;
    if (system.gasGiant > 0)
        return FuelSource::gasGiant;
    if (main && main->uwp.hydrographics >= 1)
        return FuelSource::water;
    return FuelSource::none;
}

std::string_view fuelSourceLabel(FuelSource source) {
    switch (source) {
        case FuelSource::refinedStarport: return "Refined (starport)";
        case FuelSource::unrefinedStarport: return "Unrefined (starport)";
        case FuelSource::installation: return "Refuelling station";
        case FuelSource::gasGiant: return "Gas-giant skim";
        case FuelSource::water: return "Water scoop";
        case FuelSource::none: break;
    }
    // Reached for `none`; without a `default` in the switch, compilers can warn when a new source
    // has no case.
    return "No fuel";
}

std::int64_t fuelPricePerTon(FuelSource source) {
    switch (source) {
        case FuelSource::refinedStarport: return 500;
        case FuelSource::unrefinedStarport:
        case FuelSource::installation: return 100;
        case FuelSource::gasGiant:
        case FuelSource::water:
        case FuelSource::none: break;
    }
    return 0;
}

}  // namespace orv
