#pragma once
// The document of one universe: its map of systems, everything placed on it, the records of the
// setting and the star map's display settings. Observable: every change goes through a setter or
// an edit function and is announced on `changed`.

#include "core/factions/Faction.h"
#include "core/factions/FactionList.h"
#include "core/map/MapDisplaySettings.h"
#include "core/model/GalacticCoordinates.h"
#include "core/model/HexData.h"
#include "core/model/SectorInfo.h"
#include "core/regions/Nebula.h"
#include "core/regions/Region.h"
#include "core/regions/StarmapLabel.h"
#include "core/travel/Rutter.h"
#include "core/travellers/Traveller.h"
#include "core/universe/RawTradeMarket.h"
#include "core/util/Result.h"
#include "core/util/Scheduler.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace orv {

class JsonValue;
class UniverseStorage;

// Stand-in for the planned route shown in the route window; memory only, never coded.
struct PinnedRoute {
    friend bool operator==(const PinnedRoute&, const PinnedRoute&) = default;
};

// Which stored field of a universe changed.
enum class UniverseField {
    id,
    name,
    data,
    factions,
    factionLists,
    travellers,
    rutters,
    nebulae,
    regions,
    starmapLabels,
    hiddenLabelCategories,
    sectors,
    customRaces,
    locationShowsSectorCode,
    tradeMarkets,
    mapViewMode,
    mapShowRutters,
    mapShowRouteDistances,
    mapShowNebulae,
    mapShowRegions,
    mapShowLabels,
    mapShowSurveyedData,
    mapShowVelmaris,
    mapShowSathar,
    mapShowOther,
    selectedFactionIDs,
    mapTransform,
    mapFilterTradeClasses,
    pinnedRoute,
    pendingSaveTask,
};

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

    // A new universe: a fresh id, "Untitled Universe", empty lists, default display settings.
    // Universes live in shared pointers (the debounced save holds them weakly).
    static std::shared_ptr<VelmariUniverse> make();
    VelmariUniverse();
    ~VelmariUniverse();
    VelmariUniverse(const VelmariUniverse&) = delete;
    VelmariUniverse& operator=(const VelmariUniverse&) = delete;

    // One change channel: the field that changed.
    Signal<UniverseField> changed;

    // --- stored fields ---
    const Uuid& id() const { return id_; }
    void setId(Uuid value) { assign(id_, std::move(value), UniverseField::id); }
    const std::string& name() const { return name_; }
    void setName(std::string value) { assign(name_, std::move(value), UniverseField::name); }

    const std::vector<HexData>& data() const { return data_; }
    void setData(std::vector<HexData> value) {
        if (value == data_)
            return;
        data_ = std::move(value);
        hexIndex_.reset();
        changed(UniverseField::data);
    }
    template <class F>
    void editData(F&& edit) {
        std::forward<F>(edit)(data_);
        hexIndex_.reset();
        changed(UniverseField::data);
    }

    const std::vector<Faction>& factions() const { return factions_; }
    void setFactions(std::vector<Faction> value) {
        assign(factions_, std::move(value), UniverseField::factions);
    }
    template <class F>
    void editFactions(F&& edit) {
        editField(factions_, std::forward<F>(edit), UniverseField::factions);
    }

    const std::vector<FactionList>& factionLists() const { return factionLists_; }
    void setFactionLists(std::vector<FactionList> value) {
        assign(factionLists_, std::move(value), UniverseField::factionLists);
    }
    template <class F>
    void editFactionLists(F&& edit) {
        editField(factionLists_, std::forward<F>(edit), UniverseField::factionLists);
    }

    const std::vector<Traveller>& travellers() const { return travellers_; }
    void setTravellers(std::vector<Traveller> value) {
        assign(travellers_, std::move(value), UniverseField::travellers);
    }
    template <class F>
    void editTravellers(F&& edit) {
        editField(travellers_, std::forward<F>(edit), UniverseField::travellers);
    }

    const std::vector<Rutter>& rutters() const { return rutters_; }
    void setRutters(std::vector<Rutter> value) { assign(rutters_, std::move(value), UniverseField::rutters); }
    template <class F>
    void editRutters(F&& edit) {
        editField(rutters_, std::forward<F>(edit), UniverseField::rutters);
    }

    const std::vector<Nebula>& nebulae() const { return nebulae_; }
    void setNebulae(std::vector<Nebula> value) { assign(nebulae_, std::move(value), UniverseField::nebulae); }
    template <class F>
    void editNebulae(F&& edit) {
        editField(nebulae_, std::forward<F>(edit), UniverseField::nebulae);
    }

    const std::vector<Region>& regions() const { return regions_; }
    void setRegions(std::vector<Region> value) { assign(regions_, std::move(value), UniverseField::regions); }
    template <class F>
    void editRegions(F&& edit) {
        editField(regions_, std::forward<F>(edit), UniverseField::regions);
    }

    const std::vector<StarmapLabel>& starmapLabels() const { return starmapLabels_; }
    void setStarmapLabels(std::vector<StarmapLabel> value) {
        assign(starmapLabels_, std::move(value), UniverseField::starmapLabels);
    }
    template <class F>
    void editStarmapLabels(F&& edit) {
        editField(starmapLabels_, std::forward<F>(edit), UniverseField::starmapLabels);
    }

    const std::set<std::string>& hiddenLabelCategories() const { return display_.hiddenLabelCategories; }
    void setHiddenLabelCategories(std::set<std::string> value) {
        assign(display_.hiddenLabelCategories, std::move(value), UniverseField::hiddenLabelCategories);
    }

    const std::vector<SectorInfo>& sectors() const { return sectors_; }
    void setSectors(std::vector<SectorInfo> value) {
        assign(sectors_, std::move(value), UniverseField::sectors);
    }
    template <class F>
    void editSectors(F&& edit) {
        editField(sectors_, std::forward<F>(edit), UniverseField::sectors);
    }

    const std::vector<std::string>& customRaces() const { return customRaces_; }
    void setCustomRaces(std::vector<std::string> value) {
        assign(customRaces_, std::move(value), UniverseField::customRaces);
    }

    bool locationShowsSectorCode() const { return display_.locationShowsSectorCode; }
    void setLocationShowsSectorCode(bool value) {
        assign(display_.locationShowsSectorCode, value, UniverseField::locationShowsSectorCode);
    }

    const std::vector<RawTradeMarket>& tradeMarkets() const { return tradeMarkets_; }
    void setTradeMarkets(std::vector<RawTradeMarket> value) {
        assign(tradeMarkets_, std::move(value), UniverseField::tradeMarkets);
    }

    // Display settings of the star map.
    const MapDisplaySettings& displaySettings() const { return display_; }
    MapViewMode mapViewMode() const { return display_.mapViewMode; }
    void setMapViewMode(MapViewMode value) {
        assign(display_.mapViewMode, value, UniverseField::mapViewMode);
    }
    bool mapSwitch(MapSwitch s) const { return display_.flag(s); }
    void setMapSwitch(MapSwitch s, bool value) { assign(display_.flag(s), value, fieldOf(s)); }
    bool mapShowRutters() const { return display_.mapShowRutters; }
    bool mapShowRouteDistances() const { return display_.mapShowRouteDistances; }
    bool mapShowNebulae() const { return display_.mapShowNebulae; }
    bool mapShowRegions() const { return display_.mapShowRegions; }
    bool mapShowLabels() const { return display_.mapShowLabels; }
    bool mapShowSurveyedData() const { return display_.mapShowSurveyedData; }
    bool mapShowVelmaris() const { return display_.mapShowVelmaris; }
    bool mapShowSathar() const { return display_.mapShowSathar; }
    bool mapShowOther() const { return display_.mapShowOther; }
    void setMapShowRutters(bool v) { setMapSwitch(MapSwitch::rutters, v); }
    void setMapShowRouteDistances(bool v) { setMapSwitch(MapSwitch::routeDistances, v); }
    void setMapShowNebulae(bool v) { setMapSwitch(MapSwitch::nebulae, v); }
    void setMapShowRegions(bool v) { setMapSwitch(MapSwitch::regions, v); }
    void setMapShowLabels(bool v) { setMapSwitch(MapSwitch::labels, v); }
    void setMapShowSurveyedData(bool v) { setMapSwitch(MapSwitch::surveyedData, v); }
    void setMapShowVelmaris(bool v) { setMapSwitch(MapSwitch::velmaris, v); }
    void setMapShowSathar(bool v) { setMapSwitch(MapSwitch::sathar, v); }
    void setMapShowOther(bool v) { setMapSwitch(MapSwitch::other, v); }

    const std::set<Uuid>& selectedFactionIDs() const { return display_.selectedFactionIDs; }
    void setSelectedFactionIDs(std::set<Uuid> value) {
        assign(display_.selectedFactionIDs, std::move(value), UniverseField::selectedFactionIDs);
    }

    // Every assignment notifies, equal or not.
    const std::optional<MapTransform>& mapTransform() const { return display_.mapTransform; }
    void setMapTransform(std::optional<MapTransform> value) {
        display_.mapTransform = std::move(value);
        changed(UniverseField::mapTransform);
    }

    const std::set<TradeClass>& mapFilterTradeClasses() const { return display_.mapFilterTradeClasses; }
    void setMapFilterTradeClasses(std::set<TradeClass> value) {
        assign(display_.mapFilterTradeClasses, std::move(value), UniverseField::mapFilterTradeClasses);
    }

    // Memory only; every assignment notifies.
    const std::optional<PinnedRoute>& pinnedRoute() const { return pinnedRoute_; }
    void setPinnedRoute(std::optional<PinnedRoute> value) {
        pinnedRoute_ = std::move(value);
        changed(UniverseField::pinnedRoute);
    }

    // --- queries and small mutations ---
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
    // Replaces every record of that sector by `sector`, appended at the end.
    void upsertSector(const SectorInfo& sector);
    // Trimmed; ignored when empty or already listed (case-insensitive).
    void addCustomRace(std::string_view race);

    const RawTradeMarket* tradeMarketAt(const GalacticCoordinates& coordinates) const;
    void upsertTradeMarket(RawTradeMarket market);
    void removeTradeMarket(const GalacticCoordinates& coordinates);

    // --- saving ---
    // Where save() writes; set by the universe manager (or whoever creates a universe to keep).
    void setStorage(std::shared_ptr<UniverseStorage> storage) { storage_ = std::move(storage); }
    const std::shared_ptr<UniverseStorage>& storage() const { return storage_; }

    // Writes the file now, cancelling a pending debounced save. A failure is printed and
    // returned; the universe in memory is unchanged.
    Status save();
    // Saves after `delay` unless called again first (the new call replaces the waiting save).
    void scheduleSave(std::chrono::milliseconds delay = std::chrono::milliseconds(400));
    bool hasPendingSave() const;
    // Carries out a waiting debounced save now.
    void flushPendingSave();
    // Drops a waiting debounced save without writing.
    void cancelPendingSave();

private:
    friend std::shared_ptr<VelmariUniverse> readVelmariUniverse(const JsonValue& json);

    template <class T>
    void assign(T& field, T value, UniverseField which) {
        if (field == value) {
            field = std::move(value);
            return;
        }
        field = std::move(value);
        changed(which);
    }
    template <class T, class F>
    void editField(T& field, F&& edit, UniverseField which) {
        std::forward<F>(edit)(field);
        changed(which);
    }
    static UniverseField fieldOf(MapSwitch s);
    // Older files named factions by whole records; these turn them into faction ids.
    void resolveLegacyRutterFactions();
    void resolveLegacyWorldFactions();
    void setPendingSave(bool pending);

    Uuid id_;
    std::string name_;
    std::vector<HexData> data_;
    // First record per coordinates, built on demand; dropped whenever data_ changes.
    mutable std::unique_ptr<std::unordered_map<GalacticCoordinates, std::size_t>> hexIndex_;
    std::vector<Faction> factions_;
    std::vector<FactionList> factionLists_;
    std::vector<Traveller> travellers_;
    std::vector<Rutter> rutters_;
    std::vector<Nebula> nebulae_;
    std::vector<Region> regions_;
    std::vector<StarmapLabel> starmapLabels_;
    std::vector<SectorInfo> sectors_;
    std::vector<std::string> customRaces_;
    std::vector<RawTradeMarket> tradeMarkets_;
    MapDisplaySettings display_;
    std::optional<PinnedRoute> pinnedRoute_;

    std::shared_ptr<UniverseStorage> storage_;
    std::unique_ptr<ScheduledTask> pendingSave_;
    bool pendingSaveFlag_ = false;
};

}  // namespace orv
