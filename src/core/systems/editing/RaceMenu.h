#pragma once
// The world editor's race menu: the built-in races of the universe's technology-level scale,
// then the universe's custom races, then "Add Custom Race…".

#include "core/model/Race.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv {

class VelmariUniverse;
struct WorldData;

struct RaceMenu {
    std::vector<Race> builtIn;        // by lower-cased shown name
    std::vector<std::string> custom;  // the universe's list, in the order added
};

// "PR: Human"; a custom race shows its name.
std::string raceMenuLabel(const WorldData& world);
// An empty universe counts as the short scale.
RaceMenu raceMenu(const VelmariUniverse& universe);

// The alert's texts.
inline constexpr std::string_view kAddCustomRaceTitle = "Add Custom Race";
inline constexpr std::string_view kAddCustomRaceMessage =
    "A sophont not in the built-in list. It's added to this universe's race list so it can be "
    "picked again on other worlds.";

// Trims the typed name; a blank one changes nothing (false). Otherwise the name joins the
// universe's list unless it is there already in another letter case, and the world gets the
// name as typed (trimmed). The list only changes in memory: it reaches the file with the next save.
bool commitCustomRace(VelmariUniverse& universe, WorldData& world, std::string_view draft);

}  // namespace orv
