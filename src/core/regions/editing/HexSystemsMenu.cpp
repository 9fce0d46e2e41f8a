#include "core/regions/editing/HexSystemsMenu.h"

#include "core/model/HexSystemNameOrder.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

namespace orv {

HexSystemsMenu::HexSystemsMenu(const VelmariUniverse& universe) {
    const auto& data = universe.data();
    std::vector<std::string> sortKeys;
    const std::vector<std::size_t> order = hexSystemNameOrdering(data, &sortKeys);

    items_.reserve(data.size());
    keys_.reserve(data.size());
    for (std::size_t i : order) {
        const HexData& hex = data[i];
        const bool unnamed = hex.starSystem.name.empty();
        items_.push_back(Item{hex.id, unnamed ? std::string("Unnamed System") : hex.starSystem.name,
                              hex.coordinates, hex.coordinates.description()});
        keys_.push_back(unnamed ? std::string("unnamed system") : std::move(sortKeys[i]));
    }
}

std::vector<std::size_t> HexSystemsMenu::matching(std::string_view query) const {
    const std::string needle = hexSystemNameKey(query);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (needle.empty() || keys_[i].find(needle) != std::string::npos ||
            TextServices::lowercased(items_[i].location).find(needle) != std::string::npos)
            found.push_back(i);
    return found;
}

}  // namespace orv
