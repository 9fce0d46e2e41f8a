#pragma once
// Reading any sector listing: chooses between the tab-delimited and the column-layout reader.

#include "core/sectors/SectorRow.h"

#include <string_view>

namespace orv::TravellerMapImporter {

// Which reader a text needs: the first line that is not a comment decides (a TAB and "HEX" in
// any letter case mean a tab-delimited table).
enum class SectorTextLayout { columns, tabDelimited };
SectorTextLayout sectorTextLayout(std::string_view text);

// The rows of the reader that sectorTextLayout chooses.
SectorRows parseSECRows(std::string_view text);

}  // namespace orv::TravellerMapImporter
