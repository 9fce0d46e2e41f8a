#pragma once
// The rows and fixed texts of the faction lists screen: the universe's lists as stored, each
// with the number of faction ids it holds.

#include "core/universe/RecordListModel.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

struct FactionListRows {
    static std::vector<RecordListRow> rows(const VelmariUniverse& universe);
    static RecordListTexts texts();
    // "1 faction", "0 factions": the ids stored, also those of factions that are gone.
    static std::string factionLine(std::size_t count);
};

}  // namespace orv
