/*
 * Translates between a selection held as a record id and a row position, with the new-record row
 * sitting just past the last record.
 */
#include "core/universe/RecordListModel.h"

#include <algorithm>

namespace orv {

std::optional<std::size_t> RecordListModel::chosenRow(const std::vector<RecordListRow>& rows) const {
    if (!selection_)
        return std::nullopt;
    if (selection_->isNew())
        return rows.size();
    // The new-record case has returned above, so the id dereferenced here is present.
    const auto it = std::find_if(rows.begin(), rows.end(),
                                 [&](const RecordListRow& r) { return r.id == *selection_->id; });
    if (it == rows.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - rows.begin());
}

RecordListSelection RecordListModel::selectionOfRow(const std::vector<RecordListRow>& rows,
                                                    std::size_t position) {
    // With three rows, positions 0 to 2 give record ids and 3 or more gives the new-record row,
    // which mirrors chosenRow() returning rows.size().
    if (position >= rows.size())
        return RecordListSelection::newRecord();
    return RecordListSelection::record(rows[position].id);
}

std::vector<Uuid> RecordListModel::idsAt(const std::vector<RecordListRow>& rows,
                                         const std::vector<std::size_t>& positions) {
    std::vector<Uuid> ids;
    for (std::size_t p : positions)
        if (p < rows.size())
            ids.push_back(rows[p].id);
    return ids;
}

}  // namespace orv
