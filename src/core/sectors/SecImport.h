#pragma once
// What an SEC file import does to a universe: its worlds become hexes of the chosen sector (with
// allegiance factions), its region block becomes regions, and the sector gets its name record.

#include "core/model/SectorInfo.h"
#include "core/regions/Region.h"
#include "core/sectors/ImportedWorld.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class VelmariUniverse;

// What a merge into the open universe came to.
struct SecMergeCounts {
    std::int64_t imported = 0;  // hexes appended or replaced
    std::int64_t skipped = 0;   // worlds whose hex was taken, without overwriting
    std::int64_t regions = 0;   // regions appended or replaced

    friend bool operator==(const SecMergeCounts&, const SecMergeCounts&) = default;
};

// The main world of each hex gets the faction of its allegiance (created when missing). A world
// whose hex is taken replaces that hex (keeping the hex record's id) when `overwrite` is set and
// is skipped otherwise; a region whose id is taken likewise. The sector record replaces that
// sector's records. One edit: told once and saved once, at its end.
SecMergeCounts mergeSecImport(VelmariUniverse& universe,
                              const std::vector<TravellerMapImporter::ImportedWorld>& worlds,
                              const std::vector<Region>& regions, const SectorInfo& sector, bool overwrite);

// Fills an empty universe: every world lands (a hex listed twice gives two hexes), the regions
// and the sector record. One edit that saves nothing; the caller saves the new universe.
void fillSecUniverse(VelmariUniverse& universe,
                     const std::vector<TravellerMapImporter::ImportedWorld>& worlds,
                     const std::vector<Region>& regions, const SectorInfo& sector);

// What the reading of a file adds to its result line.
struct SecReadNotes {
    std::int64_t unknownValues = 0;         // worlds with values the file left unknown
    std::vector<std::size_t> refusedLines;  // lines refused for a hex outside 0101–3240
    bool windows1252 = false;               // the file was not UTF-8 and was read as Windows-1252
};

// "1 world", "2 worlds", "0 regions".
std::string countedNoun(std::int64_t count, std::string_view noun);
// Imported 3 worlds into "Name" (2 existing skipped), 1 region.
std::string secMergeResultText(const SecMergeCounts& counts, std::string_view universeName);
// Created universe "Name" with 3 worlds and 1 region.
std::string secCreatedResultText(std::string_view universeName, std::int64_t worlds, std::int64_t regions);
// A result line (ending in ".") with the reading's notes: "…; 120 with unknown values." then
// "Lines 7 and 9 refused: their hexes are outside 0101–3240." (the first ten numbers, then how
// many more) and "Read as Windows-1252 text, since the file isn't UTF-8."
std::string withReadNotes(std::string line, const SecReadNotes& notes);

}  // namespace orv
