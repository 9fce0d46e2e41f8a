#pragma once
// The world editor's tags row: the "World Tags" menu, one submenu per editable category, and
// the dice that gives a world two random tags.

#include "core/model/WorldTag.h"

#include <string>
#include <vector>

namespace orv {

struct WorldData;

struct WorldTagMenuEntry {
    WorldTag tag = WorldTag::abandonedColony;
    std::string label;  // "Civil War"
    bool checked = false;
    friend bool operator==(const WorldTagMenuEntry&, const WorldTagMenuEntry&) = default;
};

struct WorldTagSubmenu {
    WorldTagCategory category = WorldTagCategory::environment;
    std::string title;  // "Society & Politics"
    std::vector<WorldTagMenuEntry> entries;
};

// "World Tags", or "World Tags (3)" for a world with three tags.
std::string worldTagMenuLabel(const WorldData& world);
// Every editable category in order, each with its tags sorted; marked where the world has them.
std::vector<WorldTagSubmenu> worldTagMenu(const WorldData& world);
// The chips' texts, one per tag in stored order (duplicates included).
std::vector<std::string> worldTagChipTexts(const WorldData& world);

// Removes the tag's first occurrence, or appends it when the world lacks it.
void toggleWorldTag(std::vector<WorldTag>& tags, WorldTag tag);
// Two different editable tags drawn uniformly from the random source, in drawn order.
std::vector<WorldTag> randomWorldTags();

}  // namespace orv
