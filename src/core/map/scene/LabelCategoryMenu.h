#pragma once
// The label-category filter of the star map's controls: its label and toggles over the
// universe's hidden categories, and the edits they make (saved with the map settings' debounced
// save). Labels without a category form the category "" shown as "Uncategorized".

#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

struct LabelCategoryMenu {
    struct Toggle {
        std::string category;
        std::string title;  // the category, or "Uncategorized"
        bool shown = false;
        friend bool operator==(const Toggle&, const Toggle&) = default;
    };

    // "All categories", the one visible category, or "n categories" visible.
    std::string label;
    std::vector<Toggle> toggles;  // in the categories' order

    static LabelCategoryMenu of(const VelmariUniverse& universe);
};

// "Uncategorized" for the empty category.
std::string labelCategoryTitle(const std::string& category);

void showAllLabelCategories(VelmariUniverse& universe);
void setLabelCategoryShown(VelmariUniverse& universe, const std::string& category, bool shown);

}  // namespace orv
