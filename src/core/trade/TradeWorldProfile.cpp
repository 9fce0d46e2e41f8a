/*
 * Boils a hex's main world down to the facts the trade rules use, then derives traffic DMs and
 * modifier subjects from them. fromHex finds the main world and copies its values, so a profile
 * does not change when the hex does later. The passenger and freight DMs are worked out on each
 * call from the starport, population and zone, with tech level added for freight. The hash covers
 * the same fields as the defaulted equality.
 */
#include "core/trade/TradeWorldProfile.h"

#include "core/model/HashRange.h"
#include "core/model/HexData.h"
#include "core/model/TechnologyLevel.h"

#include <algorithm>

namespace orv {

namespace {

std::int64_t starportTrafficDM(Starport starport) {
    switch (starport) {
        case Starport::typeA:
            return 2;
        case Starport::typeB:
            return 1;
        case Starport::typeE:
            return -1;
        case Starport::typeX:
            return -3;
        default:
            return 0;  // C, D and the spaceports
    }
}

TradeWorldProfile::Zone zoneOf(const std::vector<WorldTag>& tags) {
    const auto has = [&tags](WorldTag tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); };
    if (has(WorldTag::redZone))
        return TradeWorldProfile::Zone::red;
    if (has(WorldTag::amberZone))
        return TradeWorldProfile::Zone::amber;
    return TradeWorldProfile::Zone::none;
}

}  // namespace

std::optional<TradeWorldProfile> TradeWorldProfile::fromHex(const HexData& hex) {
    const StarSystem& system = hex.starSystem;
    const auto index = system.mainWorldIndex();
    if (!index)
        return std::nullopt;
    // The index is a pair: the star first, then the world's place in that star's own list. It may
    // only be used after the check above.
    const WorldData& world = system.stars[index->star].worlds[index->world];
    TradeWorldProfile profile;
    profile.coordinates = hex.coordinates;
    profile.systemName = system.name.empty() ? std::string("Unnamed System") : system.name;
    profile.worldName = world.name.empty() ? world.typeName() : world.name;
    profile.population = world.uwp.population;
    profile.starport = world.uwp.starport;
    profile.techLevel = numericTechLevel(world.uwp.techLevel);
    profile.lawLevel = world.uwp.lawLevel;
    // Going through a set drops duplicate codes and sorts them, so two worlds that list the same
    // codes in a different order compare and hash alike.
    profile.tradeCodes = std::set<TradeClass>(world.tradeClasses.begin(), world.tradeClasses.end());
    profile.zone = zoneOf(world.worldTags);
    return profile;
}

std::set<TradeModifierSubject> TradeWorldProfile::modifierSubjects() const {
    std::set<TradeModifierSubject> subjects;
    for (const TradeClass code : tradeCodes)
        subjects.insert(TradeModifierSubject::code(code));
    if (zone == Zone::amber)
        subjects.insert(TradeModifierSubject::amber());
    else if (zone == Zone::red)
        subjects.insert(TradeModifierSubject::red());
    return subjects;
}

// Populations 2 to 5 add nothing. A class A starport, population 8 and an amber zone give 2 + 3 +
// 1 = 6; amber raises passenger traffic, though it lowers freight.
std::int64_t TradeWorldProfile::passengerTrafficDM() const {
    std::int64_t populationDM = 0;
    if (population <= 1)
        populationDM = -4;
    else if (population >= 8)
        populationDM = 3;
    else if (population >= 6)
        populationDM = 1;
    const std::int64_t zoneDM = zone == Zone::amber ? 1 : zone == Zone::red ? -4 : 0;
    return starportTrafficDM(starport) + populationDM + zoneDM;
}

// Population weighs more here than for passengers at the upper steps, and both zones lower the
// result. A class A starport, population 8, tech level 9 and a red zone give 2 + 4 + 2 - 6 = 2.
std::int64_t TradeWorldProfile::freightTrafficDM() const {
    std::int64_t populationDM = 0;
    if (population <= 1)
        populationDM = -4;
    else if (population >= 8)
        populationDM = 4;
    else if (population >= 6)
        populationDM = 2;
    // Tech levels 7 and 8 are the neutral middle; 6 and below cost 1, and 9 and above add 2.
    const std::int64_t techDM = techLevel <= 6 ? -1 : techLevel >= 9 ? 2 : 0;
    const std::int64_t zoneDM = zone == Zone::amber ? -2 : zone == Zone::red ? -6 : 0;
    return starportTrafficDM(starport) + populationDM + techDM + zoneDM;
}

}  // namespace orv

std::size_t std::hash<orv::TradeWorldProfile>::operator()(
    const orv::TradeWorldProfile& profile) const noexcept {
    // The defaulted equality picks up a new field by itself, but this list does not. Leaving one
    // out keeps equal profiles hashing alike and only causes more collisions.
    std::size_t seed = 0;
    orv::hashField(seed, profile.coordinates);
    orv::hashField(seed, profile.systemName);
    orv::hashField(seed, profile.worldName);
    orv::hashField(seed, profile.population);
    orv::hashField(seed, profile.starport);
    orv::hashField(seed, profile.techLevel);
    orv::hashField(seed, profile.lawLevel);
    // A set iterates in sorted order, so equal sets feed the same sequence.
    orv::hashRange(seed, profile.tradeCodes);
    orv::hashField(seed, profile.zone);
    return seed;
}
