/*
 * Edits a private copy of one hex's system and writes it to the universe on saving. Body edits go
 * through changeSystem, writeWorld or writeStar and header edits through setHeaderValue; all of
 * them compare with the current state and emit `changed` only on a difference. The awareness and
 * surveyed flags live beside the system copy and are merged back in store. The selection can
 * outlive its body, so pane and the checks before duplicating, deleting or removing look its id up
 * again. Saving first checks the coordinates for another hex, then stores under a SaveWatch.
 */
#include "core/systems/editing/SystemEditorSession.h"

#include "core/generation/BodyRegeneration.h"
#include "core/model/SystemEditing.h"
#include "core/universe/SaveWatch.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/DialogService.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

std::int64_t clampedTo(std::int64_t value, std::int64_t low, std::int64_t high) {
    // Above the top first, then below the bottom.
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}

}  // namespace

// Members are initialized in declaration order, so system_ is already filled when defaultSelection
// reads it for selection_, the last member. The universe is held by reference and must outlive the
// session.
SystemEditorSession::SystemEditorSession(VelmariUniverse& universe, const HexData& hex)
    : universe_(universe),
      originalHexID_(hex.id),
      system_(hex.starSystem),
      systemNotes_(hex.notes),
      velmarisAware_(hex.starSystem.velmaris),
      satharAware_(hex.starSystem.sathar),
      otherAware_(hex.starSystem.other),
      surveyed_(hex.starSystem.surveyed),
      sectorX_(hex.coordinates.sectorX),
      sectorY_(hex.coordinates.sectorY),
      column_(hex.coordinates.column),
      row_(hex.coordinates.row),
      selection_(defaultSelection()) {}

void SystemEditorSession::announce(const Changes& changes) {
    changed.emit(changes);
}

// --- header ---

std::string SystemEditorSession::title() const {
    return system_.name.empty() ? coordinates().description() : system_.name;
}

std::string SystemEditorSession::locationLine() const {
    return "HEX: " + universe_.locationLabel(coordinates());
}

std::string SystemEditorSession::firstAwarenessLabel() const {
    return universe_.usesTravellerTechLevels() ? "Imperium" : "Velmaris";
}

std::string SystemEditorSession::secondAwarenessLabel() const {
    return universe_.usesTravellerTechLevels() ? "Zhodani" : "Sathar";
}

std::string SystemEditorSession::countLabel(const std::string& prefix, std::int64_t value) {
    return prefix + std::to_string(value);
}

std::string SystemEditorSession::sectorLabel(const std::string& prefix, std::int64_t value) {
    return prefix + GalacticCoordinates::sectorXLabel(value);
}

// Both arguments deduce T, so the value must have exactly the member's type. A control that writes
// back the value it was just shown causes no announcement. The value is stored before the
// announcement, so listeners read the new one.
template <class T>
void SystemEditorSession::setHeaderValue(T& member, T value) {
    if (member == value)
        return;
    member = std::move(value);
    announce({.header = true});
}

void SystemEditorSession::setName(std::string name) {
    setHeaderValue(system_.name, std::move(name));
}

void SystemEditorSession::setGasGiant(std::int64_t count) {
    setHeaderValue(system_.gasGiant, count);
}

void SystemEditorSession::setPlanetoidBelts(std::int64_t count) {
    setHeaderValue(system_.planetoidBelts, count);
}

void SystemEditorSession::setVelmarisAware(bool on) {
    setHeaderValue(velmarisAware_, on);
}

void SystemEditorSession::setSatharAware(bool on) {
    setHeaderValue(satharAware_, on);
}

void SystemEditorSession::setOtherAware(bool on) {
    setHeaderValue(otherAware_, on);
}

void SystemEditorSession::setSurveyed(bool on) {
    setHeaderValue(surveyed_, on);
}

void SystemEditorSession::setSectorX(std::int64_t value) {
    setHeaderValue(sectorX_, value);
}

void SystemEditorSession::setSectorY(std::int64_t value) {
    setHeaderValue(sectorY_, value);
}

void SystemEditorSession::setColumn(std::int64_t value) {
    // Clamped before the comparison with the stored column: 40 becomes 32, and if the column is 32
    // already, nothing is announced.
    setHeaderValue(column_, clampedTo(value, kColumnMin, kColumnMax));
}

void SystemEditorSession::setRow(std::int64_t value) {
    setHeaderValue(row_, clampedTo(value, kRowMin, kRowMax));
}

void SystemEditorSession::setSystemNotes(std::string notes) {
    setHeaderValue(systemNotes_, std::move(notes));
}

// --- selection ---

std::optional<EditorSelection> SystemEditorSession::defaultSelection() const {
    // The main world comes first. Without one, the first world of the first star that has worlds
    // is taken: with an empty primary and two worlds at its companion, the companion's first. A
    // system without worlds gives no selection.
    if (auto index = system_.mainWorldIndex())
        return EditorSelection::world(system_.stars[index->star].worlds[index->world].id);
    for (const Star& star : system_.stars)
        if (!star.worlds.empty())
            return EditorSelection::world(star.worlds.front().id);
    return std::nullopt;
}

void SystemEditorSession::selectDefault() {
    select(defaultSelection());
}

void SystemEditorSession::select(std::optional<EditorSelection> selection) {
    if (selection_ == selection)
        return;
    selection_ = std::move(selection);
    announce({.selection = true});
}

SystemEditorSession::Pane SystemEditorSession::pane() const {
    // No selection and a selection whose body has gone are different cases: the first gives
    // `hint`, the second `nothing`.
    if (!selection_)
        return Pane::hint;
    if (selection_->isWorld())
        return system_.indexOfWorld(selection_->id) ? Pane::world : Pane::nothing;
    return star(selection_->id) ? Pane::star : Pane::nothing;
}

// --- bindings ---

std::optional<WorldData> SystemEditorSession::world(const Uuid& id) const {
    auto index = system_.indexOfWorld(id);
    if (!index)
        return std::nullopt;
    // Returns a copy, so changing it has no effect on the session until it goes through
    // writeWorld.
    return system_.stars[index->star].worlds[index->world];
}

bool SystemEditorSession::writeWorld(const Uuid& id, WorldData world) {
    auto index = system_.indexOfWorld(id);
    if (!index)
        return false;
    WorldData& stored = system_.stars[index->star].worlds[index->world];
    // An equal world still counts as success: the result says whether the id was found, not
    // whether something changed.
    if (stored == world)
        return true;
    // The element is replaced whole, its id included, so the passed world has to carry the id it
    // is written under.
    stored = std::move(world);
    announce({.bodies = true});
    return true;
}

bool SystemEditorSession::editWorld(const Uuid& id, const std::function<void(WorldData&)>& change) {
    std::optional<WorldData> copy = world(id);
    if (!copy)
        return false;
    // The callback works on a copy and writeWorld looks the id up again afterwards, so no index or
    // reference into the system is held while foreign code runs.
    change(*copy);
    return writeWorld(id, std::move(*copy));
}

std::optional<Star> SystemEditorSession::star(const Uuid& id) const {
    auto found =
        std::find_if(system_.stars.begin(), system_.stars.end(), [&](const Star& s) { return s.id == id; });
    if (found == system_.stars.end())
        return std::nullopt;
    return *found;
}

bool SystemEditorSession::writeStar(const Uuid& id, Star star) {
    // Searches again instead of calling star(), which gives only a copy; the assignment below
    // needs the stored element.
    auto found =
        std::find_if(system_.stars.begin(), system_.stars.end(), [&](const Star& s) { return s.id == id; });
    if (found == system_.stars.end())
        return false;
    if (*found == star)
        return true;
    *found = std::move(star);
    announce({.bodies = true});
    return true;
}

bool SystemEditorSession::editStar(const Uuid& id, const std::function<void(Star&)>& change) {
    std::optional<Star> copy = star(id);
    if (!copy)
        return false;
    // Same pattern as editWorld: the callback changes a copy, and writeStar decides whether that
    // is a difference worth announcing.
    change(*copy);
    return writeStar(id, std::move(*copy));
}

bool SystemEditorSession::isPrimaryStar(const Uuid& id) const {
    // The primary is simply the first star in the list, so reordering the stars would change the
    // answer. An empty system has none.
    return !system_.stars.empty() && system_.stars.front().id == id;
}

// --- the list ---

void SystemEditorSession::changeSystem(const std::function<void(StarSystem&)>& change, bool reselect) {
    // The change runs on a copy so that the result can be compared with the current system. An
    // operation that alters nothing is not announced and, even with `reselect`, leaves the
    // selection alone.
    StarSystem edited = system_;
    change(edited);
    if (edited == system_)
        return;
    system_ = std::move(edited);
    announce({.bodies = true});
    // Comes after the replacement, because the default is picked from the bodies now in system_.
    if (reselect)
        selectDefault();
}

std::vector<EditorListSection> SystemEditorSession::listSections() const {
    return editorListSections(system_);
}

std::int64_t SystemEditorSession::targetStarIndex() const {
    // The qualifier is needed: inside the class the plain name finds this method and hides the
    // free function.
    return orv::targetStarIndex(system_, selection_);
}

std::vector<WorldChoice> SystemEditorSession::satelliteParentCandidates() const {
    std::vector<WorldChoice> choices;
    for (const WorldData* world : orv::satelliteParentCandidates(system_, targetStarIndex()))
        choices.push_back({world->id, world->displayName()});
    return choices;
}

void SystemEditorSession::addBody(WorldType type) {
    // Target and orbit are worked out on the current system before the edit. They still fit inside
    // the lambda, because changeSystem hands it an equal copy.
    const std::int64_t target = targetStarIndex();
    const std::optional<Orbits> orbit = firstFreeSunOrbit(system_, target);
    if (!orbit)
        return;
    std::optional<Uuid> added;
    changeSystem([&](StarSystem& system) {
        added = addWorld(system, type, *orbit, PlanetOrbits::planetOrbit0, target,
                         universe_.usesTravellerTechLevels());
    });
    // Selected only once the new system is in place, so a listener reacting to the selection can
    // already find the world by its id.
    if (added)
        select(EditorSelection::world(*added));
}

void SystemEditorSession::addSatellite(const Uuid& parentId) {
    const std::int64_t target = targetStarIndex();
    // A copy of the parent, which stays readable while the lambda adds to the system.
    const std::optional<WorldData> parent = world(parentId);
    if (!parent)
        return;
    // The sun orbit comes from the parent but the star from the current selection. The two belong
    // together when the parent was picked from satelliteParentCandidates, which is asked for the
    // same target star.
    const std::vector<PlanetOrbits> free = freeSatelliteOrbits(system_, parent->sunOrbit, target);
    if (free.empty())
        return;
    std::optional<Uuid> added;
    changeSystem([&](StarSystem& system) {
        // A new satellite starts as a worldlet in the first of the free orbits.
        added = addWorld(system, WorldType::worldlet, parent->sunOrbit, free.front(), target,
                         universe_.usesTravellerTechLevels());
    });
    if (added)
        select(EditorSelection::world(*added));
}

bool SystemEditorSession::canDuplicateSelectedWorld() const {
    // The lookup matters because a selected id can outlast its world, for example when an edit
    // without `reselect` removes it.
    return selection_ && selection_->isWorld() && system_.indexOfWorld(selection_->id);
}

void SystemEditorSession::duplicateSelectedWorld() {
    if (!canDuplicateSelectedWorld())
        return;
    std::optional<Uuid> copy;
    changeSystem([&](StarSystem& system) { copy = duplicateWorld(system, selection_->id); });
    // Stays empty when no copy was made; the selection then remains on the original.
    if (copy)
        select(EditorSelection::world(*copy));
}

bool SystemEditorSession::canDeleteSelectedWorld() const {
    // Keeps the last world from being deleted: with two worlds in the system one may go, with one
    // left the answer is false.
    return canDuplicateSelectedWorld() && system_.allWorlds().size() > 1;
}

void SystemEditorSession::deleteSelectedWorld() {
    if (!canDeleteSelectedWorld())
        return;
    const Uuid id = selection_->id;
    // Reselects, since the deleted world's id would otherwise stay selected and the pane would
    // show `nothing`.
    changeSystem([&](StarSystem& system) { deleteWorld(system, id); }, true);
}

void SystemEditorSession::addCompanionStar() {
    // The selection stays where it is, unlike after adding a world.
    changeSystem([](StarSystem& system) { orv::addCompanionStar(system); });
}

bool SystemEditorSession::canRemoveSelectedStar() const {
    // The size test protects the last star: in a system with one star the answer is false whatever
    // is selected.
    return selection_ && selection_->isStar() && system_.stars.size() >= 2 && star(selection_->id);
}

void SystemEditorSession::removeSelectedStar() {
    if (!canRemoveSelectedStar())
        return;
    const Uuid id = selection_->id;
    // The result can be dropped because changeSystem compares the systems itself: a removal that
    // changes nothing is not announced and keeps the selection.
    changeSystem([&](StarSystem& system) { (void)removeStar(system, id); }, true);
}

// --- the orbit editor ---

OrbitEditorState SystemEditorSession::orbitEditor(const Uuid& worldId) const {
    return orbitEditorState(system_, worldId);
}

void SystemEditorSession::setMainWorld(const Uuid& worldId, bool on) {
    // As in the other orbit edits below, the free function of the same name works on the copy, and
    // changeSystem finds out whether anything changed. None of them touches the selection.
    changeSystem([&](StarSystem& system) { orv::setMainWorld(system, worldId, on); });
}

void SystemEditorSession::moveWorldToStar(const Uuid& worldId, std::int64_t starIndex) {
    changeSystem([&](StarSystem& system) { orv::moveWorldToStar(system, worldId, starIndex); });
}

void SystemEditorSession::setParentWorld(const Uuid& worldId, const std::optional<Uuid>& parentId) {
    changeSystem([&](StarSystem& system) { orv::setParentWorld(system, worldId, parentId); });
}

void SystemEditorSession::setSunOrbit(const Uuid& worldId, Orbits orbit) {
    changeSystem([&](StarSystem& system) { orv::setSunOrbit(system, worldId, orbit); });
}

void SystemEditorSession::setSatelliteOrbit(const Uuid& worldId, PlanetOrbits orbit) {
    changeSystem([&](StarSystem& system) { orv::setSatelliteOrbit(system, worldId, orbit); });
}

void SystemEditorSession::setWorldType(const Uuid& worldId, WorldType type) {
    changeSystem([&](StarSystem& system) { orv::setWorldType(system, worldId, type); });
}

// --- Generate Worlds ---

void SystemEditorSession::generateWorlds() {
    changeSystem([](StarSystem& system) {
        // Regeneration keeps a main world of the primary only; one held by a companion moves
        // over first, so that it is kept as the confirmation promises.
        if (auto index = system.mainWorldIndex(); index && index->star > 0)
            orv::moveWorldToStar(system, system.stars[index->star].worlds[index->world].id, 0);
        // The parameter is moved from and assigned the result at once, so it is whole again when
        // changeSystem compares it with the old system.
        system = regenerateSystemBodies(std::move(system));
    });
    // Called directly rather than through `reselect`, so the default is selected even when the
    // generated system equals the old one.
    selectDefault();
}

bool SystemEditorSession::requestGenerateWorlds(DialogService& dialogs) {
    if (hasHandAuthoredWorlds(system_)) {
        Confirmation question;
        question.title = "Replace hand-authored worlds?";
        question.message =
            "This system contains worlds you've entered by hand. Generating will replace every body except "
            "the "
            "main world.";
        question.confirmTitle = "Generate";
        question.destructive = true;
        if (!dialogs.confirm(question))
            return false;
    }
    generateWorlds();
    // True means that generation ran, with or without a question, not that the bodies differ.
    return true;
}

// --- saving ---

std::optional<HexData> SystemEditorSession::collisionOccupant() const {
    const HexData* occupant = universe_.hexDataAt(coordinates());
    // A hex that hasn't been moved finds its own record at its coordinates, which is no collision.
    if (!occupant || occupant->id == originalHexID_)
        return std::nullopt;
    // Handed out as a copy, so the caller doesn't depend on the universe's storage while a dialog
    // is open or the record is removed.
    return *occupant;
}

std::string SystemEditorSession::collisionMessage(const HexData& occupant) const {
    const std::string& name = occupant.starSystem.name;
    const std::string named = name.empty() ? "an unnamed system" : "\u201c" + name + "\u201d";
    return coordinates().description() + " already holds " + named +
           ". Overwrite it, or cancel and choose different coordinates.";
}

Status SystemEditorSession::commit(const std::optional<Uuid>& overwriting) {
    // Created ahead of the store, so the write it is asked about falls within its lifetime. No
    // collision check happens here: the caller decides which hex to overwrite, if there is one.
    SaveWatch watch(universe_);
    store(overwriting);
    return watch.writtenResult(universe_);
}

void SystemEditorSession::store(const std::optional<Uuid>& overwriting) {
    HexData hex;
    hex.id = originalHexID_;
    hex.coordinates = coordinates();
    hex.starSystem = system_;
    // The setters write the flags to separate members, not to system_; without these four
    // assignments the user's changes to them would be lost.
    hex.starSystem.velmaris = velmarisAware_;
    hex.starSystem.sathar = satharAware_;
    hex.starSystem.other = otherAware_;
    hex.starSystem.surveyed = surveyed_;
    // Recounted from the bodies on each save, so the stored total matches what the edits left: two
    // worlds plus an added satellite give 3.
    hex.starSystem.totalNumberOfWorlds = static_cast<std::int64_t>(hex.starSystem.allWorlds().size());
    hex.notes = systemNotes_;

    // Held until the function returns, so that removing the other hex and writing this one fall
    // into the same edit scope.
    auto edit = universe_.beginEdit(SaveMode::now);
    if (overwriting)
        universe_.remove<HexData>(*overwriting);
    // Looked up after the removal, so the choice between replacing and inserting rests on what the
    // universe holds by then.
    if (universe_.find<HexData>(originalHexID_))
        (void)universe_.replace(originalHexID_, std::move(hex));
    else
        universe_.insert(std::move(hex));
}

SystemEditorSession::SaveResult SystemEditorSession::saveChanges(DialogService& dialogs) {
    std::optional<Uuid> overwriting;
    // Asked before anything is written. Cancelling leaves the universe and the working copy as
    // they are, so the user can pick other coordinates and save again.
    if (const std::optional<HexData> occupant = collisionOccupant()) {
        Confirmation question;
        question.title = "Coordinates in use";
        question.message = collisionMessage(*occupant);
        question.confirmTitle = "Overwrite";
        question.destructive = true;
        if (!dialogs.confirm(question))
            return {SaveOutcome::cancelled, {}, std::nullopt};
        overwriting = occupant->id;
    }
    // Repeats the steps of commit instead of calling it, because the watch itself is needed
    // afterwards and commit would discard it.
    SaveWatch watch(universe_);
    store(overwriting);
    const Status written = watch.writtenResult(universe_);
    if (!written)
        return {SaveOutcome::failed, written.error(), std::nullopt};
    // Tested after the error, so a failure already known is reported as `failed`. Only a write
    // still under way hands its watch to the caller.
    if (watch.waiting())
        return {SaveOutcome::writing, {}, std::move(watch)};
    return {SaveOutcome::saved, {}, std::nullopt};
}

}  // namespace orv
