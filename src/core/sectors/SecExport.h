#pragma once
// What an SEC export writes: one sector of the universe (or all of it when the universe has no
// sector records) with every region, and the file name proposed for it.

#include <cstddef>
#include <string>

namespace orv {

class VelmariUniverse;

struct SecExportJob {
    std::string text;
    std::string proposedFileName;  // "<abbreviation or name>.sec", or "sector.sec" without a record
};

// The sector record at `selectedSectorIndex` and its hexes, in list order; an index past the
// list (or no records) exports every hex without a record.
SecExportJob secExportJob(const VelmariUniverse& universe, std::size_t selectedSectorIndex);

}  // namespace orv
