/*
 * Carries one label's values between the editor's controls and the universe. The constructor
 * copies a given label in and turns its angle from radians to degrees; label() builds a
 * StarmapLabel from the current values and turns the angle back. save() hands saveRule_ the steps
 * as callbacks: build the label under an id, write it through OverlayEdits, and blank the form.
 */
#include "core/regions/editing/StarmapLabelForm.h"

#include "core/model/RoundToInt64.h"
#include "core/regions/editing/OverlayEdits.h"
#include "core/universe/TrimWhitespace.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace orv {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// Degrees saved as radians come back a hair off (30° reads 29.999999999999996, shown as 29°):
// a value that close to a whole degree is that degree, which converts back to the same radians.
double degreesOf(double radians) {
    const double degrees = radians * kDegreesPerRadian;
    const double whole = std::round(degrees);
    return std::abs(degrees - whole) < 1e-9 ? whole : degrees;
}

}  // namespace

StarmapLabelForm::StarmapLabelForm(const std::optional<StarmapLabel>& label) : editing_(label) {
    // Without a label the member defaults stand, and the empty editing_ makes isEditing() false.
    if (!label)
        return;
    text = label->text;
    size = label->size;
    color = label->color;
    angleDegrees = degreesOf(label->angle);
    category = label->category;
    position = label->position;
}

bool StarmapLabelForm::canSave() const {
    return !trimWhitespaceAndNewlines(text).empty();
}

std::string StarmapLabelForm::sizeText() const {
    return std::to_string(truncateToInt64(size)) + " pt";
}

std::string StarmapLabelForm::angleText() const {
    return std::to_string(truncateToInt64(angleDegrees)) + "\u00B0";
}

std::vector<std::string> StarmapLabelForm::existingCategories(const VelmariUniverse& universe) {
    std::set<std::string> distinct;
    for (const StarmapLabel& label : universe.starmapLabels())
        if (!label.category.empty())
            distinct.insert(label.category);
    std::vector<std::string> sorted(distinct.begin(), distinct.end());
    // The set has already put the names in byte order, and the stable sort keeps that order
    // between names that differ only in case: "Trade" stays before "trade", so the list comes out
    // the same on each call.
    std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
        return TextServices::compareCaseInsensitive(a, b) == std::weak_ordering::less;
    });
    return sorted;
}

StarmapLabel StarmapLabelForm::label(const Uuid& id) const {
    StarmapLabel l;
    l.id = id;
    l.text = text;
    l.size = size;
    l.color = color;
    l.angle = angleDegrees * std::numbers::pi / 180;
    l.position = position;
    // Trimming makes " Trade " and "Trade" one entry in existingCategories(); a category of white
    // space alone becomes empty and is not listed there.
    l.category = trimWhitespaceAndNewlines(category);
    return l;
}

Status StarmapLabelForm::save(VelmariUniverse& universe) {
    return saveRule_.save(
        editing_, [this](const Uuid& id) { return label(id); },
        [&](const StarmapLabel& saved) { return OverlayEdits::saveLabel(universe, saved); },
        [this] { resetForm(); });
}

void StarmapLabelForm::resetForm() {
    text.clear();
    category.clear();
    size = kDefaultSize;
    color = FactionColor::white;
    angleDegrees = 0;
    // These values repeat the member initialisers in the header; the two must agree, or a cleared
    // form would differ from a new one.
    position = {0, 0, 1, 1};
}

}  // namespace orv
