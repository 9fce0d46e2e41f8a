#pragma once
// The faction list editor's state: the list's name and the set of ticked faction ids, set once
// from the list it is given (or blank). It touches the universe only in save().

#include "core/factions/FactionColor.h"
#include "core/factions/FactionList.h"
#include "core/universe/FormSaveRule.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

class FactionListForm {
public:
    static constexpr const char* kNoFactionsText =
        "No factions yet \u2014 create factions first to add them to a list.";

    // One checkbox row: a faction of the universe.
    struct Row {
        Uuid id;
        std::string name;       // "Unnamed Faction" for an empty name
        std::string shortName;  // empty: no caption
        FactionColor color = FactionColor::black;
        bool ticked = false;
    };

    explicit FactionListForm(const std::optional<FactionList>& list = std::nullopt);

    std::string name;
    // Ids of factions gone from the universe stay here and count.
    std::set<Uuid> selectedFactionIDs;

    bool isEditing() const { return editing_.has_value(); }
    const std::optional<FactionList>& editingList() const { return editing_; }
    std::string title() const { return isEditing() ? "Edit Faction List" : "Faction List Creation"; }
    std::string saveTitle() const { return isEditing() ? "Save Changes" : "Create List"; }
    // Not while the name is empty once spaces and tabs are trimmed from both ends.
    bool canSave() const;
    // "3 selected"
    std::string selectedText() const;

    // Every faction of the universe by its lower-cased name (stored order among equals).
    std::vector<Row> rows(const VelmariUniverse& universe) const;
    void setTicked(const Uuid& factionID, bool ticked);

    // The list the form describes under `id`: the ticked factions in the universe's order of
    // factions, without ids of factions it no longer holds; the name as typed.
    FactionList list(const Uuid& id, const VelmariUniverse& universe) const;
    // Replaces the stored list with the edited id and keeps the values, or appends and clears
    // the form; writes the file at once. A failed write keeps everything and the store's sentence.
    Status save(VelmariUniverse& universe);
    const std::string& saveMessage() const { return saveRule_.message(); }
    // Where the editor learns that a write still to land has landed.
    FormSaveRule& saveRule() { return saveRule_; }

private:
    std::optional<FactionList> editing_;
    FormSaveRule saveRule_;
};

}  // namespace orv
