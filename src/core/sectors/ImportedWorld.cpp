#include "core/sectors/ImportedWorld.h"

#include "core/model/TradeClass.h"
#include "core/sectors/HexPosition.h"
#include "core/sectors/SecRows.h"
#include "core/sectors/SophontRaces.h"
#include "core/sectors/StarList.h"
#include "core/sectors/WorldRowFields.h"
#include "core/util/WholeNumber.h"

#include <algorithm>
#include <utility>

namespace orv::TravellerMapImporter {

std::optional<ImportedWorld> importedWorld(const SectorRow& row, std::int64_t sectorX, std::int64_t sectorY,
                                           const AllegianceDictionary& names) {
    const auto hex = parseHexPosition(rowValue(row, RowField::hex));
    if (!hex)
        return std::nullopt;
    const std::string_view name = rowValue(row, RowField::name);
    const std::string_view uwpText = rowValue(row, RowField::uwp);
    const std::string_view bases = rowValue(row, RowField::bases);
    const std::string_view remarks = rowValue(row, RowField::remarks);
    const std::string_view zone = rowValue(row, RowField::zone);
    const std::string_view pbg = rowValue(row, RowField::pbg);
    const std::string_view allegiance = rowValue(row, RowField::allegiance);
    const std::string_view starsText = rowValue(row, RowField::stars);
    const std::string_view worldsText = rowValue(row, RowField::worlds);

    const std::optional<UWP> uwp = parseUWP(uwpText, bases, pbg);
    if (!uwp)
        return std::nullopt;

    std::int64_t belts = pbgDigit(pbg, 1);
    if (uwp->size == 0)
        belts = std::max<std::int64_t>(belts - 1, 0);  // the main world is a belt itself
    const std::int64_t gasGiants = pbgDigit(pbg, 2);

    std::vector<Star> stars = parseStars(starsText);
    if (stars.empty())
        stars.push_back(defaultStar());
    Star& primary = stars.front();
    const Orbits habitableZone = Star::habitableZoneOrbit(primary.spectralType, primary.luminosity);

    WorldData world;
    world.id = Uuid::random();
    world.name = std::string(name);
    world.mainWorld = true;
    world.type = uwp->size == 0 ? WorldType::asteroidBelt : WorldType::planet;
    world.sunOrbit = habitableZone;
    world.satelliteOrbit = PlanetOrbits::planetOrbit0;
    world.hzOffset = 0;
    world.uwp = *uwp;
    world.dayLength = 24;
    world.yearLength = primary.orbitalPeriodHours(habitableZone);
    world.tideLocked = false;
    world.prevalentRace = raceFromRemarks(remarks).value_or(raceFromAllegiance(allegiance).value_or(Race()));
    world.worldTags = zoneTags(zone);
    world.tradeClasses = parseTradeClasses(remarks);
    if (world.tradeClasses.empty()) {
        const bool close = habitableZone == Orbits::starOrbit0 || habitableZone == Orbits::starOrbit1;
        world.tradeClasses =
            deriveTradeClasses(*uwp, close ? ClimateBand::twilightZone : ClimateBand::temperate, false);
    }
    world.notes = worldNotes(remarks, bases, row);
    primary.worlds.push_back(std::move(world));

    StarSystem system;
    system.id = Uuid::random();
    system.name = std::string(name);
    system.stars = std::move(stars);
    system.gasGiant = gasGiants;
    system.planetoidBelts = belts;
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
    imported.allegiance = std::string(allegiance);
    return imported;
}

std::vector<ImportedWorld> parseSectorWorlds(std::string_view text, std::int64_t sectorX,
                                             std::int64_t sectorY) {
    static const AllegianceDictionary kNoNames;
    std::vector<ImportedWorld> worlds;
    for (const SectorRow& row : parseSECRows(text)) {
        if (auto world = importedWorld(row, sectorX, sectorY, kNoNames))
            worlds.push_back(std::move(*world));
    }
    return worlds;
}

}  // namespace orv::TravellerMapImporter
