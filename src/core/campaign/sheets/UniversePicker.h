#pragma once
// The universe picker of the campaign sheets: one row per universe the manager lists, in its
// order, each standing for its universe's id, and no row for "no universe". It shows the sheet's
// choice, or the open universe while there is none; a chosen id that no row has (its universe
// was deleted) shows as the picker's placeholder text instead of a row.

#include "core/universe/UniverseManager.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class UniversePicker {
public:
    explicit UniversePicker(const UniverseManager& manager) : manager_(&manager) {}

    // What the rows show, read afresh from the manager (it may list anew while a sheet is open).
    const std::vector<UniverseManager::Header>& rows() const { return manager_->headers(); }

    const std::optional<Uuid>& selectedUniverseID() const { return selected_; }
    void setSelectedUniverseID(std::optional<Uuid> id) { selected_ = id; }
    // Choosing a row stores its id; a row that is not there changes nothing.
    void choose(std::size_t row);

    // The id the picker stands for: the choice, else the open universe's.
    Uuid shownID() const;
    // The row of that id; none when no row has it.
    std::optional<std::size_t> shownRow() const;
    // The text shown in place of a row when none has the id.
    std::string placeholderText() const;

private:
    const UniverseManager* manager_;
    std::optional<Uuid> selected_;
};

}  // namespace orv
