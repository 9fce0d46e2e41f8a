/*
 * Decides which systems, rutters and labels of a universe reach the star map, and in what order
 * label categories are listed. The constructor of MapSystemVisibility reads the display settings
 * and collects homeworlds and rutter ends, so that shows can then test each system with a few
 * lookups. Results are mostly positions in the universe's own lists, which stay meaningful only
 * while those lists are unchanged. Player view takes its own path and ignores the group switches
 * and the faction selection.
 */
#include "core/map/scene/MapVisibility.h"

#include "core/util/TextServices.h"

#include <algorithm>

namespace orv {

std::vector<const Faction*> selectedFactions(const VelmariUniverse& universe) {
    std::vector<const Faction*> out;
    const auto& ids = universe.selectedFactionIDs();
    if (ids.empty())
        return out;
    // Walks the factions rather than the ids, which gives stored order and drops ids that no
    // faction has. The pointers refer to the universe's own factions.
    for (const Faction& f : universe.factions())
        if (ids.count(f.id) > 0)
            out.push_back(&f);
    return out;
}

std::unordered_set<GalacticCoordinates> factionRutterEndpoints(const VelmariUniverse& universe,
                                                               const std::set<Uuid>& factionIDs) {
    std::unordered_set<GalacticCoordinates> ends;
    for (const Rutter& r : universe.rutters()) {
        if (r.age == RutterAge::uncharted || factionIDs.count(r.factionID) == 0)
            continue;
        ends.insert(r.start);
        ends.insert(r.end);
    }
    return ends;
}

MapSystemVisibility::MapSystemVisibility(const VelmariUniverse& universe) {
    if (universe.mapViewMode() == MapViewMode::player) {
        mode_ = Mode::player;
        // The remaining members keep their defaults, as shows answers from the system's own flag
        // in this mode and reads none of them.
        return;
    }
    velmaris_ = universe.mapShowVelmaris();
    sathar_ = universe.mapShowSathar();
    other_ = universe.mapShowOther();
    // With all three switches on no group test is made, so a system with none of the three flags
    // is shown; turning any one switch off hides it.
    mode_ = velmaris_ && sathar_ && other_ ? Mode::everything : Mode::groups;
    // Whether to filter at all depends on the factions that exist; what matches uses the raw ids.
    const auto factions = selectedFactions(universe);
    // A selection holding only ids without a faction leaves the filter off instead of emptying the
    // map. Once one selected faction exists, worlds and rutters that carry any of the selected ids
    // count, even an id without a faction.
    filtersByFaction_ = !factions.empty();
    if (!filtersByFaction_)
        return;
    factionIDs_ = &universe.selectedFactionIDs();  // the universe outlives the test
    for (const Faction* f : factions)
        homeworlds_.insert(f->homeworld);
    rutterEnds_ = factionRutterEndpoints(universe, *factionIDs_);
}

bool MapSystemVisibility::shows(const HexData& hex) const {
    const StarSystem& system = hex.starSystem;
    if (mode_ == Mode::player)
        return system.velmaris;
    // One matching group is enough: with only sathar_ on, a system flagged both velmaris and
    // sathar stays visible.
    if (mode_ == Mode::groups &&
        !((velmaris_ && system.velmaris) || (sathar_ && system.sathar) || (other_ && system.other)))
        return false;
    if (!filtersByFaction_)
        return true;
    // Reached only after the group test, so the faction filter narrows what the groups allow and
    // never brings a hidden system back. The two set lookups come before the longer walk over
    // worlds.
    if (homeworlds_.count(hex.coordinates) > 0 || rutterEnds_.count(hex.coordinates) > 0)
        return true;
    // Worlds listed directly under the stars; satellites are not looked at.
    for (const Star& star : system.stars)
        for (const WorldData& world : star.worlds)
            for (const Uuid& id : world.factionIDs)
                if (factionIDs_->count(id) > 0)
                    return true;
    return false;
}

std::vector<std::size_t> visibleSystems(const VelmariUniverse& universe) {
    // Built once for the whole pass, since its constructor walks the factions and rutters.
    const MapSystemVisibility rules(universe);
    std::vector<std::size_t> out;
    const auto& data = universe.data();
    for (std::size_t i = 0; i < data.size(); ++i)
        if (rules.shows(data[i]))
            out.push_back(i);
    return out;
}

std::vector<std::size_t> visibleRutters(const VelmariUniverse& universe,
                                        const std::function<bool(const GalacticCoordinates&)>& isVisibleHex) {
    std::vector<std::size_t> out;
    if (!universe.mapShowRutters())
        return out;
    const bool player = universe.mapViewMode() == MapViewMode::player;
    const auto& ids = universe.selectedFactionIDs();
    const auto& rutters = universe.rutters();
    for (std::size_t i = 0; i < rutters.size(); ++i) {
        const Rutter& r = rutters[i];
        if (r.age == RutterAge::uncharted)
            continue;
        // Player view ignores the selected factions and wants a main trade route with both ends
        // visible. Otherwise the ends are not checked, so a rutter may lead to a hidden system.
        if (player) {
            if (r.mainTradeRoute && isVisibleHex(r.start) && isVisibleHex(r.end))
                out.push_back(i);
        } else if (ids.empty() || ids.count(r.factionID) > 0) {
            out.push_back(i);
        }
    }
    return out;
}

std::vector<std::size_t> visibleLabels(const VelmariUniverse& universe) {
    std::vector<std::size_t> out;
    if (!universe.mapShowLabels())
        return out;
    const auto& hidden = universe.hiddenLabelCategories();
    const auto& labels = universe.starmapLabels();
    // Hidden categories are compared by exact text, so "Trade" and "trade" are switched separately
    // although they sort alike.
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (hidden.empty() || hidden.count(labels[i].category) == 0)
            out.push_back(i);
    return out;
}

namespace {

// Labels without a category sort after every named one.
std::string categorySortKey(std::string_view category) {
    // The highest code point there is. Strings compare by unsigned bytes, so in valid UTF-8 no
    // ordinary name sorts after it.
    if (category.empty())
        return "\xF4\x8F\xBF\xBF";  // U+10FFFF
    return TextServices::lowercased(category);
}

}  // namespace

bool labelCategoryPrecedes(std::string_view a, std::string_view b) {
    return categorySortKey(a) < categorySortKey(b);
}

std::vector<std::string> labelCategories(const VelmariUniverse& universe) {
    std::vector<std::string> distinct;
    // The views refer to the labels' own texts, not to the copies in distinct, which may move as
    // that vector grows.
    std::unordered_set<std::string_view> seen;
    for (const StarmapLabel& label : universe.starmapLabels())
        if (seen.insert(label.category).second)
            distinct.push_back(label.category);
    // Sort by precomputed keys: lower-casing each text once, not once per comparison.
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(distinct.size());
    for (auto& c : distinct)
        keyed.emplace_back(categorySortKey(c), std::move(c));
    // Stable, so categories that differ only in case, and thus share a key, keep the order in
    // which the labels first use them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> out;
    out.reserve(keyed.size());
    for (auto& [key, category] : keyed)
        out.push_back(std::move(category));
    return out;
}

TradeClassMask tradeClassMask(const std::vector<TradeClass>& classes) {
    TradeClassMask m = 0;
    for (TradeClass c : classes)
        m |= TradeClassMask{1} << static_cast<unsigned>(c);
    return m;
}

TradeClassMask tradeClassMask(const std::set<TradeClass>& classes) {
    TradeClassMask m = 0;
    for (TradeClass c : classes)
        m |= TradeClassMask{1} << static_cast<unsigned>(c);
    return m;
}

bool matchesTradeFilter(const std::set<TradeClass>& worldCodes, const std::set<TradeClass>& filter) {
    // A larger filter cannot be contained in a smaller set, so the walk is skipped.
    if (worldCodes.size() < filter.size())
        return false;
    // Needs both ranges sorted the same way, which the sets guarantee. An empty filter matches any
    // world.
    return std::includes(worldCodes.begin(), worldCodes.end(), filter.begin(), filter.end());
}

TradeClassMask mainWorldTradeCodes(const StarSystem& system) {
    const auto index = system.mainWorldIndex();
    if (!index)
        return 0;
    return tradeClassMask(system.stars[index->star].worlds[index->world].tradeClasses);
}

std::optional<MapEmptyState> mapEmptyState(const VelmariUniverse& universe, std::size_t visibleSystemCount) {
    if (visibleSystemCount > 0)
        return std::nullopt;
    // Separates a universe with nothing saved from one whose systems are all hidden; only the
    // second needs the awareness wording.
    if (universe.data().empty())
        return MapEmptyState{"No Systems Saved", "hexagon",
                             "Generate a system and click Save to see it on the map."};
    const std::string awareness = universe.usesTravellerTechLevels() ? "Imperium" : "Velmaris";
    return MapEmptyState{
        "No Systems in Player View", "hexagon",
        "No systems have " + awareness + " awareness. Switch to Referee view to see all systems."};
}

}  // namespace orv
