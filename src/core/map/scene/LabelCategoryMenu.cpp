/*
 * Builds the label-category menu from the universe's labels and writes toggle changes back. The
 * universe stores the hidden categories, not the shown ones, so a category nobody has hidden
 * starts out shown.
 */
#include "core/map/scene/LabelCategoryMenu.h"

#include "core/map/scene/MapVisibility.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

std::string labelCategoryTitle(const std::string& category) {
    return category.empty() ? std::string("Uncategorized") : category;
}

LabelCategoryMenu LabelCategoryMenu::of(const VelmariUniverse& universe) {
    LabelCategoryMenu menu;
    const auto& hidden = universe.hiddenLabelCategories();
    std::size_t shownCount = 0;
    std::string shownTitle;
    for (const std::string& category : labelCategories(universe)) {
        menu.toggles.push_back({category, labelCategoryTitle(category), hidden.count(category) == 0});
        if (menu.toggles.back().shown) {
            ++shownCount;
            shownTitle = menu.toggles.back().title;
        }
    }
    // Tests the hidden set, not the toggles: a hidden category that no label uses still prevents
    // "All categories". With two categories, both shown, the label then reads "2 categories".
    if (hidden.empty())
        menu.label = "All categories";
    else if (shownCount == 1)
        menu.label = shownTitle;
    else
        menu.label = std::to_string(shownCount) + " categories";
    return menu;
}

void showAllLabelCategories(VelmariUniverse& universe) {
    universe.setHiddenLabelCategories({});
}

void setLabelCategoryShown(VelmariUniverse& universe, const std::string& category, bool shown) {
    // Edits a copy, because the universe takes the whole set at once.
    std::set<std::string> hidden = universe.hiddenLabelCategories();
    if (shown)
        hidden.erase(category);
    else
        hidden.insert(category);
    universe.setHiddenLabelCategories(std::move(hidden));
}

}  // namespace orv
