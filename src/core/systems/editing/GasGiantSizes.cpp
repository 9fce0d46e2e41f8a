/*
 * Supplies the gas giant size picker with its choices, labels, current selection and a caption on
 * the usual range. The caption only informs: the choices are the same for either kind.
 */
#include "core/systems/editing/GasGiantSizes.h"

#include "core/model/Orbits.h"
#include "core/model/WorldData.h"

#include <algorithm>
#include <string>
#include <utility>

namespace orv {

namespace {

// The sizes each kind usually has; the picker still offers every size.
std::pair<int, int> usualSizes(WorldType type) {
    // Any type other than the large gas giant gets the small range. Size 20 is offered by the
    // picker but lies in neither range.
    return type == WorldType::largeGasGiant ? std::pair{28, 31} : std::pair{21, 27};
}

}  // namespace

const std::vector<std::int64_t>& gasGiantSizeChoices() {
    static const std::vector<std::int64_t> sizes{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    return sizes;
}

std::string gasGiantSizeLabel(std::int64_t size) {
    const GasGiantSizeInfo info = gasGiantSizeInfo(size);
    std::string label = std::to_string(size);
    if (!info.name.empty())
        label += ": " + std::string(info.name);
    return label;
}

// A stored size of 12, for example, is not among the choices and gives no selection; the world is
// only read.
std::optional<std::int64_t> gasGiantSizeSelection(const WorldData& world) {
    const auto& sizes = gasGiantSizeChoices();
    if (std::find(sizes.begin(), sizes.end(), world.uwp.size) == sizes.end())
        return std::nullopt;
    return world.uwp.size;
}

std::string gasGiantSizeCaption(WorldType type) {
    const auto [low, high] = usualSizes(type);
    return std::string(description(type)) + " sizes normally range " + std::to_string(low) + "\u2013" +
           std::to_string(high) + ".";
}

}  // namespace orv
