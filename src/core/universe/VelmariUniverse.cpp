/*
 * Implements a universe's lookups, labels, repair of old faction references, edits and saves. An
 * edit opens a scope and notes the fields or records it touches; when the outermost scope closes,
 * listeners are told once and the universe is then saved at once, after a delay or not at all. A
 * delayed save runs from a timer and ends in the same save(), which hands the universe to its
 * storage. For writing elsewhere, snapshot() shares the systems and copies the other saved fields,
 * so the universe can go on changing meanwhile.
 */
#include "core/universe/VelmariUniverse.h"

#include "core/universe/NameOrder.h"
#include "core/universe/TrimWhitespace.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/JsonReader.h"

#include <algorithm>
#include <unordered_set>

namespace orv {

std::shared_ptr<VelmariUniverse> VelmariUniverse::make() {
    return std::make_shared<VelmariUniverse>();
}

VelmariUniverse::VelmariUniverse() = default;

VelmariUniverse::~VelmariUniverse() = default;

UniverseField VelmariUniverse::fieldOf(MapSwitch s) {
    // The nine switches are declared in the same order as their fields.
    static_assert(static_cast<int>(UniverseField::mapShowOther) -
                      static_cast<int>(UniverseField::mapShowRutters) ==
                  static_cast<int>(MapSwitch::other) - static_cast<int>(MapSwitch::rutters));
    // The switch's number is added to the first map field, so `rutters` must be number 0 and both
    // enums must keep the same order. The assertion compares only the distance from first to last;
    // two switches swapped in between would still compile and reach the wrong fields.
    return static_cast<UniverseField>(static_cast<int>(UniverseField::mapShowRutters) + static_cast<int>(s));
}

MapDisplaySettings VelmariUniverse::displaySettings() const {
    MapDisplaySettings settings;
    // Every field that the settings hold under the same name.
    const auto copy = [](auto& to, const auto& from) { to = from; };
    // The lambda is generic because `if constexpr` drops a branch only when it depends on a
    // template parameter; used on `settings` directly, a field it lacks would not compile.
    // Matching is by name, so a member added to the settings under a field's name is copied
    // without a change here.
    [&](auto& s) {
#define ORV_COPY_DISPLAY_FIELD(name, ...) \
    if constexpr (requires { s.name; })   \
        copy(s.name, name##_);
        ORV_UNIVERSE_FIELDS(ORV_COPY_DISPLAY_FIELD)
#undef ORV_COPY_DISPLAY_FIELD
    }(settings);
    return settings;
}

// A case is generated for each field, but the visitor is called only for bool members; the inner
// generic lambda lets the other types compile. The field is passed as an integral_constant, so
// that a visitor can use it as a template argument, as setMapSwitch() does.
template <class V>
void VelmariUniverse::visitSwitch(MapSwitch s, V&& visit) {
    switch (fieldOf(s)) {
#define ORV_VISIT_SWITCH(name, ...)                                                          \
    case UniverseField::name:                                                                \
        [&](auto& member) {                                                                  \
            if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>)              \
                visit(std::integral_constant<UniverseField, UniverseField::name>{}, member); \
        }(name##_);                                                                          \
        return;
        ORV_UNIVERSE_FIELDS(ORV_VISIT_SWITCH)
#undef ORV_VISIT_SWITCH
    }
}

bool VelmariUniverse::mapSwitch(MapSwitch s) const {
    bool on = false;
    // The cast lets reading and writing share one visitor; nothing is changed, as this lambda only
    // reads the member.
    const_cast<VelmariUniverse*>(this)->visitSwitch(s, [&](auto, bool& member) { on = member; });
    return on;
}

void VelmariUniverse::setMapSwitch(MapSwitch s, bool value, SaveMode mode) {
    visitSwitch(s,
                [&](auto field, bool& member) { assignField<decltype(field)::value>(member, value, mode); });
}

// The first hex in stored order decides for the whole universe. With no hexes, or no main world in
// that first system, the answer is false.
bool VelmariUniverse::usesTravellerTechLevels() const {
    if (data_.items().empty())
        return false;
    const StarSystem& system = data_.items().front().starSystem;
    const auto index = system.mainWorldIndex();
    if (!index)
        return false;
    const WorldData& world = system.stars[index->star].worlds[index->world];
    return toString(world.uwp.techLevel).starts_with("TL");
}

// The first call builds the index although the method is const, so two threads must not make that
// call at once. The pointer returned leads into the stored list and must not be kept across a
// change to it.
const HexData* VelmariUniverse::hexDataAt(const GalacticCoordinates& coordinates) const {
    const auto& hexes = data_.items();
    if (!hexIndex_) {
        hexIndex_ = std::make_unique<std::unordered_map<GalacticCoordinates, std::size_t>>();
        hexIndex_->reserve(hexes.size());
        for (std::size_t i = 0; i < hexes.size(); ++i)
            hexIndex_->emplace(hexes[i].coordinates, i);  // keeps the first in stored order
    }
    const auto it = hexIndex_->find(coordinates);
    return it == hexIndex_->end() ? nullptr : &hexes[it->second];
}

// The size is the new hex's position only while the hex is not yet in the list: with three stored,
// at 0 to 2, it is entered as 3. Without an index nothing is needed, as the next lookup builds one
// from the whole list.
void VelmariUniverse::hexAppended(const HexData& hex) {
    if (hexIndex_)
        hexIndex_->emplace(hex.coordinates, data_.size());
}

std::string VelmariUniverse::locationLabel(const GalacticCoordinates& c) const {
    const std::string sectorCode =
        GalacticCoordinates::sectorXLabel(c.sectorX) + GalacticCoordinates::sectorYLabel(c.sectorY);
    const std::string hexNumber = GalacticCoordinates::hexCode(c.column, c.row);
    // The word form needs a sector record with an abbreviation or a name; failing that, the label
    // is the sector code and the hex number joined by a hyphen. An abbreviation is put in
    // capitals, a name is used as written.
    if (usesTravellerTechLevels()) {
        if (auto sector = sectorInfoAt(c.sectorX, c.sectorY)) {
            const std::string word =
                sector->abbreviation.empty() ? sector->name : plainUppercased(sector->abbreviation);
            if (!word.empty()) {
                std::string label = word + " " + hexNumber;
                if (locationShowsSectorCode_)
                    label += " (" + sectorCode + ")";
                return label;
            }
        }
    }
    return sectorCode + "-" + hexNumber;
}

// Ids that match no faction are passed over, so the result can be shorter than the world's list,
// but it keeps its order.
std::vector<Faction> VelmariUniverse::factionsOfWorld(const WorldData& world) const {
    std::vector<Faction> out;
    for (const Uuid& id : world.factionIDs)
        if (const Faction* faction = factions_.find(id))
            out.push_back(*faction);
    return out;
}

const Faction* VelmariUniverse::factionOfRutter(const Rutter& rutter) const {
    return factions_.find(rutter.factionID);
}

namespace {

// The id of the first faction named exactly like `legacy`, if any.
std::optional<Uuid> factionNamedLike(const std::vector<Faction>& factions, const Faction& legacy) {
    for (const auto& f : factions)
        if (f.name == legacy.name)
            return f.id;
    return std::nullopt;
}

Faction decodeLegacyFaction(const std::string& text) {
    auto document = JsonDocument::parse(text);
    if (!document)
        throw JsonDecodeError(document.error());
    return readFaction(document->root());
}

// Ids and old records are paired by position: the second id is resolved by the name in the second
// record. An id that exists is kept. An unknown one takes the id of the faction with that name, or
// stays as it is when there is no record at its position or no name matches.
void resolveLegacyFactions(WorldData& world, const std::vector<Faction>& factions,
                           const std::unordered_set<Uuid>& existing) {
    if (world.legacyFactions) {
        // Decoded in full, so a malformed record fails the read as it would anywhere else.
        std::vector<Faction> legacy;
        legacy.reserve(world.legacyFactions->size());
        for (const std::string& text : *world.legacyFactions)
            legacy.push_back(decodeLegacyFaction(text));
        for (std::size_t i = 0; i < world.factionIDs.size(); ++i) {
            if (existing.count(world.factionIDs[i]) > 0 || i >= legacy.size())
                continue;
            if (auto id = factionNamedLike(factions, legacy[i]))
                world.factionIDs[i] = *id;
        }
        // Dropped even where nothing matched, so a second pass has no records left to decode.
        world.legacyFactions.reset();
    }
    // Satellites are visited even when the world itself has no old records.
    for (auto& satellite : world.satellites)
        resolveLegacyFactions(satellite, factions, existing);
}

}  // namespace

// The factions must be in place before this runs, since both the ids and the names are looked up
// among them.
void VelmariUniverse::resolveLegacyRutterFactions() {
    std::unordered_set<Uuid> existing;
    for (const auto& f : factions())
        existing.insert(f.id);
    for (auto& rutter : rutters_.rewriteItems()) {
        // An id that belongs to a present faction wins over the old record, even if the names
        // differ.
        if (existing.count(rutter.factionID) == 0 && rutter.legacyFaction) {
            if (auto id = factionNamedLike(factions(), *rutter.legacyFaction))
                rutter.factionID = *id;
        }
        rutter.legacyFaction.reset();
    }
}

void VelmariUniverse::resolveLegacyWorldFactions() {
    // Collected once and passed down to every world and satellite, so testing an id does not walk
    // the faction list each time.
    std::unordered_set<Uuid> existing;
    for (const auto& f : factions())
        existing.insert(f.id);
    auto& hexes = data_.rewriteItems();
    for (std::size_t i = 0; i < hexes.size(); ++i)
        for (auto& star : hexes.mutableAt(i).starSystem.stars)
            for (auto& world : star.worlds)
                resolveLegacyFactions(world, factions(), existing);
    hexesMoved();
}

std::optional<SectorInfo> VelmariUniverse::sectorInfoAt(std::int64_t sectorX, std::int64_t sectorY) const {
    for (const auto& s : sectors_)
        if (s.sectorX == sectorX && s.sectorY == sectorY)
            return s;
    return std::nullopt;
}

void VelmariUniverse::upsertSector(const SectorInfo& sector, SaveMode mode) {
    // Edited as a copy, so the removal and the addition reach the universe as one change through
    // setSectors(). A sector that was already listed moves to the end.
    std::vector<SectorInfo> list = sectors_;
    std::erase_if(list, [&](const SectorInfo& s) {
        return s.sectorX == sector.sectorX && s.sectorY == sector.sectorY;
    });
    list.push_back(sector);
    setSectors(std::move(list), mode);
}

void VelmariUniverse::addCustomRace(std::string_view race, SaveMode mode) {
    // The trimmed text is both compared and stored, so surrounding spaces cannot make a second
    // entry of the same race. The tests come before the scope is opened, so a refused name is no
    // edit.
    std::string trimmed = trimWhitespaceAndNewlines(race);
    if (trimmed.empty())
        return;
    for (const auto& existing : customRaces_)
        if (sameNameIgnoringCase(existing, trimmed))
            return;
    UniverseEdit scope = beginEdit(mode);
    customRaces_.push_back(std::move(trimmed));
    noteField(UniverseField::customRaces);
}

const TradeMarket* VelmariUniverse::tradeMarketAt(const GalacticCoordinates& coordinates) const {
    return tradeMarkets_.at(coordinates);
}

// A scope in which nothing is noted neither notifies nor saves.
void VelmariUniverse::upsertTradeMarket(TradeMarket market, SaveMode mode) {
    UniverseEdit scope = beginEdit(mode);
    if (tradeMarkets_.upsert(std::move(market)))
        noteField(UniverseField::tradeMarkets);
}

void VelmariUniverse::removeTradeMarket(const GalacticCoordinates& coordinates, SaveMode mode) {
    UniverseEdit scope = beginEdit(mode);
    if (tradeMarkets_.remove(coordinates))
        noteField(UniverseField::tradeMarkets);
}

// --- edit scopes ---

void VelmariUniverse::openEdit(SaveMode mode) {
    // The modes form a stack with one entry for each open scope, so every opening needs exactly
    // one closeEdit().
    scopeModes_.push_back(mode);
}

// The innermost scope that names a mode decides. With `now` opened first and `fieldDefault` inside
// it, the result is `now`; the field's own mode counts only when no open scope names one.
SaveMode VelmariUniverse::resolvedMode(UniverseField field) const {
    for (auto it = scopeModes_.rbegin(); it != scopeModes_.rend(); ++it)
        if (*it != SaveMode::fieldDefault)
            return *it;
    return fieldInfo(field).save;
}

// The mode is resolved at the time of the note, so a nested scope's choice still counts after that
// scope has closed. Over several notes the greatest mode wins, which makes the order in which
// SaveMode declares its values part of the rule.
void VelmariUniverse::noteField(UniverseField field) {
    pendingChange_.markField(field);
    pendingSaveMode_ = std::max(pendingSaveMode_, resolvedMode(field));
}

void VelmariUniverse::noteWholeList(UniverseField field) {
    pendingChange_.markWholeList(field);
    pendingSaveMode_ = std::max(pendingSaveMode_, resolvedMode(field));
}

void VelmariUniverse::noteInserted(UniverseField field, const Uuid& id) {
    pendingChange_.markInserted(field, id);
    pendingSaveMode_ = std::max(pendingSaveMode_, resolvedMode(field));
}

void VelmariUniverse::noteChanged(UniverseField field, const Uuid& id) {
    pendingChange_.markChanged(field, id);
    pendingSaveMode_ = std::max(pendingSaveMode_, resolvedMode(field));
}

void VelmariUniverse::noteRemoved(UniverseField field, const Uuid& id) {
    pendingChange_.markRemoved(field, id);
    pendingSaveMode_ = std::max(pendingSaveMode_, resolvedMode(field));
}

void VelmariUniverse::closeEdit() {
    scopeModes_.pop_back();
    // An inner scope only gives up its mode; what it noted waits for the outermost one.
    if (!scopeModes_.empty() || pendingChange_.empty())
        return;
    // Both pending members are emptied before the listeners run, so an edit made by a listener
    // starts with notes of its own and is told as a separate change.
    UniverseChange change = std::exchange(pendingChange_, UniverseChange{});
    const SaveMode mode = std::exchange(pendingSaveMode_, SaveMode::none);
    change.finish();
    // A listener may drop the last owner of this universe (by opening another one).
    const auto keepAlive = weak_from_this().lock();
    // Listeners come before the save, so what they change in this universe is included in it.
    changed(change);
    saveAfterEdit(mode);
}

void VelmariUniverse::saveAfterEdit(SaveMode mode) {
    if (!storage_)
        return;
    switch (mode) {
        case SaveMode::now:
            (void)save();  // a failure is printed and told to the storage's listeners
            break;
        case SaveMode::debounced:
            scheduleSave();
            break;
        case SaveMode::fieldDefault:
        case SaveMode::none:
            break;
    }
}

// --- saving ---

Status VelmariUniverse::save() {
    // This save takes the current state, so the timer would only repeat it. The cancelling also
    // happens when there is no storage and the save fails.
    cancelPendingSave();
    if (!storage_)
        return fail("This universe has no folder to be saved in.");
    // Keep the storage alive even if a listener of the save replaces this universe's storage.
    auto storage = storage_;
    return storage->save(*this);
}

void VelmariUniverse::scheduleSave(std::chrono::milliseconds delay) {
    if (!storage_)
        return;
    if (!pendingSave_)
        pendingSave_ = std::make_unique<ScheduledTask>(storage_->scheduler());
    // Held weakly: a universe that has been closed is not kept alive, nor saved, by its timer.
    pendingSave_->schedule(delay, [weak = weak_from_this()] {
        // The locked pointer also keeps the universe alive through save(), whose listeners may
        // drop its last owner.
        if (auto universe = weak.lock()) {
            universe->setPendingSave(false);
            (void)universe->save();
        }
    });
    setPendingSave(true);
}

// Asks the timer itself; pendingSaveFlag_ holds what the listeners were last told.
bool VelmariUniverse::hasPendingSave() const {
    return pendingSave_ && pendingSave_->pending();
}

void VelmariUniverse::flushPendingSave() {
    if (hasPendingSave())
        pendingSave_->flush();
}

void VelmariUniverse::cancelPendingSave() {
    if (pendingSave_)
        pendingSave_->cancel();
    setPendingSave(false);
}

// Only a change of state is signalled: three edits that each schedule a save before the timer
// fires tell the listeners once, at the first.
void VelmariUniverse::setPendingSave(bool pending) {
    if (pendingSaveFlag_ == pending)
        return;
    pendingSaveFlag_ = pending;
    saveStateChanged(saveState());
}

// Fields kept only in memory are skipped, and `data` travels beside the rest as a frozen list. A
// field added to ORV_UNIVERSE_FIELDS is covered without a change here.
UniverseSnapshot VelmariUniverse::snapshot() const {
    auto rest = std::make_shared<VelmariUniverse>();
    // The systems are shared, not copied; what is never written (the pinned route) stays behind.
#define ORV_COPY_FIELD(name, setter, Type, initial, change, save, file)                       \
    if constexpr (UniverseField::name != UniverseField::data && FieldStorage::file != FieldStorage::memory) \
        rest->name##_ = name##_;
    ORV_UNIVERSE_FIELDS(ORV_COPY_FIELD)
#undef ORV_COPY_FIELD
    return UniverseSnapshot{std::move(rest), data_.items().freeze()};
}

// Everything is moved into one object, so the caller chooses when and on which thread it is
// destroyed; make_shared remembers the real type behind the void pointer. The fields are left
// moved-from and no edit is noted, so the contents must not be relied on afterwards. The hex index
// goes too, as its positions refer to the list that was moved away.
std::shared_ptr<const void> VelmariUniverse::releaseContents() {
    struct Contents {
#define ORV_CONTENTS_MEMBER(name, setter, Type, initial, change, save, file) \
    typename detail::FieldStore<FieldChangeKind::change, Type>::type name;
        ORV_UNIVERSE_FIELDS(ORV_CONTENTS_MEMBER)
#undef ORV_CONTENTS_MEMBER
    };
    auto contents = std::make_shared<Contents>();
#define ORV_MOVE_FIELD(name, ...) contents->name = std::move(name##_);
    ORV_UNIVERSE_FIELDS(ORV_MOVE_FIELD)
#undef ORV_MOVE_FIELD
    hexIndex_.reset();
    return contents;
}

}  // namespace orv
