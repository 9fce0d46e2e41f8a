/*
 * Puts parsed sector worlds and regions into a universe and words the outcome for the user. Both
 * paths first give each main world its faction through hexesWithFactions: mergeSecImport then
 * checks every hex and region against what the universe holds and counts the outcome, while
 * fillSecUniverse inserts without checking, as suits a new universe. The text functions build the
 * result sentence from those counts, and withReadNotes adds what was noticed while reading.
 */
#include "core/sectors/SecImport.h"

#include "core/sectors/ImportFactionResolver.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>
#include <utility>

namespace orv {

using TravellerMapImporter::ImportedWorld;

namespace {

// The world's hex with its main world (the first world of the first star) in the faction.
HexData hexWithFaction(const ImportedWorld& world, const std::optional<Uuid>& faction) {
    HexData hex = world.hexData;
    // front() on an empty list is undefined, so both lists are checked first. The assignment
    // replaces any factions already set.
    if (faction && !hex.starSystem.stars.empty() && !hex.starSystem.stars.front().worlds.empty())
        hex.starSystem.stars.front().worlds.front().factionIDs = {*faction};
    return hex;
}

std::vector<HexData> hexesWithFactions(ImportFactionResolver& resolver,
                                       const std::vector<ImportedWorld>& worlds) {
    std::vector<HexData> hexes;
    hexes.reserve(worlds.size());
    for (const ImportedWorld& world : worlds)
        hexes.push_back(
            hexWithFaction(world, resolver.factionForAllegiance(world.allegiance, world.coordinates)));
    return hexes;
}

}  // namespace

SecMergeCounts mergeSecImport(VelmariUniverse& universe, const std::vector<ImportedWorld>& worlds,
                              const std::vector<Region>& regions, const SectorInfo& sector, bool overwrite) {
    // Spans the whole merge, so its many changes end in a single save when the edit goes out of
    // scope.
    UniverseEdit edit = universe.beginEdit(SaveMode::now);
    ImportFactionResolver resolver(universe, {});
    SecMergeCounts counts;
    // The full list is built before the loop starts, so every allegiance is resolved before the
    // first hex goes in.
    for (HexData& hex : hexesWithFactions(resolver, worlds)) {
        // Two rows for one free hex therefore collide: without overwrite they count as 1 imported
        // and 1 skipped, with it as 2 imported and the later row stays.
        const HexData* taken = universe.hexDataAt(hex.coordinates);  // hexes added just now included
        if (!taken) {
            universe.insert(std::move(hex));
            ++counts.imported;
        } else if (overwrite) {
            // The record at that place keeps its id: a new id would make the universe rebuild its
            // lookup of every hex for each replaced one.
            const Uuid id = taken->id;
            hex.id = id;
            (void)universe.replace(id, std::move(hex));
            ++counts.imported;
        } else {
            ++counts.skipped;
        }
    }
    for (const Region& region : regions) {
        // Regions are matched by id, not name. One left alone because overwrite is off is not
        // counted as skipped.
        if (!universe.find<Region>(region.id)) {
            universe.insert(region);
            ++counts.regions;
        } else if (overwrite) {
            (void)universe.replace(region);
            ++counts.regions;
        }
    }
    // Runs whatever overwrite says, even when every world was skipped.
    universe.upsertSector(sector);
    return counts;
}

void fillSecUniverse(VelmariUniverse& universe, const std::vector<ImportedWorld>& worlds,
                     const std::vector<Region>& regions, const SectorInfo& sector) {
    // Nothing is saved here; the caller attaches storage afterwards and sees to the write.
    UniverseEdit edit = universe.beginEdit(SaveMode::none);
    ImportFactionResolver resolver(universe, {});
    for (HexData& hex : hexesWithFactions(resolver, worlds))
        universe.insert(std::move(hex));
    universe.setRegions(regions);
    universe.upsertSector(sector);
}

std::string countedNoun(std::int64_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

std::string secMergeResultText(const SecMergeCounts& counts, std::string_view universeName) {
    std::string text =
        "Imported " + countedNoun(counts.imported, "world") + " into \"" + std::string(universeName) + "\"";
    // With 3 imported, 1 skipped and 2 regions for "Home" the text is: Imported 3 worlds into
    // "Home" (1 existing skipped), 2 regions.
    if (counts.skipped >= 1)
        text += " (" + std::to_string(counts.skipped) + " existing skipped)";
    if (counts.regions >= 1)
        text += ", " + countedNoun(counts.regions, "region");
    return text + ".";
}

std::string secCreatedResultText(std::string_view universeName, std::int64_t worlds, std::int64_t regions) {
    std::string text =
        "Created universe \"" + std::string(universeName) + "\" with " + countedNoun(worlds, "world");
    if (regions > 0)
        text += " and " + countedNoun(regions, "region");
    return text + ".";
}

namespace {

constexpr std::size_t kListedLines = 10;

std::string refusedLinesText(const std::vector<std::size_t>& lines) {
    const std::size_t listed = std::min(lines.size(), kListedLines);
    std::string numbers;
    for (std::size_t i = 0; i < listed; ++i) {
        // " and " goes before the last number only when none is left out: 3 lines read "4, 7 and
        // 9", while 12 lines give ten numbers with commas and then " and 2 more".
        if (i > 0)
            numbers += i + 1 == listed && lines.size() == listed ? " and " : ", ";
        numbers += std::to_string(lines[i]);
    }
    if (lines.size() > listed)
        numbers += " and " + std::to_string(lines.size() - listed) + " more";
    if (lines.size() == 1)
        return "Line " + numbers + " refused: its hex is outside 0101\u20133240.";
    return "Lines " + numbers + " refused: their hexes are outside 0101\u20133240.";
}

}  // namespace

std::string withReadNotes(std::string line, const SecReadNotes& notes) {
    // Comes first because it reopens the sentence: the closing full stop is dropped so that "; 2
    // with unknown values." can follow. The later notes are whole sentences and are simply
    // appended.
    if (notes.unknownValues > 0) {
        if (!line.empty() && line.back() == '.')
            line.pop_back();
        line += "; " + std::to_string(notes.unknownValues) + " with unknown values.";
    }
    if (!notes.refusedLines.empty())
        line += " " + refusedLinesText(notes.refusedLines);
    if (notes.windows1252)
        line += " Read as Windows-1252 text, since the file isn't UTF-8.";
    return line;
}

}  // namespace orv
