#pragma once
// The order of hexes by system name that every list of worlds to choose from uses (the hex
// fields' systems menu, the trade screen's worlds, the campaign screen's system picker): the
// names lower-cased in the user's locale and put in canonical composition, then compared by
// code points, not by collation. Names equal that way keep the order they arrived in.

#include "core/model/HexData.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// What the order compares for a system named `name`.
std::string hexSystemNameKey(std::string_view name);

// a before b; for a stable sort.
bool hexSystemNameOrder(const HexData& a, const HexData& b);

// The positions of `hexes` (any range of HexData) in that order, each key made once.
template <class Hexes>
std::vector<std::size_t> hexSystemNameOrdering(const Hexes& hexes, std::vector<std::string>* keysOut = nullptr) {
    std::vector<std::string> keys;
    keys.reserve(static_cast<std::size_t>(std::distance(std::begin(hexes), std::end(hexes))));
    for (const HexData& hex : hexes)
        keys.push_back(hexSystemNameKey(hex.starSystem.name));
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    if (keysOut)
        *keysOut = std::move(keys);
    return order;
}

}  // namespace orv
