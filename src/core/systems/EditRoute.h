#pragma once
// The navigation value that asks the Systems tool for the system editor of one hex.

#include "core/model/HexData.h"

#include <cstddef>
#include <functional>

namespace orv {

struct EditRoute {
    HexData hex;
    friend bool operator==(const EditRoute&, const EditRoute&) = default;
};

}  // namespace orv

template <>
struct std::hash<orv::EditRoute> {
    std::size_t operator()(const orv::EditRoute& route) const noexcept {
        return std::hash<orv::HexData>{}(route.hex);
    }
};
