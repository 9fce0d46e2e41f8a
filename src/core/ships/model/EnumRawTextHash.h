#pragma once
// std::hash of an enumeration stored by a raw-value text: the hash of that text, found through
// the enumeration's own toString.

#include <cstddef>
#include <functional>
#include <string_view>

namespace orv {

template <class E>
struct EnumRawTextHash {
    std::size_t operator()(E value) const noexcept { return std::hash<std::string_view>{}(toString(value)); }
};

}  // namespace orv
