/*
 * Applies the editing pane's choices to one world, which it reaches only through the binding's
 * read and write functions. The setters go through update, which reads the world, changes a copy
 * and writes it back if it differs. The zone toggles are kept here with the id of the world they
 * were read from, so worldMayHaveChanged has to be called when the binding may lead to another
 * world.
 */
#include "core/systems/editing/WorldEditForm.h"

#include "core/systems/editing/RaceMenu.h"
#include "core/systems/editing/WorldFactionsMenu.h"
#include "core/systems/editing/WorldTagMenu.h"

#include "core/util/DialogService.h"

#include <utility>

namespace orv {

WorldEditForm::WorldEditForm(WorldBinding binding) : binding_(std::move(binding)) {
    syncZoneState();
}

std::optional<WorldData> WorldEditForm::world() const {
    return binding_.read ? binding_.read() : std::nullopt;
}

void WorldEditForm::syncZoneState() {
    const auto current = world();
    zones_ = current ? ZoneToggles::of(*current) : ZoneToggles{};
    zonesWorldId_ = current ? std::optional<Uuid>(current->id) : std::nullopt;
}

void WorldEditForm::worldMayHaveChanged() {
    const auto current = world();
    const std::optional<Uuid> id = current ? std::optional<Uuid>(current->id) : std::nullopt;
    // Compares ids, not contents: edits to the same world leave the toggles alone, while another
    // world or none rereads them.
    if (id != zonesWorldId_)
        syncZoneState();
}

bool WorldEditForm::update(const std::function<void(WorldData&)>& change) {
    const auto current = world();
    if (!current)
        return false;
    WorldData edited = *current;
    change(edited);
    if (edited != *current && binding_.write)
        binding_.write(std::move(edited));
    // True says that a world was there, even if nothing had to be written.
    return true;
}

bool WorldEditForm::chooseProfileOption(ProfileRow row, std::int64_t value) {
    bool offered = false;
    // The result of update isn't enough here, as it tells only whether a world exists. Without one
    // the lambda doesn't run and `offered` stays false.
    update([&](WorldData& w) { offered = orv::chooseProfileOption(w, row, value); });
    return offered;
}

bool WorldEditForm::toggleBase(Base base) {
    return update([base](WorldData& w) { orv::toggleBase(w, base); });
}

bool WorldEditForm::applyZones() {
    // Works from the whole of zones_, so a setter has to update it before calling this.
    return update([this](WorldData& w) { applyZoneTags(w.worldTags, zones_); });
}

bool WorldEditForm::setRedZone(bool on) {
    zones_.setRedZone(on);
    return applyZones();
}

bool WorldEditForm::setAmberZone(bool on) {
    zones_.setAmberZone(on);
    return applyZones();
}

bool WorldEditForm::setRefuellingStop(bool on) {
    zones_.setRefuellingStop(on);
    return applyZones();
}

bool WorldEditForm::toggleWorldTag(WorldTag tag) {
    return update([tag](WorldData& w) { orv::toggleWorldTag(w.worldTags, tag); });
}

bool WorldEditForm::randomizeWorldTags() {
    return update([](WorldData& w) { w.worldTags = randomWorldTags(); });
}

bool WorldEditForm::setName(std::string name) {
    // Moving out of the captured name works because update runs the change at most once, before it
    // returns.
    return update([&name](WorldData& w) { w.name = std::move(name); });
}

bool WorldEditForm::setNotes(std::string notes) {
    return update([&notes](WorldData& w) { w.notes = std::move(notes); });
}

bool WorldEditForm::chooseRace(Race race) {
    return update([&race](WorldData& w) { w.prevalentRace = std::move(race); });
}

bool WorldEditForm::addFaction(const Uuid& factionId) {
    return update([&factionId](WorldData& w) { addFactionToWorld(w, factionId); });
}

bool WorldEditForm::clearFactions() {
    return update([](WorldData& w) { clearWorldFactions(w); });
}

bool WorldEditForm::commitCustomRace(VelmariUniverse& universe) {
    bool added = false;
    // The universe's list is extended inside the change, so without a world nothing is added to
    // it.
    update([&](WorldData& w) { added = orv::commitCustomRace(universe, w, draftCustomRaceName_); });
    return added;
}

bool WorldEditForm::addCustomRace(DialogService& dialogs, VelmariUniverse& universe) {
    beginAddCustomRace();
    TextPrompt prompt;
    prompt.title = kAddCustomRaceTitle;
    prompt.message = kAddCustomRaceMessage;
    prompt.placeholder = "Race name";
    prompt.initialText = draftCustomRaceName_;
    prompt.acceptTitle = "Add";
    const auto typed = dialogs.promptText(prompt);
    // Only cancelling ends here; an accepted blank text goes on to the commit, which turns it
    // down.
    if (!typed)
        return false;
    draftCustomRaceName_ = *typed;
    return commitCustomRace(universe);
}

}  // namespace orv
