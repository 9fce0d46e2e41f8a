#pragma once
// What the star map shows of a universe: its visible systems, rutters and labels, the label
// categories in their order, the trade-code filter and the empty state. Pure functions of the
// universe's current contents and display settings.

#include "core/universe/VelmariUniverse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace orv {

// The universe's factions, in stored order, whose id is among the selected ones.
std::vector<const Faction*> selectedFactions(const VelmariUniverse& universe);

// Start and end of every charted rutter of one of the given factions.
std::unordered_set<GalacticCoordinates> factionRutterEndpoints(const VelmariUniverse& universe,
                                                               const std::set<Uuid>& factionIDs);

// The system test behind the visible systems, with what it needs of the universe gathered once.
class MapSystemVisibility {
public:
    explicit MapSystemVisibility(const VelmariUniverse& universe);
    bool shows(const HexData& hex) const;

private:
    enum class Mode { player, everything, groups };
    Mode mode_ = Mode::everything;
    bool velmaris_ = true;
    bool sathar_ = true;
    bool other_ = true;
    bool filtersByFaction_ = false;
    const std::set<Uuid>* factionIDs_ = nullptr;
    std::unordered_set<GalacticCoordinates> homeworlds_;
    std::unordered_set<GalacticCoordinates> rutterEnds_;
};

// Indices into the universe's data of the systems the map shows, in stored order.
std::vector<std::size_t> visibleSystems(const VelmariUniverse& universe);

// Indices into the universe's rutters that the rutter layer receives. In player view a rutter
// needs a visible system at both ends; `isVisibleHex` answers that.
std::vector<std::size_t> visibleRutters(const VelmariUniverse& universe,
                                        const std::function<bool(const GalacticCoordinates&)>& isVisibleHex);

// Indices into the universe's labels that the label layer receives.
std::vector<std::size_t> visibleLabels(const VelmariUniverse& universe);

// The distinct label categories, sorted with labelCategoryPrecedes (labels without one last).
std::vector<std::string> labelCategories(const VelmariUniverse& universe);
bool labelCategoryPrecedes(std::string_view a, std::string_view b);

// Trade codes as a bit per TradeClass, for tests on many systems.
using TradeClassMask = std::uint64_t;
TradeClassMask tradeClassMask(const std::vector<TradeClass>& classes);
TradeClassMask tradeClassMask(const std::set<TradeClass>& classes);
// Every code of the filter is among the world's codes.
bool matchesTradeFilter(const std::set<TradeClass>& worldCodes, const std::set<TradeClass>& filter);
inline bool matchesTradeFilter(TradeClassMask worldCodes, TradeClassMask filter) {
    return (worldCodes & filter) == filter;
}
// The main world's trade codes; none without a main world.
TradeClassMask mainWorldTradeCodes(const StarSystem& system);

// What the map screen shows in place of the map when no system is visible.
struct MapEmptyState {
    std::string title;
    std::string symbol;
    std::string description;
    friend bool operator==(const MapEmptyState&, const MapEmptyState&) = default;
};
std::optional<MapEmptyState> mapEmptyState(const VelmariUniverse& universe, std::size_t visibleSystemCount);

}  // namespace orv
