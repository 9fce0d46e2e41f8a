#pragma once
// Shared pieces of the enum convention: every value in order, lookup of a stored text in a
// table indexed by the enum, and JSON reads that name an unknown text in their error.

#include "core/util/EnumTextIndex.h"
#include "core/util/JsonReader.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// Every value of an enum whose values run 0 … N−1, in declaration order.
template <class E, std::size_t N>
const std::array<E, N>& allEnumValues() {
    static const std::array<E, N> all = [] {
        std::array<E, N> a{};
        for (std::size_t i = 0; i < N; ++i)
            a[i] = static_cast<E>(i);
        return a;
    }();
    return all;
}

// The value whose table entry has exactly `text` as its stored text; `storedText` picks that
// text out of an entry. The table is indexed by the enum's values and has static storage (a
// constant at namespace scope): its perfect hash is made on the first read and kept.
template <class E, class Table, class StoredText>
std::optional<E> enumFromTable(const Table& table, std::string_view text, StoredText storedText) {
    static const Table* const indexed = &table;
    static const EnumTextIndex index = [&] {
        std::vector<std::string_view> texts;
        for (const auto& entry : table)
            texts.push_back(storedText(entry));
        return EnumTextIndex(texts);
    }();
    if (indexed == &table) {
        const auto i = index.candidate(text);
        if (i && storedText(table[*i]) == text)
            return static_cast<E>(*i);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (storedText(table[i]) == text)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// The same for a table that is the stored texts themselves.
template <class E, class Table>
std::optional<E> enumFromTable(const Table& table, std::string_view text) {
    return enumFromTable<E>(table, text, [](std::string_view entry) { return entry; });
}

// `text` parsed with `parse`; an unknown text throws JsonDecodeError("Unknown <what> \"text\".").
template <class E>
E parseEnumOrThrow(std::string_view text, std::optional<E> (*parse)(std::string_view),
                   std::string_view what) {
    if (auto value = parse(text))
        return *value;
    throw JsonDecodeError("Unknown " + std::string(what) + " \"" + std::string(text) + "\".");
}

// The required string at `key`, parsed as above.
template <class E>
E requireEnum(const JsonObject& o, std::string_view key, std::optional<E> (*parse)(std::string_view),
              std::string_view what) {
    return parseEnumOrThrow(o.requireString(key), parse, what);
}

// The string at `key` parsed as above, or `fallback` when it is absent or null.
template <class E>
E enumOr(const JsonObject& o, std::string_view key, E fallback, std::optional<E> (*parse)(std::string_view),
         std::string_view what) {
    auto text = o.optString(key);
    if (!text)
        return fallback;
    return parseEnumOrThrow(*text, parse, what);
}

}  // namespace orv
