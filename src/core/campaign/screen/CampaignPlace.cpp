/*
 * Resolves a hex, star index, orbit and satellite to a world, makes the pickers' labels and menus
 * from it, and builds the place that follows from a choice. The labels, orbit lists and world
 * look-ups reach their star through starAt, so an index outside the star list ends in "Unknown",
 * an empty list or null. The choice functions leave the campaign alone: they return a new place
 * with its message, and writePlace is the step that stores a place. No state is kept here, and
 * returned pointers lead into the hex that was passed in.
 */
#include "core/campaign/screen/CampaignPlace.h"

#include "core/campaign/Campaign.h"
#include "core/model/Star.h"
#include "core/model/WorldData.h"
#include "core/util/TextServices.h"

#include <algorithm>

namespace orv {
namespace {

std::string orbitNumber(Orbits orbit) { return std::to_string(rawValue(orbit)); }

// An unnamed body reads its type, capitalised as names are ("planet" reads "Planet").
std::string baseName(const WorldData& world) {
    return world.name.empty() ? TextServices::firstLetterUppercased(world.typeName()) : world.name;
}

std::string systemName(const HexData& hex) {
    return hex.starSystem.name.empty() ? std::string("Unnamed System") : hex.starSystem.name;
}

}  // namespace

// The hex is copied whole, so the place does not follow later changes to the campaign.
CampaignPlace placeOf(const Campaign& campaign) {
    return CampaignPlace{campaign.hex, campaign.orbit, campaign.planetOrbit, campaign.starIndex};
}

void writePlace(Campaign& campaign, const CampaignPlace& place) {
    campaign.hex = place.hex;
    campaign.orbit = place.orbit;
    campaign.planetOrbit = place.satellite;
    campaign.starIndex = place.starIndex;
}

const Star* starAt(const HexData& hex, std::int64_t starIndex) {
    const auto& stars = hex.starSystem.stars;
    // Negatives are refused before the cast to unsigned, so the comparison sees the true index.
    // With two stars, 0 and 1 pass while -1 and 2 give null.
    if (starIndex < 0 || static_cast<std::uint64_t>(starIndex) >= stars.size())
        return nullptr;
    return &stars[static_cast<std::size_t>(starIndex)];
}

std::vector<Orbits> orbitsOfStar(const HexData& hex, std::int64_t starIndex) {
    std::vector<Orbits> orbits;
    if (const Star* star = starAt(hex, starIndex)) {
        for (const WorldData& world : star->worlds)
            orbits.push_back(world.sunOrbit);
    }
    // std::unique removes only neighbouring duplicates, so the sort must come first. A planet and
    // its two satellites share one star orbit and leave a single entry.
    std::sort(orbits.begin(), orbits.end());
    orbits.erase(std::unique(orbits.begin(), orbits.end()), orbits.end());
    return orbits;
}

std::vector<PlanetOrbits> satelliteOrbits(const HexData& hex, Orbits orbit, std::int64_t starIndex) {
    std::vector<PlanetOrbits> satellites;
    if (const Star* star = starAt(hex, starIndex)) {
        for (const WorldData& world : star->worlds) {
            // planetOrbit0 marks the planet itself, so it is not listed among its satellites.
            if (world.sunOrbit == orbit && world.satelliteOrbit != PlanetOrbits::planetOrbit0)
                satellites.push_back(world.satelliteOrbit);
        }
    }
    std::sort(satellites.begin(), satellites.end());
    satellites.erase(std::unique(satellites.begin(), satellites.end()), satellites.end());
    return satellites;
}

std::string planetLabel(const HexData& hex, Orbits orbit, std::int64_t starIndex) {
    const Star* star = starAt(hex, starIndex);
    if (star == nullptr)
        return "Unknown";
    // Takes the first world in list order at this star orbit, whatever its satellite orbit.
    const auto first = std::find_if(star->worlds.begin(), star->worlds.end(),
                                    [orbit](const WorldData& w) { return w.sunOrbit == orbit; });
    if (first == star->worlds.end())
        return "Unknown";
    // The test for an empty name matters: an unnamed world in an unnamed system would otherwise
    // count as sharing its name and read " <3>" instead of its type.
    if (!first->name.empty() && first->name == hex.starSystem.name)
        return first->name + " <" + orbitNumber(orbit) + ">";
    return baseName(*first) + " (" + orbitNumber(orbit) + ")";
}

std::string satelliteLabel(const HexData& hex, Orbits orbit, std::int64_t starIndex, PlanetOrbits satellite) {
    const Star* star = starAt(hex, starIndex);
    if (star == nullptr)
        return "Unknown";
    for (const WorldData& world : star->worlds) {
        // Both orbits must match, since planets of one star can have satellites in the same
        // satellite orbit.
        if (world.sunOrbit == orbit && world.satelliteOrbit == satellite)
            return baseName(world) + " (" + std::string(toString(satellite)) + ")";
    }
    return "Unknown";
}

const WorldData* worldAtOrbit(const HexData& hex, Orbits orbit, std::optional<PlanetOrbits> satellite,
                              std::int64_t starIndex) {
    const Star* star = starAt(hex, starIndex);
    if (star == nullptr)
        return nullptr;
    // Fallback for a search without a satellite: the first body at the orbit, used if no planet
    // itself turns up. With satellite B listed before the planet, the planet is returned; with B
    // alone, B is.
    const WorldData* first = nullptr;
    for (const WorldData& world : star->worlds) {
        if (world.sunOrbit != orbit)
            continue;
        // A requested satellite has no fallback. If no world matches it, first stays null and so
        // does the result.
        if (satellite) {
            if (world.satelliteOrbit == *satellite)
                return &world;
            continue;
        }
        if (world.satelliteOrbit == PlanetOrbits::planetOrbit0)
            return &world;
        if (first == nullptr)
            first = &world;
    }
    return first;
}

std::optional<LocatedWorld> currentLocationWorld(const CampaignPlace& place, TravelState state) {
    // In hyperspace the place is a destination, so the ship has no current world even when hex and
    // orbit are set.
    if (!place.hex || !place.orbit || state == TravelState::hyperspace)
        return std::nullopt;
    const WorldData* world = worldAtOrbit(*place.hex, *place.orbit, place.satellite, place.starIndex);
    if (world == nullptr)
        return std::nullopt;
    // Both pointers borrow from place, so they hold only while its hex is neither replaced nor
    // cleared.
    return LocatedWorld{&*place.hex, world};
}

std::optional<std::string> currentWorldSummary(const CampaignPlace& place, TravelState state) {
    const std::optional<LocatedWorld> located = currentLocationWorld(place, state);
    if (!located)
        return std::nullopt;
    return located->hex->starSystem.worldSummaryLine(*located->world);
}

std::string locationSummaryText(TravelState state, std::string_view locationLabel, bool hasHex) {
    std::string text = state == TravelState::hyperspace ? "Destination" : "Current Location";
    text += ": ";
    // Without a hex only the label is left out. The colon and the dash stay, so the travel state
    // still ends the line.
    if (hasHex)
        text += locationLabel;
    text += " \u2014 ";
    text += label(state);
    return text;
}

std::string systemMenuTitle(const CampaignPlace& place) {
    return place.hex ? place.hex->starSystem.name : std::string("Undefined");
}

std::string planetMenuTitle(const CampaignPlace& place) {
    if (!place.orbit || !place.hex)
        return "no orbit selected";
    return planetLabel(*place.hex, *place.orbit, place.starIndex);
}

std::string satelliteMenuTitle(const CampaignPlace& place) {
    if (!place.satellite || !place.hex || !place.orbit)
        return "On planet";
    return satelliteLabel(*place.hex, *place.orbit, place.starIndex, *place.satellite);
}

bool showsPlanetPicker(const CampaignPlace& place) {
    if (!place.hex)
        return false;
    const auto& stars = place.hex->starSystem.stars;
    // Looks at all stars, not just the one at place.starIndex, so the picker stays available when
    // the chosen star has no worlds.
    return std::any_of(stars.begin(), stars.end(), [](const Star& s) { return !s.worlds.empty(); });
}

bool showsSatellitePicker(const CampaignPlace& place) {
    // The order of the tests guards the dereferences: showsPlanetPicker is true only with a hex,
    // and the orbit is checked before it is read.
    return showsPlanetPicker(place) && place.orbit &&
           !satelliteOrbits(*place.hex, *place.orbit, place.starIndex).empty();
}

std::vector<PlanetMenuSection> planetMenu(const HexData& hex) {
    std::vector<PlanetMenuSection> sections;
    const auto& stars = hex.starSystem.stars;
    const auto sectionOf = [&hex](std::int64_t s, std::string header) {
        PlanetMenuSection section{std::move(header), s, {}};
        for (Orbits orbit : orbitsOfStar(hex, s))
            section.items.emplace_back(orbit, planetLabel(hex, orbit, s));
        return section;
    };
    // Star 0 is used even when the list is empty; orbitsOfStar then finds no star, and the one
    // section has no items.
    if (stars.size() < 2) {
        sections.push_back(sectionOf(0, {}));
        return sections;
    }
    for (std::size_t s = 0; s < stars.size(); ++s) {
        // Skipping a star does not renumber the rest: each section keeps the star's real index,
        // which planetOrbitChosen expects. If star 0 has no worlds, the first section is star 1,
        // headed "Companion".
        if (stars[s].worlds.empty())
            continue;
        sections.push_back(sectionOf(static_cast<std::int64_t>(s),
                                     std::string(s == 0 ? "Primary" : "Companion") + " \u2014 " +
                                         stars[s].displayName()));
    }
    return sections;
}

PlaceChoice systemChosen(const HexData& hex, TravelState state) {
    // Starts from a blank place, so nothing of the former orbit, satellite or star carries over to
    // the new system.
    CampaignPlace place;
    place.hex = hex;
    if (const std::optional<WorldIndex> main = hex.starSystem.mainWorldIndex()) {
        // The indices are used unchecked, so mainWorldIndex has to return positions that exist in
        // this star system.
        const WorldData& world = hex.starSystem.stars[main->star].worlds[main->world];
        place.orbit = world.sunOrbit;
        // A main world that is a planet leaves the satellite empty, which is how a place says "the
        // planet itself". Storing planetOrbit0 would make satelliteMenuTitle look for a satellite
        // label.
        if (world.satelliteOrbit != PlanetOrbits::planetOrbit0)
            place.satellite = world.satelliteOrbit;
        place.starIndex = static_cast<std::int64_t>(main->star);
    }
    std::string message = "Location";
    if (state == TravelState::hyperspace)
        message += " (destination)";
    message += " set to " + systemName(hex) + ".";
    return PlaceChoice{std::move(place), std::move(message)};
}

PlaceChoice planetOrbitChosen(const CampaignPlace& place, Orbits orbit, std::int64_t starIndex) {
    CampaignPlace next = place;
    next.orbit = orbit;
    // The old satellite belonged to the former planet. Kept, it would make worldAtOrbit search for
    // that satellite at the new orbit and perhaps find nothing.
    next.satellite.reset();
    next.starIndex = starIndex;
    // Read from next before the return statement moves it away.
    const std::string label = next.hex ? planetLabel(*next.hex, orbit, starIndex) : std::string("Unknown");
    return PlaceChoice{std::move(next), "Location set to " + label + "."};
}

PlaceChoice satelliteCleared(const CampaignPlace& place) {
    CampaignPlace next = place;
    next.satellite.reset();
    return PlaceChoice{std::move(next), "Location set to on planet (no satellite)."};
}

PlaceChoice satelliteChosen(const CampaignPlace& place, PlanetOrbits satellite) {
    CampaignPlace next = place;
    next.satellite = satellite;
    // The label needs hex and orbit; without either the message says "Unknown", though the
    // satellite is set in the new place all the same.
    const std::string label = next.hex && next.orbit
                                  ? satelliteLabel(*next.hex, *next.orbit, next.starIndex, satellite)
                                  : std::string("Unknown");
    return PlaceChoice{std::move(next), "Location set to " + label + "."};
}

}  // namespace orv
