#pragma once
// The rows and fixed texts of the region, label and nebula list screens. Rows are worked out
// afresh from the universe's arrays, which these screens never reorder.

#include "core/regions/Nebula.h"
#include "core/regions/Region.h"
#include "core/regions/StarmapLabel.h"
#include "core/universe/RecordListModel.h"

#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

struct OverlayLists {
    // Regions by lower-cased name, labels by lower-cased text (code-point order, stored order
    // among equals); nebulae as stored.
    static std::vector<RecordListRow> regionRows(const VelmariUniverse& universe);
    static std::vector<RecordListRow> labelRows(const VelmariUniverse& universe);
    static std::vector<RecordListRow> nebulaRows(const VelmariUniverse& universe);

    static RecordListTexts regionTexts();
    static RecordListTexts labelTexts();
    static RecordListTexts nebulaTexts();

    static std::string anchorLine(const Region& region);         // "1 anchor · closed"
    static std::string positionLine(const StarmapLabel& label);  // "00-0312 · 14 pt · Sector Name"
    static std::string hexLine(const Nebula& nebula);            // "0 hexes"
    // The circle of a nebula's row, by its kind.
    static ColorComponents nebulaSwatch(NebulaType type);
};

}  // namespace orv
