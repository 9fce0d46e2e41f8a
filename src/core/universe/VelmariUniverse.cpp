#include "core/universe/VelmariUniverse.h"

#include "core/universe/NameOrder.h"
#include "core/universe/TrimWhitespace.h"
#include "core/universe/UniverseStorage.h"
#include "core/util/JsonReader.h"

#include <algorithm>
#include <unordered_set>

namespace orv {

std::shared_ptr<VelmariUniverse> VelmariUniverse::make() {
    return std::make_shared<VelmariUniverse>();
}

VelmariUniverse::VelmariUniverse() : id_(Uuid::random()), name_(kDefaultName) {}

VelmariUniverse::~VelmariUniverse() = default;

UniverseField VelmariUniverse::fieldOf(MapSwitch s) {
    switch (s) {
        case MapSwitch::rutters:
            return UniverseField::mapShowRutters;
        case MapSwitch::routeDistances:
            return UniverseField::mapShowRouteDistances;
        case MapSwitch::nebulae:
            return UniverseField::mapShowNebulae;
        case MapSwitch::regions:
            return UniverseField::mapShowRegions;
        case MapSwitch::labels:
            return UniverseField::mapShowLabels;
        case MapSwitch::surveyedData:
            return UniverseField::mapShowSurveyedData;
        case MapSwitch::velmaris:
            return UniverseField::mapShowVelmaris;
        case MapSwitch::sathar:
            return UniverseField::mapShowSathar;
        case MapSwitch::other:
            return UniverseField::mapShowOther;
    }
    return UniverseField::mapShowOther;
}

bool VelmariUniverse::usesTravellerTechLevels() const {
    if (data_.empty())
        return false;
    const StarSystem& system = data_.front().starSystem;
    const auto index = system.mainWorldIndex();
    if (!index)
        return false;
    const WorldData& world = system.stars[index->star].worlds[index->world];
    return toString(world.uwp.techLevel).starts_with("TL");
}

const HexData* VelmariUniverse::hexDataAt(const GalacticCoordinates& coordinates) const {
    if (!hexIndex_) {
        hexIndex_ = std::make_unique<std::unordered_map<GalacticCoordinates, std::size_t>>();
        hexIndex_->reserve(data_.size());
        for (std::size_t i = 0; i < data_.size(); ++i)
            hexIndex_->emplace(data_[i].coordinates, i);  // keeps the first in stored order
    }
    const auto it = hexIndex_->find(coordinates);
    return it == hexIndex_->end() ? nullptr : &data_[it->second];
}

std::string VelmariUniverse::locationLabel(const GalacticCoordinates& c) const {
    const std::string sectorCode =
        GalacticCoordinates::sectorXLabel(c.sectorX) + GalacticCoordinates::sectorYLabel(c.sectorY);
    const std::string hexNumber = GalacticCoordinates::hexCode(c.column, c.row);
    if (usesTravellerTechLevels()) {
        if (auto sector = sectorInfoAt(c.sectorX, c.sectorY)) {
            const std::string word =
                sector->abbreviation.empty() ? sector->name : plainUppercased(sector->abbreviation);
            if (!word.empty()) {
                std::string label = word + " " + hexNumber;
                if (display_.locationShowsSectorCode)
                    label += " (" + sectorCode + ")";
                return label;
            }
        }
    }
    return sectorCode + "-" + hexNumber;
}

std::vector<Faction> VelmariUniverse::factionsOfWorld(const WorldData& world) const {
    std::vector<Faction> out;
    for (const Uuid& id : world.factionIDs) {
        const auto it =
            std::find_if(factions_.begin(), factions_.end(), [&](const Faction& f) { return f.id == id; });
        if (it != factions_.end())
            out.push_back(*it);
    }
    return out;
}

const Faction* VelmariUniverse::factionOfRutter(const Rutter& rutter) const {
    for (const auto& f : factions_)
        if (f.id == rutter.factionID)
            return &f;
    return nullptr;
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
        world.legacyFactions.reset();
    }
    for (auto& satellite : world.satellites)
        resolveLegacyFactions(satellite, factions, existing);
}

}  // namespace

void VelmariUniverse::resolveLegacyRutterFactions() {
    std::unordered_set<Uuid> existing;
    for (const auto& f : factions_)
        existing.insert(f.id);
    for (auto& rutter : rutters_) {
        if (existing.count(rutter.factionID) == 0 && rutter.legacyFaction) {
            if (auto id = factionNamedLike(factions_, *rutter.legacyFaction))
                rutter.factionID = *id;
        }
        rutter.legacyFaction.reset();
    }
}

void VelmariUniverse::resolveLegacyWorldFactions() {
    std::unordered_set<Uuid> existing;
    for (const auto& f : factions_)
        existing.insert(f.id);
    for (auto& hex : data_)
        for (auto& star : hex.starSystem.stars)
            for (auto& world : star.worlds)
                resolveLegacyFactions(world, factions_, existing);
}

std::optional<SectorInfo> VelmariUniverse::sectorInfoAt(std::int64_t sectorX, std::int64_t sectorY) const {
    for (const auto& s : sectors_)
        if (s.sectorX == sectorX && s.sectorY == sectorY)
            return s;
    return std::nullopt;
}

void VelmariUniverse::upsertSector(const SectorInfo& sector) {
    editSectors([&](std::vector<SectorInfo>& list) {
        std::erase_if(list, [&](const SectorInfo& s) {
            return s.sectorX == sector.sectorX && s.sectorY == sector.sectorY;
        });
        list.push_back(sector);
    });
}

void VelmariUniverse::addCustomRace(std::string_view race) {
    std::string trimmed = trimWhitespaceAndNewlines(race);
    if (trimmed.empty())
        return;
    for (const auto& existing : customRaces_)
        if (sameNameIgnoringCase(existing, trimmed))
            return;
    customRaces_.push_back(std::move(trimmed));
    changed(UniverseField::customRaces);
}

const RawTradeMarket* VelmariUniverse::tradeMarketAt(const GalacticCoordinates& coordinates) const {
    for (const auto& m : tradeMarkets_)
        if (m.coordinates == coordinates)
            return &m;
    return nullptr;
}

void VelmariUniverse::upsertTradeMarket(RawTradeMarket market) {
    std::erase_if(tradeMarkets_,
                  [&](const RawTradeMarket& m) { return m.coordinates == market.coordinates; });
    tradeMarkets_.push_back(std::move(market));
    changed(UniverseField::tradeMarkets);
}

void VelmariUniverse::removeTradeMarket(const GalacticCoordinates& coordinates) {
    std::erase_if(tradeMarkets_, [&](const RawTradeMarket& m) { return m.coordinates == coordinates; });
    changed(UniverseField::tradeMarkets);
}

Status VelmariUniverse::save() {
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
        if (auto universe = weak.lock()) {
            universe->setPendingSave(false);
            (void)universe->save();
        }
    });
    setPendingSave(true);
}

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

void VelmariUniverse::setPendingSave(bool pending) {
    if (pendingSaveFlag_ == pending)
        return;
    pendingSaveFlag_ = pending;
    changed(UniverseField::pendingSaveTask);
}

}  // namespace orv
