#pragma once
// The main window's navigation state: the sidebar selection, the expanded faction groups, and
// what happens to them when the open universe changes. The detail area shows `selection()`.

#include "core/app/Destination.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <optional>
#include <set>
#include <string>

namespace orv {

class UniverseChange;

class ControlViewModel {
public:
    // `selectedRecord`: the selected faction's record was changed or removed in the open
    // universe; the selection and the detail screen stay, and the screen decides how to take it.
    enum class Change { selection, expandedCategories, factionsSectionExpanded, selectedRecord };

    // Starts on the star map, with the factions section and every group collapsed.
    ControlViewModel() = default;

    const std::optional<Destination>& selection() const { return selection_; }
    void select(std::optional<Destination> destination);

    const std::set<std::string>& expandedCategories() const { return expandedCategories_; }
    bool isExpanded(const std::string& category) const { return expandedCategories_.contains(category); }
    void toggleCategory(const std::string& category);

    bool factionsSectionExpanded() const { return factionsSectionExpanded_; }
    void setFactionsSectionExpanded(bool expanded);

    // After the open universe's id changed: a faction selection becomes none, any other stays.
    void clearFactionSelection();

    // Identity of the detail screen: a new text means a fresh screen (the destination's case,
    // the faction's id for a faction, and the open universe's id).
    std::string detailIdentity(const Uuid& universeId) const;

    // Told every change of the open universe: announces `selectedRecord` when it touched the
    // selected faction.
    void universeChanged(const UniverseChange& change);

    Signal<Change> changed;

private:
    std::optional<Destination> selection_ = Destination::of(Destination::Kind::starmap);
    std::set<std::string> expandedCategories_;
    bool factionsSectionExpanded_ = false;
};

}  // namespace orv
