#pragma once
// The document of one universe: its map of systems, everything placed on it, the records of the
// setting and the star map's display settings. Views get const access; every change goes
// through an operation below, which announces it on `changed` and saves it as its field's save
// mode says (UniverseField.h), unless the operation or an open edit scope names another mode.
// The systems (`data()`) are SharedRecords: save snapshots and copies of the list share them,
// and an edit of a system that is shared stores a new record rather than change the old one.

#include "core/factions/Faction.h"
#include "core/factions/FactionList.h"
#include "core/map/MapDisplaySettings.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/HexData.h"
#include "core/model/SectorInfo.h"
#include "core/regions/Nebula.h"
#include "core/regions/Region.h"
#include "core/regions/StarmapLabel.h"
#include "core/trade/TradeMarketList.h"
#include "core/travel/RoutePlan.h"
#include "core/travel/Rutter.h"
#include "core/travellers/Traveller.h"
#include "core/universe/RecordList.h"
#include "core/universe/UniverseChange.h"
#include "core/universe/UniverseEdit.h"
#include "core/universe/UniverseField.h"
#include "core/util/Result.h"
#include "core/util/Scheduler.h"
#include "core/util/SharedRecords.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv {

class JsonValue;
class UniverseStorage;
struct UniverseSnapshot;

// Whether a debounced save is waiting. Told on its own signal, apart from the document's changes.
enum class SaveState { idle, pending };

namespace detail {
// How a list of records is held: the systems are shared with the save snapshots (the largest
// part of a universe by far, and what a save must not copy); the other lists are small.
template <class T>
struct RecordItems {
    using type = std::vector<T>;
    using place = NoPlace;
};
// Systems are also looked up by their hex.
struct HexPlace {
    const GalacticCoordinates& operator()(const HexData& hex) const { return hex.coordinates; }
};
template <>
struct RecordItems<HexData> {
    using type = SharedRecords<HexData>;
    using place = HexPlace;
};
template <class T>
using RecordListOf = RecordList<T, typename RecordItems<T>::type, typename RecordItems<T>::place>;

// What a field is kept as, and what its getter returns.
template <FieldChangeKind Kind, class T>
struct FieldStore {
    using type = T;
    using view = T;
};
template <class T>
struct FieldStore<FieldChangeKind::records, std::vector<T>> {
    using type = RecordListOf<T>;
    using view = typename RecordItems<T>::type;
};
template <class T>
inline constexpr bool kNoListHolds = false;
}  // namespace detail

class VelmariUniverse : public std::enable_shared_from_this<VelmariUniverse> {
public:
    // The record types of the lists, under the names views use.
    using HexData = orv::HexData;
    using Faction = orv::Faction;
    using FactionList = orv::FactionList;
    using Traveller = orv::Traveller;
    using Rutter = orv::Rutter;
    using Nebula = orv::Nebula;
    using Region = orv::Region;
    using StarmapLabel = orv::StarmapLabel;

    // The list entry of a universe file.
    struct Header {
        Uuid id;
        std::string name;
        friend bool operator==(const Header&, const Header&) = default;
    };

    static constexpr std::string_view kDefaultName = "Untitled Universe";
    static constexpr std::chrono::milliseconds kDebounceDelay{400};

    // A new universe: a fresh id, "Untitled Universe", empty lists, default display settings.
    // Universes live in shared pointers (the debounced save holds them weakly).
    static std::shared_ptr<VelmariUniverse> make();
    VelmariUniverse();
    ~VelmariUniverse();
    VelmariUniverse(const VelmariUniverse&) = delete;
    VelmariUniverse& operator=(const VelmariUniverse&) = delete;

    // The one change channel: told once per operation, or once per outermost edit scope, and
    // only when something changed.
    Signal<const UniverseChange&> changed;
    Signal<SaveState> saveStateChanged;

    // --- edit scopes ---
    // Groups the edits of one action: `auto edit = universe.beginEdit(SaveMode::now);`. The
    // changes made until the outermost scope closes are announced once and saved once, with the
    // strongest mode among them. A scope's mode other than fieldDefault replaces the field
    // defaults of the edits inside it; an operation given its own mode keeps that mode.
    UniverseEdit beginEdit(SaveMode mode = SaveMode::fieldDefault) { return UniverseEdit(*this, mode); }
    bool isEditing() const { return !scopeModes_.empty(); }

    // --- every field: a getter, and a setter that replaces the whole value ---
#define ORV_FIELD_ACCESSORS(name, setter, Type, initial, change, save, file)             \
    const typename detail::FieldStore<FieldChangeKind::change, Type>::view& name() const { \
        return itemsOf(name##_);                                                           \
    }                                                                                      \
    void setter(Type value, SaveMode mode = SaveMode::fieldDefault) {                      \
        assignField<UniverseField::name>(name##_, std::move(value), mode);                 \
    }
    ORV_UNIVERSE_FIELDS(ORV_FIELD_ACCESSORS)
#undef ORV_FIELD_ACCESSORS

    // --- records with ids: data, factions, factionLists, travellers, rutters, nebulae,
    // regions, starmapLabels. The list is chosen by the record's type. ---
    // The first record with `id`, or null.
    template <class T>
    const T* find(const Uuid& id) const {
        return recordList<T>().find(id);
    }
    // The position of the first record with `id` in its list (for item models placing a row).
    template <class T>
    std::optional<std::size_t> indexOf(const Uuid& id) const {
        return recordList<T>().indexOf(id);
    }
    // Appends `record` at the end of its list.
    template <class T>
    void insert(T record, SaveMode mode = SaveMode::fieldDefault);
    // Stores `record` in place of the first record with its id; false, and nothing changed,
    // when no record has that id.
    template <class T>
    bool replace(T record, SaveMode mode = SaveMode::fieldDefault) {
        const Uuid id = record.id;
        return replace(id, std::move(record), mode);
    }
    // Stores `record` in place of the first record with `id` (the new record may carry another id).
    template <class T>
    bool replace(const Uuid& id, T record, SaveMode mode = SaveMode::fieldDefault);
    // Replaces the first record with the same id, or appends `record` when there is none.
    template <class T>
    void upsert(T record, SaveMode mode = SaveMode::fieldDefault) {
        if (find<T>(record.id))
            (void)replace(std::move(record), mode);
        else
            insert(std::move(record), mode);
    }
    // Removes every record with `id`, keeping the order of the others; how many went.
    template <class T>
    std::size_t remove(const Uuid& id, SaveMode mode = SaveMode::fieldDefault);
    // Runs `edit` on the first record with `id`, in place; false when there is none. Announced
    // only when the record came out different.
    template <class T, class F>
    bool edit(const Uuid& id, F&& change, SaveMode mode = SaveMode::fieldDefault) {
        const T* found = find<T>(id);
        if (!found)
            return false;
        T copy = *found;
        std::forward<F>(change)(copy);
        (void)replace(id, std::move(copy), mode);
        return true;
    }

    // --- queries ---
    // On the Traveller technology-level scale: the main world of the first system has a "TL" level.
    bool usesTravellerTechLevels() const;
    // The first record at those coordinates, or null.
    const HexData* hexDataAt(const GalacticCoordinates& coordinates) const;
    // "A2-0310", or on the Traveller scale with a named sector "REFT 0310" (" (A2)" appended when
    // locationShowsSectorCode is set).
    std::string locationLabel(const GalacticCoordinates& coordinates) const;
    // The world's factions in its own order; ids of deleted factions are skipped.
    std::vector<Faction> factionsOfWorld(const WorldData& world) const;
    const Faction* factionOfRutter(const Rutter& rutter) const;
    std::optional<SectorInfo> sectorInfoAt(std::int64_t sectorX, std::int64_t sectorY) const;
    const TradeMarket* tradeMarketAt(const GalacticCoordinates& coordinates) const;

    // The star map's display settings, as one value.
    MapDisplaySettings displaySettings() const;
    bool mapSwitch(MapSwitch s) const;
    static UniverseField fieldOf(MapSwitch s);

    // --- small mutations ---
    void setMapSwitch(MapSwitch s, bool value, SaveMode mode = SaveMode::fieldDefault);
    // Replaces every record of that sector by `sector`, appended at the end.
    void upsertSector(const SectorInfo& sector, SaveMode mode = SaveMode::fieldDefault);
    // Trimmed; ignored when empty or already listed (case-insensitive).
    void addCustomRace(std::string_view race, SaveMode mode = SaveMode::fieldDefault);
    // One market per hex: replaces what is at the market's coordinates (an entry of the file
    // that did not read as a market included), appended at the end.
    void upsertTradeMarket(TradeMarket market, SaveMode mode = SaveMode::fieldDefault);
    void removeTradeMarket(const GalacticCoordinates& coordinates, SaveMode mode = SaveMode::fieldDefault);

    // --- saving ---
    // Where saves write; set by the universe manager (or whoever creates a universe to keep).
    // A universe without storage saves nothing by itself.
    void setStorage(std::shared_ptr<UniverseStorage> storage) {
        storage_ = std::move(storage);
    }
    const std::shared_ptr<UniverseStorage>& storage() const {
        return storage_;
    }

    // Writes the file now, cancelling a pending debounced save; for actions that save without
    // editing (leaving the map, creating a universe). A failure is printed, told to the storage's
    // listeners and returned; the universe in memory is unchanged.
    Status save();
    // Saves after `delay` unless called again first (the new call replaces the waiting save).
    void scheduleSave(std::chrono::milliseconds delay = kDebounceDelay);
    SaveState saveState() const {
        return pendingSaveFlag_ ? SaveState::pending : SaveState::idle;
    }
    bool hasPendingSave() const;
    // Carries out a waiting debounced save now.
    void flushPendingSave();
    // Drops a waiting debounced save without writing.
    void cancelPendingSave();

    // What a save writes, for a worker to encode (UniverseSnapshot.h): the systems themselves,
    // shared, and a copy of the rest. Main thread.
    UniverseSnapshot snapshot() const;

    // Moves every field out into a holder of its own, leaving the universe empty, for one that
    // nothing else holds any longer: freeing the records of a large universe takes a while, so
    // they may go with the holder on a worker, while the universe itself, whose signals and
    // timer belong to the main thread, ends on the main thread.
    std::shared_ptr<const void> releaseContents();

private:
    friend class UniverseEdit;
    friend std::shared_ptr<VelmariUniverse> readVelmariUniverse(const JsonValue& json);
    friend class UniverseFileReader;

    template <class T>
    static const T& itemsOf(const T& value) {
        return value;
    }
    template <class T, class Items, class Place>
    static const Items& itemsOf(const RecordList<T, Items, Place>& list) {
        return list.items();
    }

    // The field that holds records of type T.
    template <class T>
    static constexpr UniverseField recordFieldOf() {
#define ORV_FIELD_OF_RECORD(name, setter, Type, initial, change, save, file) \
    if constexpr (FieldChangeKind::change == FieldChangeKind::records &&     \
                  std::is_same_v<Type, std::vector<T>>)                      \
        return UniverseField::name;                                          \
    else
        ORV_UNIVERSE_FIELDS(ORV_FIELD_OF_RECORD)
#undef ORV_FIELD_OF_RECORD
        static_assert(detail::kNoListHolds<T>, "no list of the universe holds this record type");
    }
    template <class T>
    detail::RecordListOf<T>& recordList();
    template <class T>
    const detail::RecordListOf<T>& recordList() const {
        return const_cast<VelmariUniverse*>(this)->recordList<T>();
    }

    template <UniverseField F, class Stored, class T>
    void assignField(Stored& member, T value, SaveMode mode);
    // Runs visit(field constant, bool member) for the switch's field.
    template <class V>
    void visitSwitch(MapSwitch s, V&& visit);

    void openEdit(SaveMode mode);
    void closeEdit();
    SaveMode resolvedMode(UniverseField field) const;
    void noteField(UniverseField field);
    void noteWholeList(UniverseField field);
    void noteInserted(UniverseField field, const Uuid& id);
    void noteChanged(UniverseField field, const Uuid& id);
    void noteRemoved(UniverseField field, const Uuid& id);
    void saveAfterEdit(SaveMode mode);

    // Older files named factions by whole records; these turn them into faction ids.
    void resolveLegacyRutterFactions();
    void resolveLegacyWorldFactions();
    void setPendingSave(bool pending);

#define ORV_FIELD_MEMBER(name, setter, Type, initial, change, save, file) \
    typename detail::FieldStore<FieldChangeKind::change, Type>::type name##_ = initial;
    ORV_UNIVERSE_FIELDS(ORV_FIELD_MEMBER)
#undef ORV_FIELD_MEMBER

    // The open edit scopes' modes, outermost first, and what they have collected so far.
    std::vector<SaveMode> scopeModes_;
    UniverseChange pendingChange_;
    SaveMode pendingSaveMode_ = SaveMode::none;

    std::shared_ptr<UniverseStorage> storage_;
    std::unique_ptr<ScheduledTask> pendingSave_;
    bool pendingSaveFlag_ = false;
};

// --- templates ---

template <class T>
detail::RecordListOf<T>& VelmariUniverse::recordList() {
    constexpr UniverseField field = recordFieldOf<T>();
#define ORV_RECORD_LIST(name, setter, Type, initial, change, save, file) \
    if constexpr (field == UniverseField::name)                          \
        return name##_;                                                  \
    else
    ORV_UNIVERSE_FIELDS(ORV_RECORD_LIST)
#undef ORV_RECORD_LIST
    static_assert(detail::kNoListHolds<T>);
}

template <UniverseField F, class Stored, class T>
void VelmariUniverse::assignField(Stored& member, T value, SaveMode mode) {
    constexpr FieldChangeKind kind = fieldInfo(F).change;
    if constexpr (kind == FieldChangeKind::always) {
        UniverseEdit scope = beginEdit(mode);
        member = std::move(value);
        noteField(F);
    } else {
        if (itemsOf(member) == value)
            return;
        UniverseEdit scope = beginEdit(mode);
        if constexpr (kind == FieldChangeKind::records) {
            member.assign(std::move(value));
            noteWholeList(F);
        } else {
            member = std::move(value);
            noteField(F);
        }
    }
}

template <class T>
void VelmariUniverse::insert(T record, SaveMode mode) {
    constexpr UniverseField field = recordFieldOf<T>();
    UniverseEdit scope = beginEdit(mode);
    const Uuid id = record.id;
    recordList<T>().append(std::move(record));
    noteInserted(field, id);
}

template <class T>
bool VelmariUniverse::replace(const Uuid& named, T record, SaveMode mode) {
    // `named` may be the id inside the stored record, which the replacement overwrites.
    const Uuid id = named;
    constexpr UniverseField field = recordFieldOf<T>();
    detail::RecordListOf<T>& list = recordList<T>();
    const auto index = list.indexOf(id);
    if (!index)
        return false;
    const Uuid newId = record.id;
    UniverseEdit scope = beginEdit(mode);
    if (!list.replaceAt(*index, std::move(record)))
        return true;
    if (newId == id) {
        noteChanged(field, id);
    } else {
        // Another record now stands where the old one was; views drop one and add the other.
        if (!list.find(id))
            noteRemoved(field, id);
        else
            noteChanged(field, id);
        noteInserted(field, newId);
    }
    return true;
}

template <class T>
std::size_t VelmariUniverse::remove(const Uuid& named, SaveMode mode) {
    // `named` may be the id inside a stored record, which the removal moves or destroys.
    const Uuid id = named;
    constexpr UniverseField field = recordFieldOf<T>();
    detail::RecordListOf<T>& list = recordList<T>();
    if (!list.find(id))
        return 0;
    UniverseEdit scope = beginEdit(mode);
    const std::size_t removed = list.removeAll(id);
    noteRemoved(field, id);
    return removed;
}

}  // namespace orv
