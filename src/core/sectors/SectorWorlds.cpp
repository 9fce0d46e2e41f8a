/*
 * Reads a whole sector text into worlds while gathering the figures reported about the reading.
 * The listing step settles the column layout first, and an unsupported layout ends the work before
 * any row is looked at.
 */
#include "core/sectors/SectorWorlds.h"

#include "core/sectors/HexPosition.h"
#include "core/sectors/SecRows.h"
#include "core/sectors/WorldRowFields.h"

namespace orv::TravellerMapImporter {

SectorFileWorlds readSectorWorlds(std::string_view text, std::int64_t sectorX, std::int64_t sectorY) {
    static const AllegianceDictionary kNoNames;
    SectorFileWorlds read;
    const SectorListing listing = readSectorListing(text);
    if (listing.layout == SectorTextLayout::otherColumns) {
        read.otherLayout = true;
        return read;
    }
    const NumberedRows& rows = listing.rows;
    read.worlds.reserve(rows.rows.size());
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        const SectorRow& row = rows.rows[i];
        if (auto world = importedWorld(row, sectorX, sectorY, kNoNames)) {
            if (world->unknownValues)
                ++read.withUnknownValues;
            read.worlds.push_back(std::move(*world));
            continue;
        }
        // Reached only when the row gave no world. A hex such as 3301 reads but has column 33, so
        // its line is noted; rows refused for other reasons leave no trace.
        const auto hex = parseHexPosition(rowValue(row, RowField::hex));
        if (hex && !isHexInSector(hex->first, hex->second))
            read.hexOutsideLines.push_back(rows.lines[i]);
    }
    return read;
}

}  // namespace orv::TravellerMapImporter
