/*
 * Shows a world's tags as a label, a menu and chips, and changes a tag list by toggling one tag or
 * drawing two at random. The menu and the draw take their tags from the editable categories, while
 * the label and chips go by what the world stores, so a tag outside those categories still counts
 * there.
 */
#include "core/systems/editing/WorldTagMenu.h"

#include "core/model/WorldData.h"
#include "core/util/RandomSource.h"

#include <algorithm>
#include <utility>

namespace orv {

std::string worldTagMenuLabel(const WorldData& world) {
    if (world.worldTags.empty())
        return "World Tags";
    return "World Tags (" + std::to_string(world.worldTags.size()) + ")";
}

std::vector<WorldTagSubmenu> worldTagMenu(const WorldData& world) {
    std::vector<WorldTagSubmenu> menu;
    for (WorldTagCategory category : editableCategories()) {
        WorldTagSubmenu submenu;
        submenu.category = category;
        submenu.title = title(category);
        for (WorldTag tag : tagsInCategory(category)) {
            const bool has =
                std::find(world.worldTags.begin(), world.worldTags.end(), tag) != world.worldTags.end();
            submenu.entries.push_back({tag, worldTagDisplayName(tag), has});
        }
        menu.push_back(std::move(submenu));
    }
    return menu;
}

std::vector<std::string> worldTagChipTexts(const WorldData& world) {
    std::vector<std::string> texts;
    for (WorldTag tag : world.worldTags)
        texts.push_back(worldTagDisplayName(tag));
    return texts;
}

void toggleWorldTag(std::vector<WorldTag>& tags, WorldTag tag) {
    // Only the first copy is found, so a tag stored twice is still present after one toggle.
    const auto found = std::find(tags.begin(), tags.end(), tag);
    if (found != tags.end())
        tags.erase(found);
    else
        tags.push_back(tag);
}

std::vector<WorldTag> randomWorldTags() {
    std::vector<WorldTag> candidates;
    for (WorldTagCategory category : editableCategories())
        for (WorldTag tag : tagsInCategory(category))
            candidates.push_back(tag);
    // The first two steps of a Fisher-Yates shuffle: the later steps never move the first two.
    RandomSource& random = RandomSource::current();
    const auto last = static_cast<std::int64_t>(candidates.size()) - 1;
    // The second draw starts at index 1 and so cannot take the first tag's place again: from A, B,
    // C, drawing index 2 gives C, B, A, and the next draw chooses between B and A.
    for (std::int64_t i = 0; i < 2; ++i)
        std::swap(candidates[static_cast<std::size_t>(i)],
                  candidates[static_cast<std::size_t>(random.uniformInt(i, last))]);
    return {candidates[0], candidates[1]};
}

}  // namespace orv
