#pragma once
// Strict reads shared by the ship records' readers: every member required and of its type, an
// enumeration only by one of its raw values, each failure naming its key. For the sources of this
// layer only.

#include "core/util/JsonReader.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

// A key table of a reader, in byte order (the order sorted files are written in, so each member is
// found on the first try; a test checks the order).
template <std::size_t N>
constexpr bool inByteOrder(const std::array<std::string_view, N>& keys) {
    return std::is_sorted(keys.begin(), keys.end());
}

[[noreturn]] void throwUnknownRawValue(std::string_view key, std::string_view shownValue);

// The required string at `keys[i]`, which must be a raw value of E.
template <class E, std::size_t N>
E requireCase(const JsonMembers<N>& members, const std::array<std::string_view, N>& keys, std::size_t i,
              std::optional<E> (*parse)(std::string_view)) {
    const std::string_view text = members.requireStringView(i);
    if (auto value = parse(text))
        return *value;
    throwUnknownRawValue(keys[i], "\"" + std::string(text) + "\"");
}

}  // namespace orv
