#include "core/sectors/SecRows.h"

#include "core/sectors/ColumnRows.h"
#include "core/sectors/SectorText.h"
#include "core/sectors/TabDelimitedRows.h"
#include "core/util/TextServices.h"

namespace orv::TravellerMapImporter {

SectorTextLayout sectorTextLayout(std::string_view text) {
    for (std::string_view line : splitSectorLines(text)) {
        if (line.front() == '#')
            continue;
        if (line.find('\t') == std::string_view::npos)
            return SectorTextLayout::columns;
        return TextServices::uppercased(line).find("HEX") != std::string::npos
                   ? SectorTextLayout::tabDelimited
                   : SectorTextLayout::columns;
    }
    return SectorTextLayout::columns;
}

SectorRows parseSECRows(std::string_view text) {
    return sectorTextLayout(text) == SectorTextLayout::tabDelimited ? parseTabDelimitedRows(text)
                                                                    : parseColumnRows(text);
}

}  // namespace orv::TravellerMapImporter
