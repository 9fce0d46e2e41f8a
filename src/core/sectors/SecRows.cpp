/*
 * Sorts a sector listing into one of three layouts and hands the text to the matching row reader.
 * The tab-delimited test runs first, and the column layout is worked out only when it fails. Both
 * public entry points that choose a layout make these tests in the same order, which must stay so
 * for their answers to agree.
 */
#include "core/sectors/SecRows.h"

#include "core/sectors/ColumnLayout.h"
#include "core/sectors/ColumnRows.h"
#include "core/sectors/SectorText.h"
#include "core/sectors/TabDelimitedRows.h"
#include "core/util/TextServices.h"

namespace orv::TravellerMapImporter {

namespace {

bool isTabDelimited(std::string_view text) {
    for (std::string_view line : splitSectorLines(text)) {
        // front() needs a non-empty line, so this relies on splitSectorLines giving no empty ones.
        if (line.front() == '#')
            continue;
        if (line.find('\t') == std::string_view::npos)
            return false;
        // "Hex\tName" passes; a first line with a TAB but no "HEX" fails, whatever follows.
        return TextServices::uppercased(line).find("HEX") != std::string::npos;
    }
    return false;
}

}  // namespace

SectorTextLayout sectorTextLayout(std::string_view text) {
    if (isTabDelimited(text))
        return SectorTextLayout::tabDelimited;
    return columnLayout(text).sec ? SectorTextLayout::columns : SectorTextLayout::otherColumns;
}

SectorListing readSectorListing(std::string_view text) {
    SectorListing listing;
    if (isTabDelimited(text)) {
        listing.layout = SectorTextLayout::tabDelimited;
        listing.rows = readTabDelimitedRows(text);
        return listing;
    }
    const ColumnLayout layout = columnLayout(text);
    if (!layout.sec) {
        listing.layout = SectorTextLayout::otherColumns;
        return listing;
    }
    // The layout keeps its default here, which is columns.
    listing.rows = readColumnRows(text, layout.hexColumn);
    return listing;
}

SectorRows parseSECRows(std::string_view text) {
    return readSectorListing(text).rows.rows;
}

}  // namespace orv::TravellerMapImporter
