#pragma once
// The raw value and display text of each case of a ship enumeration, in a table indexed by the
// case, with the lookups every such enumeration shares. For the sources of this layer only.

#include "core/util/EnumText.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace orv {

struct CaseText {
    std::string_view raw;
    std::string_view display;
};

template <class E, std::size_t N>
std::string_view rawText(const std::array<CaseText, N>& table, E value) {
    return table[static_cast<std::size_t>(value)].raw;
}

template <class E, std::size_t N>
std::string_view displayText(const std::array<CaseText, N>& table, E value) {
    return table[static_cast<std::size_t>(value)].display;
}

// `table` must have static storage (see enumFromTable).
template <class E, std::size_t N>
std::optional<E> caseOfRawText(const std::array<CaseText, N>& table, std::string_view text) {
    return enumFromTable<E>(table, text, [](const CaseText& entry) { return entry.raw; });
}

}  // namespace orv
