/*
 * Builds a sorted, searchable list of a universe's systems. The constructor fills three vectors in
 * step, so position i in items_, keys_ and locationKeys_ belongs to the same system. matching()
 * then scans the two key vectors and returns positions that index items(), not the universe's own
 * data.
 */
#include "core/regions/editing/HexSystemsMenu.h"

#include "core/model/HexSystemNameOrder.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

namespace orv {
namespace {

// The location lowered once, when the menu is built, not on every keystroke. Plain ASCII without
// an "I" (whose lower case depends on the language) lowers the same in every locale.
std::string locationKey(const std::string& location) {
    bool plain = true;
    for (const char c : location)
        plain = plain && static_cast<unsigned char>(c) < 0x80 && c != 'I';
    if (!plain)
        return TextServices::lowercased(location);
    // Only plain ASCII gets this far, so shifting A to Z by hand is enough: "A0-0102" becomes
    // "a0-0102".
    std::string key = location;
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

}  // namespace

HexSystemsMenu::HexSystemsMenu(const VelmariUniverse& universe) {
    const auto& data = universe.data();
    std::vector<std::string> sortKeys;
    const std::vector<std::size_t> order = hexSystemNameOrdering(data, &sortKeys);

    items_.reserve(data.size());
    keys_.reserve(data.size());
    locationKeys_.reserve(data.size());
    for (std::size_t i : order) {
        const HexData& hex = data[i];
        const bool unnamed = hex.starSystem.name.empty();
        items_.push_back(Item{hex.id, unnamed ? std::string("Unnamed System") : hex.starSystem.name,
                              hex.coordinates, hex.coordinates.description()});
        // An unnamed system is searched by the title it shows. Otherwise the sort key is moved out
        // rather than copied, since the order is already worked out.
        keys_.push_back(unnamed ? std::string("unnamed system") : std::move(sortKeys[i]));
        // Reads the item just pushed, so this has to come after items_.push_back.
        locationKeys_.push_back(locationKey(items_.back().location));
    }
}

std::vector<std::size_t> HexSystemsMenu::matching(std::string_view query) const {
    const std::string needle = hexSystemNameKey(query);
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (needle.empty() || keys_[i].find(needle) != std::string::npos ||
            locationKeys_[i].find(needle) != std::string::npos)
            found.push_back(i);
    return found;
}

}  // namespace orv
