#pragma once
// The rules of the list screens that pair a list of one kind of universe record with its editor
// (regions, labels, nebulae, faction lists): what is chosen, which editor the detail pane holds,
// and which records the rows acted on stand for. Records are chosen by id and looked up in the
// open universe, never kept as copies.

#include "core/factions/FactionColor.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orv {

// The new-record row, or one record by its id.
struct RecordListSelection {
    std::optional<Uuid> id;  // none: the new-record row

    static RecordListSelection newRecord() { return {}; }
    static RecordListSelection record(const Uuid& recordID) { return {recordID}; }
    bool isNew() const { return !id.has_value(); }
    friend bool operator==(const RecordListSelection&, const RecordListSelection&) = default;
};

// One record row, as shown.
struct RecordListRow {
    Uuid id;
    std::string title;                      // one line
    std::string subtitle;                   // caption font, dimmed
    std::string detail;                     // a smaller third line; empty for none
    std::optional<ColorComponents> swatch;  // the circle before the texts; none for no circle
    std::string note;                       // a fourth line, smaller still; empty for none
    bool squareSwatch = false;              // a square rather than a circle
};

// The fixed texts of one list screen.
struct RecordListTexts {
    std::string header;       // "Regions"
    std::string emptyText;    // "No regions", shown instead of record rows
    std::string newRowTitle;  // "New Region"
    std::string placeholderTitle;
    std::string placeholderSymbol;
    std::string placeholderDescription;
};

class RecordListModel {
public:
    // A screen opens on the new-record row, with the editor of a new record.
    RecordListModel() = default;

    // Nothing chosen (the list's choice cleared) is its own state: the detail pane shows the placeholder.
    const std::optional<RecordListSelection>& selection() const { return selection_; }
    void choose(std::optional<RecordListSelection> selection) { selection_ = std::move(selection); }
    // Every deletion, of the chosen record or another, returns to the new-record row.
    void recordsDeleted() { selection_ = RecordListSelection::newRecord(); }

    // The detail pane holds an editor built for `shown` (none: the placeholder). It gives way to
    // a fresh one, dropping unsaved input, only when the chosen row's identity differs from it:
    // new against an id, or one id against another; a change to the chosen record does not.
    bool detailIsStale(const std::optional<RecordListSelection>& shown) const { return shown != selection_; }

    // The row that shows as chosen: a record row's position, `rows.size()` for the new-record row
    // (it follows the records), none when nothing is chosen or the chosen record is gone.
    std::optional<std::size_t> chosenRow(const std::vector<RecordListRow>& rows) const;
    // The selection a row stands for; positions past the records are the new-record row.
    static RecordListSelection selectionOfRow(const std::vector<RecordListRow>& rows, std::size_t position);
    // The ids of the records shown at these positions (in the shown order); others are ignored.
    static std::vector<Uuid> idsAt(const std::vector<RecordListRow>& rows,
                                   const std::vector<std::size_t>& positions);

private:
    std::optional<RecordListSelection> selection_ = RecordListSelection::newRecord();
};

}  // namespace orv
