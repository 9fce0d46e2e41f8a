#pragma once
// Texts that the Systems list rows, the detail pane and the system card share.

#include "core/model/GalacticCoordinates.h"
#include "core/model/WorldTag.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv {

class VelmariUniverse;
struct StarSystem;
struct WorldData;

// The name, or "Unnamed System".
std::string systemDisplayName(const StarSystem& system);
// The main world's name; an em dash without a main world or with an empty name.
std::string mainWorldNameText(const StarSystem& system);

// "00-0101 [00-A]": the universe's location label, then the sector code and subsector letter.
std::string hexLocationText(const VelmariUniverse& universe, const GalacticCoordinates& coordinates);

// Upper case at the start and after any character that is not a letter, lower case elsewhere:
// "gold-rush" reads "Gold-Rush", "area-51" "Area-51".
std::string capitalisedWordStarts(std::string_view text);
// The main world's tags so capitalised, in stored order; empty without a main world.
std::vector<std::string> mainWorldTagNames(const StarSystem& system);

// Star orbit (P first, then 0 to 20), then satellite orbit ("0", then A to Z); stable.
void sortByOrbits(std::vector<const WorldData*>& worlds);
// Worlds other than the main world that carry a name of their own, ordered by their orbits.
std::vector<const WorldData*> namedOtherWorlds(const StarSystem& system);
// A name that is neither empty nor the world's default type name.
bool hasOwnName(const WorldData& world);

}  // namespace orv
