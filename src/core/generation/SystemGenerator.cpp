/*
 * Holds one generated system between the moment it is rolled and the moment it is stored in a
 * universe. generateSystem turns the options into a new shown system, setMainWorld edits that
 * system in place, and commitSystem stores a copy at the hex the options name. The committed_ flag
 * links these steps: a new roll clears it, a commit sets it, and a set flag makes the next commit
 * renew the ids.
 */
#include "core/generation/SystemGenerator.h"

#include "core/generation/SystemGeneration.h"
#include "core/model/Star.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/RandomSource.h"

#include <utility>

namespace orv {

namespace {

// Recurses through nested satellites, so no level of the copy keeps an old id.
void renewIds(WorldData& world) {
    world.id = Uuid::random();
    for (WorldData& satellite : world.satellites)
        renewIds(satellite);
}

void renewIds(StarSystem& system) {
    system.id = Uuid::random();
    for (Star& star : system.stars) {
        star.id = Uuid::random();
        for (WorldData& world : star.worlds)
            renewIds(world);
    }
}

}  // namespace

// The first system comes from fixed arguments, not from options_, whose randomTL starts out true.
SystemGenerator::SystemGenerator()
    : starSystem_(generateStarSystem(std::nullopt, false, TechnologyLevel::tl4, false)) {}

void SystemGenerator::generateSystem() {
    // A reference, not a copy: the luminosity written to options_ below is read back through o for
    // the star and its mass range.
    const Options& o = options_;
    if (o.randomStar) {
        starSystem_ = generateStarSystem(std::nullopt, o.binary, o.maxTechLevel, o.randomTL);
    } else {
        if (o.randomLuminosity)
            options_.luminosity = randomLuminosityClass(o.spectralType, o.temperature);
        Star star;
        star.id = Uuid::random();
        star.spectralType = o.spectralType;
        star.temperature = o.temperature;
        star.luminosity = o.luminosity;
        const auto [lowest, highest] = Star::massRange(o.spectralType, o.luminosity);
        star.mass = RandomSource::current().uniformDouble(lowest, highest);
        star.orbit = Orbits::starOrbitP;
        starSystem_ = generateStarSystem(std::move(star), false, o.maxTechLevel, o.randomTL);
    }
    committed_ = false;
}

std::optional<WorldData> SystemGenerator::mainWorld() const {
    return starSystem_.mainWorld();
}

// The record is replaced whole, id included. committed_ stays as it was, so an edited system that
// was already stored still gets fresh ids at its next commit.
bool SystemGenerator::setMainWorld(WorldData world) {
    const auto index = starSystem_.mainWorldIndex();
    if (!index)
        return false;
    starSystem_.stars[index->star].worlds[index->world] = std::move(world);
    return true;
}

GalacticCoordinates SystemGenerator::targetCoordinates() const {
    GalacticCoordinates coordinates;
    coordinates.sectorX = options_.sectorX;
    coordinates.sectorY = options_.sectorY;
    coordinates.column = options_.homeworldColumn;
    coordinates.row = options_.homeworldRow;
    return coordinates;
}

// Looks up the same hex as commitSystem does, so the button label matches what a commit would do.
bool SystemGenerator::targetHexOccupied(const VelmariUniverse& universe) const {
    return universe.hexDataAt(targetCoordinates()) != nullptr;
}

std::string_view SystemGenerator::commitButtonLabel(const VelmariUniverse& universe) const {
    return targetHexOccupied(universe) ? "Replace" : "Save";
}

void SystemGenerator::commitSystem(VelmariUniverse& universe) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = targetCoordinates();
    hex.starSystem = starSystem_;
    // Only the copy is renewed; the shown system keeps its ids. A first commit therefore stores
    // the very ids shown.
    if (committed_)
        renewIds(hex.starSystem);
    hex.starSystem.name = options_.systemName;
    hex.starSystem.velmaris = options_.velmarisAware;
    hex.starSystem.sathar = options_.satharAware;
    hex.starSystem.other = options_.otherAware;
    hex.starSystem.surveyed = options_.surveyed;
    hex.notes = options_.systemNotes;

    // Held to the end of the function so that the replace or insert happens within this edit.
    auto edit = universe.beginEdit(SaveMode::now);
    if (const HexData* occupant = universe.hexDataAt(hex.coordinates)) {
        // The id is copied out first because occupant points at data of the universe that replace
        // is about to change.
        const Uuid occupantId = occupant->id;
        (void)universe.replace(occupantId, std::move(hex));
    } else {
        universe.insert(std::move(hex));
    }
    committed_ = true;
}

}  // namespace orv
