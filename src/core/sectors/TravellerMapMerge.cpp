/*
 * Writes an import's payload into the universe and words the result line. mergeImport opens one
 * edit and runs the chosen kinds in a fixed order, worlds, routes, regions, labels, through one
 * TravellerMapMerge, whose resolver finds or creates factions for the first three and counts the
 * new ones. The save comes after that edit has closed. planRegions does the slow outlining ahead
 * of time, and mergeRegions takes its plan only if the regions it was made from still match.
 * Routes and labels are tested against keys of what exists and of what the run has added.
 */
#include "core/sectors/TravellerMapMerge.h"

#include "core/generation/BodyRegeneration.h"
#include "core/universe/VelmariUniverse.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace orv::TravellerMapImporter {

namespace {

// A route's two ends as a set: the smaller end first, so the direction does not count.
using RouteKey = std::pair<GalacticCoordinates, GalacticCoordinates>;

// Compares sector X, sector Y, column and row in that order, so of two different hexes one is
// always the smaller: column 2, row 7 comes before column 5, row 3 of the same sector.
bool coordinatesBefore(const GalacticCoordinates& a, const GalacticCoordinates& b) {
    return std::tie(a.sectorX, a.sectorY, a.column, a.row) < std::tie(b.sectorX, b.sectorY, b.column, b.row);
}

// A route from column 5, row 3 to column 2, row 7 and the way back both give the key {2/7, 5/3}.
RouteKey routeKey(const GalacticCoordinates& start, const GalacticCoordinates& end) {
    return coordinatesBefore(end, start) ? RouteKey{end, start} : RouteKey{start, end};
}

struct RouteKeyHash {
    std::size_t operator()(const RouteKey& key) const noexcept {
        std::size_t seed = std::hash<GalacticCoordinates>{}(key.first);
        hashField(seed, key.second);
        return seed;
    }
};

}  // namespace

RegionPlan planRegions(const std::vector<ImportedRegion>& imported,
                       const std::vector<Region>& universeRegions, const CancelToken& cancel) {
    RegionPlan plan;
    // Kept beside the outlines so that mergeRegions can compare it with the universe's regions at
    // merge time.
    plan.input = regionsNamedLike(imported, universeRegions);
    plan.names = planRegionOutlines(imported, plan.input, cancel);
    // Read after the outlining, so a stop during it marks the plan as unusable.
    plan.cancelled = cancel.cancelled();
    return plan;
}

std::string countText(std::int64_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

TravellerMapMerge::TravellerMapMerge(VelmariUniverse& universe, const AllegianceDictionary& allegiances,
                                     const MergeOptions& options)
    : universe_(universe), resolver_(universe, allegiances), options_(options) {}

// Counts a world as imported when it fills an empty hex or replaces a taken one, and as skipped
// when the hex is taken and overwriting is off. The factions and custom races of a skipped world
// are still added. With three rows, one of them on a taken hex, the text is "2 worlds (1 existing
// skipped)".
std::string TravellerMapMerge::mergeWorlds(const std::vector<ImportedWorld>& worlds) {
    std::int64_t imported = 0;
    std::int64_t skipped = 0;
    for (const ImportedWorld& world : worlds) {
        // First, so that a skipped world's allegiance still gets its faction.
        const std::optional<Uuid> allegianceID =
            resolver_.factionForAllegiance(world.allegiance, world.coordinates);
        HexData hex = world.hexData;
        // The service gives only the main world; the counts say what else the system holds.
        if (options_.generateAdditionalWorlds)
            hex.starSystem = regenerateSystemBodies(std::move(hex.starSystem));
        // The imported main world: first of the first star as imported; generated bodies may
        // come before it in orbit order, so look for its flag first.
        WorldData* target = nullptr;
        // Looked up after the regeneration, which replaces the star system and would leave an
        // earlier pointer dangling. A system with no flagged main world and no world at its first
        // star leaves target null and gets no factions.
        if (const auto index = hex.starSystem.mainWorldIndex())
            target = &hex.starSystem.stars[index->star].worlds[index->world];
        else if (!hex.starSystem.stars.empty() && !hex.starSystem.stars.front().worlds.empty())
            target = &hex.starSystem.stars.front().worlds.front();
        if (target) {
            WorldData& main = *target;
            std::vector<Uuid> ids;
            if (allegianceID)
                ids.push_back(*allegianceID);
            if (options_.createRaceFactions && main.prevalentRace != Race(BuiltInRace::human))
                ids.push_back(resolver_.factionForRace(main.prevalentRace, world.coordinates));
            if (!ids.empty())
                main.factionIDs = std::move(ids);
        }
        for (const WorldData& w : hex.starSystem.allWorlds()) {
            if (w.prevalentRace.isCustom())
                universe_.addCustomRace(w.prevalentRace.customName());
        }
        // Through the universe's lookup by coordinates, which follows the hexes appended here.
        const HexData* found = universe_.hexDataAt(world.coordinates);
        // A second row for the same hex finds the first one here, and is skipped or replaces it.
        if (!found) {
            universe_.insert(std::move(hex));
            ++imported;
        } else if (options_.overwriteExisting) {
            (void)universe_.replace(found->id, std::move(hex));
            ++imported;
        } else {
            ++skipped;
        }
    }
    std::string text = countText(imported, "world");
    if (skipped >= 1)
        text += " (" + std::to_string(skipped) + " existing skipped)";
    return text;
}

std::string TravellerMapMerge::mergeRoutes(const std::vector<ImportedRoute>& routes) {
    std::unordered_set<RouteKey, RouteKeyHash> keys;
    for (const Rutter& rutter : universe_.rutters())
        keys.insert(routeKey(rutter.start, rutter.end));
    std::int64_t count = 0;
    for (const ImportedRoute& route : routes) {
        const RouteKey key = routeKey(route.start, route.end);
        // Tested before the resolver is asked, so a route that is already there creates no
        // faction.
        if (keys.contains(key))
            continue;
        std::optional<Uuid> factionID;
        if (!route.allegiance.empty())
            factionID = resolver_.factionForAllegiance(route.allegiance, route.start);
        if (!factionID)
            factionID = resolver_.tradeRoutesFaction();
        Rutter rutter;
        rutter.factionID = *factionID;
        rutter.start = route.start;
        rutter.end = route.end;
        rutter.mainTradeRoute = route.mainTradeRoute;
        rutter.age = RutterAge::lessThanOne;
        universe_.insert(std::move(rutter));
        // A repeat later in the same payload, in either direction, is then skipped too.
        keys.insert(key);
        ++count;
    }
    return countText(count, "route");
}

std::string TravellerMapMerge::mergeRegions(const std::vector<ImportedRegion>& regions,
                                            const RegionPlan* plan) {
    // A plan made from regions that have changed since would undo those changes: plan again.
    const std::vector<NameOutlines> names =
        plan && !plan->cancelled &&
                sameOutlineInput(plan->input, regionsNamedLike(regions, universe_.regions()))
            ? plan->names
            : planRegionOutlines(regions, universe_.regions());
    // The pointers lead into names, which therefore must stay unchanged until the loop below is
    // done.
    std::unordered_map<std::string, const NameOutlines*> byName;
    for (const NameOutlines& name : names)
        byName.emplace(name.name, &name);

    std::int64_t added = 0;
    std::int64_t kept = 0;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const ImportedRegion& region = regions[i];
        // Without outlines nothing is removed, so the regions already bearing that name stay.
        const auto found = byName.find(region.name);
        if (found == byName.end() || found->second->outlines.empty())
            continue;
        const NameOutlines& outlines = *found->second;

        // Every region of the name finds or makes its faction; the last one colours the outlines.
        std::optional<Uuid> factionID;
        if (!region.allegiance.empty()) {
            const GalacticCoordinates homeworld = region.labelCoordinates   ? *region.labelCoordinates
                                                  : !region.anchors.empty() ? region.anchors.front().hex
                                                                            : GalacticCoordinates{0, 0, 0, 0};
            factionID = resolver_.factionForAllegiance(region.allegiance, homeworld);
        }
        // Outlines belong to a name, not to one region: without this test each region of the name
        // would remove and insert them again.
        if (i != outlines.last)
            continue;
        std::optional<FactionColor> color;
        if (factionID)
            color = factionColor(*factionID);
        if (!color)
            color = nearestToColorText(region.colorHint);

        // The ids are gathered first because removing a region while walking universe_.regions()
        // would disturb the loop.
        std::vector<Uuid> same;
        for (const Region& existing : universe_.regions()) {
            if (existing.name == region.name &&
                std::find(outlines.kept.begin(), outlines.kept.end(), existing.id) == outlines.kept.end())
                same.push_back(existing.id);
        }
        for (const Uuid& id : same)
            (void)universe_.remove<Region>(id);
        for (const Outline& piece : outlines.outlines) {
            Region next;
            next.name = region.name;
            next.color = *color;
            next.anchors = piece;
            next.closed = true;
            next.labelCoordinates = region.labelCoordinates;
            universe_.insert(std::move(next));
        }
        // Only growth is reported: three outlines in place of one region add 2, while one outline
        // in place of two gives -1 and adds nothing.
        const auto grown =
            static_cast<std::int64_t>(outlines.outlines.size()) - static_cast<std::int64_t>(same.size());
        if (grown > 0)
            added += grown;
        kept += static_cast<std::int64_t>(outlines.kept.size());
    }
    std::string text = countText(added, "region");
    if (kept > 0)
        text += " (" + std::to_string(kept) + " too large to join, kept as " +
                (kept == 1 ? "it was" : "they were") + ")";
    return text;
}

// Only text and hex together make a duplicate; the same text on another hex is a new label.
std::string TravellerMapMerge::mergeLabels(const std::vector<StarmapLabel>& labels) {
    std::unordered_set<LabelKey> keys;
    for (const StarmapLabel& label : universe_.starmapLabels())
        keys.insert({label.text, label.position});
    std::int64_t count = 0;
    for (const StarmapLabel& label : labels) {
        LabelKey key{label.text, label.position};
        if (keys.contains(key))
            continue;
        universe_.insert(label);
        keys.insert(std::move(key));
        ++count;
    }
    return countText(count, "label");
}

// Nullopt when the universe has no faction with this id; mergeRegions then goes by the region's
// colour hint.
std::optional<FactionColor> TravellerMapMerge::factionColor(const Uuid& factionID) const {
    if (const Faction* faction = universe_.find<Faction>(factionID))
        return faction->color;
    return std::nullopt;
}

MergeResult mergeImport(VelmariUniverse& universe, const ImportPayload& payload, const MergeOptions& options,
                        const RegionPlan* plan) {
    std::vector<std::string> parts;
    std::int64_t created = 0;
    {
        // One notification for the whole import; the save follows once, below.
        UniverseEdit edit = universe.beginEdit(SaveMode::none);
        TravellerMapMerge merge(universe, payload.allegiances, options);
        if (options.importWorlds)
            parts.push_back(merge.mergeWorlds(payload.worlds));
        if (options.importRoutes)
            parts.push_back(merge.mergeRoutes(payload.routes));
        if (options.importBorders)
            parts.push_back(merge.mergeRegions(payload.regions, plan));
        if (options.importLabels)
            parts.push_back(merge.mergeLabels(payload.labels));
        // Depends on the payload alone: the sector record is written even with every kind switched
        // off.
        if (payload.sector)
            universe.upsertSector(*payload.sector);
        // Taken inside the block because merge ends with it.
        created = merge.createdFactions();
    }
    SaveWatch watch(universe);
    const Status saved = universe.save();
    (void)watch.result();  // the write of this save, not of later edits

    MergeResult result;
    // The parts "12 worlds" and "5 routes" with two new factions read "12 worlds, 5 routes;
    // created 2 factions."
    for (std::size_t i = 0; i < parts.size(); ++i)
        result.line += (i == 0 ? "" : ", ") + parts[i];
    if (created >= 1)
        result.line += "; created " + countText(created, "faction");
    result.line += ".";
    // A failed save sets saveError and no watch; a write that is no longer waiting sets neither,
    // and the caller has nothing to follow.
    if (!saved)
        result.saveError = saved.error();
    else if (watch.waiting())
        result.landing = std::move(watch);
    return result;
}

}  // namespace orv::TravellerMapImporter
