#pragma once
// A window's identifier, typed by the value it is opened with (`void`: none). Opening a window
// with a value of another type, or with a value it does not take, does not compile.

#include <string_view>

namespace orv {

template <class Value = void>
struct WindowId {
    using ValueType = Value;
    std::string_view identifier;

    constexpr explicit WindowId(std::string_view id) : identifier(id) {}
};

}  // namespace orv
