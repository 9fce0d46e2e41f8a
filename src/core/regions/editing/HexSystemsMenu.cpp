#include "core/regions/editing/HexSystemsMenu.h"

#include "core/model/HexSystemNameOrder.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

namespace orv {

namespace {

// Most location codes are digits and a hyphen ("00-0102"), which lowering leaves as they are;
// one with a letter is lowered in the user's locale, as the search text is.
std::string lowercasedLocation(const std::string& location) {
    for (char c : location)
        if ((c < '0' || c > '9') && c != '-')
            return TextServices::lowercased(location);
    return location;
}

}  // namespace

HexSystemsMenu::HexSystemsMenu(const VelmariUniverse& universe) {
    const auto& data = universe.data();
    std::vector<std::string> sortKeys;
    const std::vector<std::size_t> order = hexSystemNameOrdering(data, &sortKeys);

    items_.reserve(data.size());
    keys_.reserve(data.size());
    locations_.reserve(data.size());
    for (std::size_t i : order) {
        const HexData& hex = data[i];
        const bool unnamed = hex.starSystem.name.empty();
        items_.push_back(Item{hex.id, unnamed ? std::string("Unnamed System") : hex.starSystem.name,
                              hex.coordinates, hex.coordinates.description()});
        keys_.push_back(unnamed ? std::string("unnamed system") : std::move(sortKeys[i]));
        locations_.push_back(lowercasedLocation(items_.back().location));
    }
}

std::vector<std::size_t> HexSystemsMenu::matching(std::string_view query) const {
    const std::string needle = hexSystemNameKey(query);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (needle.empty() || keys_[i].find(needle) != std::string::npos ||
            locations_[i].find(needle) != std::string::npos)
            found.push_back(i);
    return found;
}

}  // namespace orv
