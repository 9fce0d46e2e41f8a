/*
 * Holds the sidebar's state and emits changed after updating it, so a listener already reads the
 * new value. Setting the same selection or section state again emits nothing. A change to the
 * selected faction's record is announced separately and leaves the selection as it is.
 */
#include "core/app/ControlViewModel.h"

#include "core/universe/UniverseChange.h"

namespace orv {

void ControlViewModel::select(std::optional<Destination> destination) {
    if (selection_ == destination) return;
    selection_ = std::move(destination);
    changed.emit(Change::selection);
}

void ControlViewModel::toggleCategory(const std::string& category) {
    // erase() returns 0 when the category was not expanded, and only then is it inserted, so one
    // lookup decides the direction.
    if (!expandedCategories_.erase(category)) expandedCategories_.insert(category);
    changed.emit(Change::expandedCategories);
}

void ControlViewModel::setFactionsSectionExpanded(bool expanded) {
    if (factionsSectionExpanded_ == expanded) return;
    factionsSectionExpanded_ = expanded;
    changed.emit(Change::factionsSectionExpanded);
}

void ControlViewModel::clearFactionSelection() {
    if (selection_ && selection_->kind == Destination::Kind::faction) select(std::nullopt);
}

std::string ControlViewModel::detailIdentity(const Uuid& universeId) const {
    // Gives texts such as "<universe>/none", "<universe>/starmap" or "<universe>/faction/<id>", so
    // two factions get different identities under the same kind.
    std::string identity = universeId.toString() + "/";
    if (!selection_) return identity + "none";
    identity += toString(selection_->kind);
    if (selection_->faction)
        identity += "/" + selection_->faction->toString();
    return identity;
}

void ControlViewModel::universeChanged(const UniverseChange& change) {
    if (!selection_ || !selection_->faction)
        return;
    if (change.records(UniverseField::factions).touches(*selection_->faction))
        changed.emit(Change::selectedRecord);
}

}  // namespace orv
