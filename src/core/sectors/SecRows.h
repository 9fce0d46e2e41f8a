#pragma once
// Reading any sector listing: chooses between the tab-delimited and the column-layout reader,
// and recognises column layouts that neither reads.

#include "core/sectors/SectorRow.h"

#include <string_view>

namespace orv::TravellerMapImporter {

// Which reader a text needs: the first line that is not a comment decides (a TAB and "HEX" in
// any letter case mean a tab-delimited table); a column text whose own header shows another
// layout than SEC's is `otherColumns`, which nothing reads.
enum class SectorTextLayout { columns, tabDelimited, otherColumns };
SectorTextLayout sectorTextLayout(std::string_view text);

struct SectorListing {
    SectorTextLayout layout = SectorTextLayout::columns;
    NumberedRows rows;  // none for otherColumns
};
SectorListing readSectorListing(std::string_view text);

// The rows of the reader that sectorTextLayout chooses (none for another column layout).
SectorRows parseSECRows(std::string_view text);

}  // namespace orv::TravellerMapImporter
