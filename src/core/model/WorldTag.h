#pragma once
// World tags: the fixed vocabulary of labels a world (and its UWP) carries, in eight categories.

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

// The category of a tag; its identity is its integer raw value. Not stored.
enum class WorldTagCategory {
    environment = 0,
    society = 1,
    powerConflict = 2,
    people = 3,
    economyTech = 4,
    mystery = 5,
    zone = 6,
    government = 7,
};

// Case order is the order of the list of all tags; each tag is stored by its raw value.
enum class WorldTag {
    abandonedColony,
    alienRuins,
    alteredHumanity,
    anarchists,
    anthropomorphs,
    area51,
    badlandsWorld,
    battleground,
    beastmasters,
    bubbleCities,
    cheapLife,
    civilWar,
    colonizedPopulation,
    culturalPower,
    cybercommunists,
    cyborgs,
    cyclicalDoom,
    desertWorld,
    doomedWorld,
    dyingRace,
    eugenicCult,
    exchangeConsulate,
    fallenHegemon,
    feralWorld,
    flyingCities,
    forbiddenTech,
    formerWarriors,
    freakWeather,
    friendlyFoe,
    goldRush,
    greatWork,
    hatred,
    heavyIndustry,
    heavyMining,
    hivemind,
    holyWar,
    hostileBiosphere,
    hostileSpace,
    immortals,
    localSpecialty,
    localTech,
    majorSpaceyard,
    mandarinate,
    mandateBase,
    maneaters,
    megacorps,
    mercenaries,
    minimalContact,
    misandryMisogyny,
    nightWorld,
    nomads,
    oceanicWorld,
    outOfContact,
    outpostWorld,
    perimeterAgency,
    pilgrimageSite,
    pleasureWorld,
    policeState,
    postScarcity,
    preceptorArchive,
    pretechCultists,
    primitiveAliens,
    prisonPlanet,
    psionicsAcademy,
    psionicsFear,
    psionicsWorship,
    quarantinedWorld,
    radioactiveWorld,
    refugees,
    regionalHegemon,
    restrictiveLaws,
    revanchists,
    revolutionaries,
    rigidCulture,
    risingHegemon,
    ritualCombat,
    robots,
    seagoingCities,
    sealedMenace,
    secretMasters,
    sectarians,
    seismicInstability,
    shackledWorld,
    societalDespair,
    soleSuplier,
    tabooTreasure,
    terraformFailure,
    theocracy,
    tombWorld,
    tradeHub,
    tyranny,
    unbrakedAI,
    urbanizedSurface,
    utopia,
    warlords,
    xenophobes,
    zombies,
    plague,
    amberZone,
    redZone,
    slfSCC,
    satharSCC,
    satharBase,
    satharHW,
    lostWorld,
    ancientSite,
    sophontHomeworld,
    sophontMinority,
    sophontMajority,
    multispeciesWorld,
    clientState,
    puppetState,
    frontierWorld,
    contestedWorld,
    corporateEnclave,
    casteSociety,
    highport,
    tasFacility,
    refuellingStop,
    startown,
    freeport,
    ruinedWorld,
    derelictFleet,
    crashedStarship,
    hauntedWorld,
    ringSystem,
    twinWorld,
    gov0,
    gov1,
    gov2,
    gov3,
    gov4,
    gov5,
    gov6,
    gov7,
    gov8,
    gov9,
    gov10,
    gov11,
    gov12,
    gov13,
    gov14,
    gov15,
    reserved,
};

inline constexpr std::size_t kWorldTagCount = 144;

std::string_view toString(WorldTag tag);  // the stored raw value
// Exact match of a current raw value; retired texts are only accepted by readWorldTag.
std::optional<WorldTag> parseWorldTag(std::string_view rawValue);
const std::array<WorldTag, kWorldTagCount>& allWorldTags();
WorldTagCategory category(WorldTag tag);
// The tags of one category, sorted with isOrderedBefore.
std::vector<WorldTag> tagsInCategory(WorldTagCategory category);
// Locale lower-cased raw values compared as text.
bool isOrderedBefore(WorldTag a, WorldTag b);
// Every category but government, in raw-value order (what the world editor offers).
std::vector<WorldTagCategory> editableCategories();
// "Society & Politics"; the menus' title of a category.
std::string_view title(WorldTagCategory category);

// A tag as chips and menus show it: "civil-war" reads "Civil War", "area-51" "Area 51"; a
// government tag shows its stored description unchanged.
std::string worldTagDisplayName(WorldTag tag);

// Accepts retired raw values too; an unknown text throws "Unknown WorldTag raw value: <text>".
WorldTag readWorldTag(const JsonValue& json);
void writeJson(JsonWriter& w, WorldTag tag);

}  // namespace orv
