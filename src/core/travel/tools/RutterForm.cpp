/*
 * Holds the values of one rutter being created or edited and turns them into a record on saving.
 * The constructor copies a given rutter into the fields and remembers it as the edited one;
 * rutter() builds the record back from the fields. save() checks the faction and hands the rest to
 * the save rule through callbacks, and after an append the form starts over as a blank creation
 * form.
 */
#include "core/travel/tools/RutterForm.h"

#include "core/regions/editing/HexPositionFields.h"
#include "core/systems/RutterDestinations.h"
#include "core/universe/RecordSave.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

RutterForm::RutterForm(const std::optional<Rutter>& rutter) : editing_(rutter) {
    if (!rutter)
        return;
    editing_->legacyFaction.reset();
    factionID = rutter->factionID;
    mainTradeRoute = rutter->mainTradeRoute;
    age = rutter->age;
    start = rutter->start;
    end = rutter->end;
}

std::string RutterForm::title(const VelmariUniverse& universe) const {
    const std::string plural = rutterSectionTitle(universe);
    return isEditing() ? "Edit " + plural : plural + " Creation";
}

bool RutterForm::offersForm(const VelmariUniverse& universe) {
    return !universe.factions().empty();
}

std::vector<FactionMenuRow> RutterForm::factionChoices(const VelmariUniverse& universe) {
    // Sorts pointers into the universe's own list, so no faction is copied for the ordering.
    std::vector<const Faction*> factions;
    factions.reserve(universe.factions().size());
    for (const Faction& faction : universe.factions())
        factions.push_back(&faction);
    std::vector<FactionMenuRow> rows;
    rows.reserve(factions.size());
    for (const Faction* faction : sortedByFactionName(std::move(factions)))
        rows.push_back(factionMenuRow(*faction));
    return rows;
}

std::string RutterForm::startCode() const {
    return HexPositionFields::hexText(start);
}

std::string RutterForm::endCode() const {
    return HexPositionFields::hexText(end);
}

Rutter RutterForm::rutter(const Uuid& id) const {
    Rutter r;
    r.id = id;
    // Without a faction the record gets a default id; save() returns before such a record is
    // built.
    r.factionID = factionID.value_or(Uuid{});
    r.start = start;
    r.end = end;
    r.mainTradeRoute = mainTradeRoute;
    r.age = age;
    return r;
}

Status RutterForm::save(VelmariUniverse& universe) {
    // canSave() only knows that a faction was picked; it may have been deleted since, so it is
    // looked up again here.
    if (!factionID || !universe.find<Faction>(*factionID))
        return {};
    return saveRule_.save(
        editing_, [this](const Uuid& id) { return rutter(id); },
        [&](const Rutter& saved) { return saveRecord(universe, saved); },
        [this] {
            // Appended: the form waits for the next rutter, whether it created one or put an
            // edited rutter back that had been deleted meanwhile.
            resetForm();
            // resetForm() leaves the edited rutter alone, so it is dropped separately; otherwise
            // isEditing() would stay true for the next rutter.
            editing_.reset();
        });
}

void RutterForm::resetForm() {
    factionID.reset();
    mainTradeRoute = false;
    age = RutterAge::recent;
    start = {};
    end = {};
}

}  // namespace orv
