#pragma once
// What the Systems list searches and how it orders systems: the three sort orders, the search
// over location, system name and world names, and the subsector each hex falls in.

#include "core/model/GalacticCoordinates.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

struct HexData;

// Case order is the menu's order.
enum class SystemSort { coordinates, name, mainWorld };

inline constexpr std::array<SystemSort, 3> kAllSystemSorts = {SystemSort::coordinates, SystemSort::name,
                                                              SystemSort::mainWorld};

// The menu text, also the stored form: "Coordinates", "System Name", "Main World".
std::string_view toString(SystemSort sort);
std::optional<SystemSort> parseSystemSort(std::string_view text);

// (row band) × 4 + column band inside the sector: 0-15 for A-P, above 15 off the grid.
std::int64_t subsectorIndex(const GalacticCoordinates& coordinates);

// "00-0101 A": sector labels, hex number and subsector letter, the text a search looks in.
std::string searchLocationText(const GalacticCoordinates& coordinates);

// Case-insensitive containment of `query` (already trimmed, not empty) in the location text,
// the system's name or any world's name.
bool matchesSearch(const HexData& hex, std::string_view query);

// Each true when a comes before b. Ties of the name orders fall back to coordinateOrder;
// systems without the name come last.
bool coordinateOrder(const HexData& a, const HexData& b);
bool nameOrder(const HexData& a, const HexData& b);
bool mainWorldOrder(const HexData& a, const HexData& b);

// The main world's name, empty without a main world.
std::string mainWorldNameOf(const HexData& hex);

}  // namespace orv
