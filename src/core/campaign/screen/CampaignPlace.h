#pragma once
// Where the party's ship is in a system: the hex (a whole copy, as the campaign keeps it), the
// star orbit and satellite orbit of the body, and the position of that body's star. The labels,
// orbit lists and world look-ups of the location pickers work on it.

#include "core/campaign/TravelState.h"
#include "core/model/HexData.h"
#include "core/model/Orbits.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct Campaign;
struct Star;
struct WorldData;

struct CampaignPlace {
    std::optional<HexData> hex;
    std::optional<Orbits> orbit;
    std::optional<PlanetOrbits> satellite;  // none: the planet itself
    std::int64_t starIndex = 0;

    friend bool operator==(const CampaignPlace&, const CampaignPlace&) = default;
};

CampaignPlace placeOf(const Campaign& campaign);
// Writes the four fields into the campaign: hex, orbit, planetOrbit, starIndex.
void writePlace(Campaign& campaign, const CampaignPlace& place);

// The star at `starIndex`; null outside the star list.
const Star* starAt(const HexData& hex, std::int64_t starIndex);
// The distinct star orbits of the star's worlds, planets and satellites alike, P first.
std::vector<Orbits> orbitsOfStar(const HexData& hex, std::int64_t starIndex);
// The satellite orbits around the body at `orbit` (never "0"), in raw-value order.
std::vector<PlanetOrbits> satelliteOrbits(const HexData& hex, Orbits orbit, std::int64_t starIndex);
// "Regina <3>" for a world named like its system, "Gas Giant (5)", "Unknown" without a world.
std::string planetLabel(const HexData& hex, Orbits orbit, std::int64_t starIndex);
// "Luna (B)", "Unknown" without such a satellite.
std::string satelliteLabel(const HexData& hex, Orbits orbit, std::int64_t starIndex, PlanetOrbits satellite);
// The body at a place: with a satellite the one in that satellite orbit, else the planet itself
// (satellite orbit "0"), failing that the first body at that orbit.
const WorldData* worldAtOrbit(const HexData& hex, Orbits orbit, std::optional<PlanetOrbits> satellite,
                              std::int64_t starIndex);

// The system and body where the ship is; none without a hex or orbit, in jumpspace, or when no
// body lies there.
struct LocatedWorld {
    const HexData* hex = nullptr;
    const WorldData* world = nullptr;
};
std::optional<LocatedWorld> currentLocationWorld(const CampaignPlace& place, TravelState state);
// The located world points into the place, so a temporary place would leave it dangling.
std::optional<LocatedWorld> currentLocationWorld(CampaignPlace&& place, TravelState state) = delete;
// The summary line of that body; none without one.
std::optional<std::string> currentWorldSummary(const CampaignPlace& place, TravelState state);

// "Current Location: Spinward Marches 1910 — Docked at Starport"; "Destination: …" in
// jumpspace. `locationLabel` is the universe's label of the hex, empty without a hex.
std::string locationSummaryText(TravelState state, std::string_view locationLabel, bool hasHex);

// The system menu's title: the system's name, or "Undefined" without a hex.
std::string systemMenuTitle(const CampaignPlace& place);
// "no orbit selected" without an orbit, else the planet label.
std::string planetMenuTitle(const CampaignPlace& place);
// "On planet" without a satellite, else the satellite label.
std::string satelliteMenuTitle(const CampaignPlace& place);
// The planet box shows with a system that has a world; the satellite box beside it when the
// body at the chosen orbit has satellites.
bool showsPlanetPicker(const CampaignPlace& place);
bool showsSatellitePicker(const CampaignPlace& place);

// The planet menu: one section (without a header) for a system of fewer than two stars, else
// one per star that has worlds, "Primary — G2-V (Regina)" then "Companion — …".
struct PlanetMenuSection {
    std::string header;  // empty for a single star
    std::int64_t starIndex = 0;
    std::vector<std::pair<Orbits, std::string>> items;  // orbit, label
};
std::vector<PlanetMenuSection> planetMenu(const HexData& hex);

inline constexpr std::string_view kNoSatelliteItem = "On planet (no satellite)";

// The choices of the pickers: the new place and the feedback. The travel state never changes.
struct PlaceChoice {
    CampaignPlace place;
    std::string message;
};
// The system, at its main world (orbit, satellite and star of it; none, none, 0 without one).
// "Location set to Regina." or, in jumpspace, "Location (destination) set to Regina."
PlaceChoice systemChosen(const HexData& hex, TravelState state);
// The planet at `orbit` of star `starIndex`, its satellite cleared. "Location set to Regina <3>."
PlaceChoice planetOrbitChosen(const CampaignPlace& place, Orbits orbit, std::int64_t starIndex);
// "Location set to on planet (no satellite)."
PlaceChoice satelliteCleared(const CampaignPlace& place);
// "Location set to Luna (B)."
PlaceChoice satelliteChosen(const CampaignPlace& place, PlanetOrbits satellite);

}  // namespace orv
