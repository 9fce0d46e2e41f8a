/*
 * Turns a parsed sector row into a world with its star system and hex data. The hex and UWP are
 * checked first, since without them there is no world; then unknown digits are replaced by neutral
 * values, the stars are read, and the main world is placed in the primary star's habitable zone.
 * What was unknown is kept beside the cleaned UWP, because a 0 no longer tells whether the row
 * gave it. The allegiance is passed on as a code, with no faction chosen here.
 */
#include "core/sectors/ImportedWorld.h"

#include "core/model/TradeClass.h"
#include "core/sectors/HexPosition.h"
#include "core/sectors/SectorWorlds.h"
#include "core/sectors/SophontRaces.h"
#include "core/sectors/StarList.h"
#include "core/sectors/UnknownValues.h"
#include "core/sectors/WorldRowFields.h"
#include "core/util/WholeNumber.h"

#include <algorithm>
#include <utility>

namespace orv::TravellerMapImporter {

namespace {

// Blanks, or the placeholder "--" (any run of dashes): no allegiance.
bool isNoAllegiance(std::string_view code) {
    // An empty code passes the first test, as there is no character to find.
    return code.find_first_not_of(" \t") == std::string_view::npos ||
           code.find_first_not_of('-') == std::string_view::npos;
}

// Overwrites the unknown UWP fields: digits become 0, the starport type X and the tech level 0.
// Belts and gas giants are not part of this; importedWorld sets those to 0 itself.
void clearUnknown(const UnknownFields& unknown, UWP& uwp) {
    const std::pair<UnknownField, std::int64_t*> digits[] = {
        {UnknownField::size, &uwp.size},
        {UnknownField::atmosphere, &uwp.atmosphere},
        {UnknownField::hydrographics, &uwp.hydrographics},
        {UnknownField::population, &uwp.population},
        {UnknownField::government, &uwp.government},
        {UnknownField::lawLevel, &uwp.lawLevel},
        {UnknownField::populationMultiplier, &uwp.populationMultiplier},
    };
    for (const auto& [field, digit] : digits)
        if (unknown.has(field))
            *digit = 0;
    if (unknown.has(UnknownField::starport))
        uwp.starport = Starport::typeX;
    if (unknown.has(UnknownField::techLevel))
        uwp.techLevel = TechnologyLevel::ttl0;
}

}  // namespace

// Columns and rows count from 1, so 0 is outside the sector.
bool isHexInSector(std::int64_t column, std::int64_t row) {
    return column >= 1 && column <= GalacticCoordinates::kSectorColumns && row >= 1 &&
           row <= GalacticCoordinates::kSectorRows;
}

std::optional<ImportedWorld> importedWorld(const SectorRow& row, std::int64_t sectorX, std::int64_t sectorY,
                                           const AllegianceDictionary& names) {
    const auto hex = parseHexPosition(rowValue(row, RowField::hex));
    // parseHexPosition tests no range and accepts signs, so the limits are applied here: 0012
    // reads as column 0 and is refused.
    if (!hex || !isHexInSector(hex->first, hex->second))
        return std::nullopt;
    const std::string_view name = rowValue(row, RowField::name);
    const std::string_view uwpText = rowValue(row, RowField::uwp);
    const std::string_view bases = rowValue(row, RowField::bases);
    const std::string_view remarks = rowValue(row, RowField::remarks);
    const std::string_view zone = rowValue(row, RowField::zone);
    const std::string_view pbg = rowValue(row, RowField::pbg);
    std::string_view allegiance = rowValue(row, RowField::allegiance);
    // Cleared before its first use, so that the race, the notes and the returned code agree that
    // there is no allegiance.
    if (isNoAllegiance(allegiance))
        allegiance = {};
    const std::string_view starsText = rowValue(row, RowField::stars);
    const std::string_view worldsText = rowValue(row, RowField::worlds);

    std::optional<UWP> uwp = parseUWP(uwpText, bases, pbg);
    if (!uwp)
        return std::nullopt;
    // Taken from the row's text, since the parsed UWP holds plain numbers.
    const UnknownFields unknown = unknownFieldsOf(uwpText, pbg);
    clearUnknown(unknown, *uwp);
    // Only a size known to be 0 makes the main world a belt.
    const bool belt = uwp->size == 0 && !unknown.has(UnknownField::size);

    std::int64_t belts = unknown.has(UnknownField::belts) ? 0 : pbgDigit(pbg, 1);
    // A belts digit of 2 leaves 1 further belt; a digit of 0 would give -1 and is held at 0.
    if (belt)
        belts = std::max<std::int64_t>(belts - 1, 0);  // the main world is a belt itself
    const std::int64_t gasGiants = unknown.has(UnknownField::gasGiants) ? 0 : pbgDigit(pbg, 2);

    std::vector<Star> stars = parseStars(starsText);
    // There must be at least one star, because the primary is taken from the front.
    if (stars.empty())
        stars.push_back(defaultStar());
    // A reference into the vector: adding a star after this could leave it dangling.
    Star& primary = stars.front();
    const Orbits habitableZone = Star::habitableZoneOrbit(primary.spectralType, primary.luminosity);

    WorldData world;
    world.id = Uuid::random();
    world.name = std::string(name);
    world.mainWorld = true;
    world.type = belt ? WorldType::asteroidBelt : WorldType::planet;
    world.sunOrbit = habitableZone;
    world.satelliteOrbit = PlanetOrbits::planetOrbit0;
    world.hzOffset = 0;
    world.uwp = *uwp;
    world.dayLength = 24;
    world.yearLength = primary.orbitalPeriodHours(habitableZone);
    world.tideLocked = false;
    // The remarks outrank the allegiance, and a default race stands in when neither names one.
    world.prevalentRace = raceFromRemarks(remarks).value_or(raceFromAllegiance(allegiance).value_or(Race()));
    world.worldTags = zoneTags(zone);
    world.tradeClasses = parseTradeClasses(remarks);
    // Unknown digits are 0 by now, so trade classes derived from them would claim things the row
    // doesn't say.
    const bool digitsKnown = !unknown.has(UnknownField::size) && !unknown.has(UnknownField::atmosphere) &&
                             !unknown.has(UnknownField::hydrographics) &&
                             !unknown.has(UnknownField::population) &&
                             !unknown.has(UnknownField::government) && !unknown.has(UnknownField::lawLevel) &&
                             !unknown.has(UnknownField::techLevel);
    // Classes given in the remarks are kept as they are; deriving is only for rows that list none.
    if (world.tradeClasses.empty() && digitsKnown) {
        // A habitable zone in one of the two innermost orbits counts as a twilight zone climate
        // for the derivation, though the world itself isn't marked as tide-locked.
        const bool close = habitableZone == Orbits::starOrbit0 || habitableZone == Orbits::starOrbit1;
        world.tradeClasses =
            deriveTradeClasses(*uwp, close ? ClimateBand::twilightZone : ClimateBand::temperate, false);
    }
    world.notes = worldNotes(remarks, bases, row);
    // The note on unknown values goes first, with the other notes on the following line.
    if (const std::string note = unknownValuesNote(unknown); !note.empty())
        world.notes = world.notes.empty() ? note : note + "\n" + world.notes;
    primary.worlds.push_back(std::move(world));

    StarSystem system;
    system.id = Uuid::random();
    system.name = std::string(name);
    system.stars = std::move(stars);
    system.gasGiant = gasGiants;
    system.planetoidBelts = belts;
    // Without a readable worlds count, the main world is added to the belts and gas giants. For a
    // belt main world with a belts digit of 2 and 3 gas giants this is 1 + 1 + 3 = 5, so the main
    // world isn't counted twice.
    system.totalNumberOfWorlds = parseWholeNumber(worldsText).value_or(belts + 1 + gasGiants);
    system.velmaris = true;
    system.sathar = false;
    system.other = false;
    system.surveyed = true;

    ImportedWorld imported;
    imported.coordinates = GalacticCoordinates{sectorX, sectorY, hex->first, hex->second};
    imported.hexData.id = Uuid::random();
    imported.hexData.coordinates = imported.coordinates;
    imported.hexData.starSystem = std::move(system);
    if (!allegiance.empty())
        imported.hexData.notes =
            "Allegiance: " + allegianceName(allegiance, names) + " (" + std::string(allegiance) + ")";
    // The bare code, empty for none; the readable name appears only in the hex's notes.
    imported.allegiance = std::string(allegiance);
    imported.unknownValues = unknown.any();
    return imported;
}

// Keeps only the worlds from what readSectorWorlds returns.
std::vector<ImportedWorld> parseSectorWorlds(std::string_view text, std::int64_t sectorX,
                                             std::int64_t sectorY) {
    return readSectorWorlds(text, sectorX, sectorY).worlds;
}

}  // namespace orv::TravellerMapImporter
