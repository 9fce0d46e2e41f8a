#pragma once
// The reading rules of the trade and manifest records, in one place: a required member must be
// there and not null; an optional one takes its default when absent or null; a value that is
// present is read strictly (1.5 is no integer, "High" names no passage class) and its failure
// fails the record and everything holding it.

#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The members of one record object, looked up in one walk. `keys` must outlive it (a static
// table, in byte order so that written files find each member on the first try).
template <std::size_t N>
class RecordMembers {
public:
    RecordMembers(const JsonValue& json, std::string_view what, const std::array<std::string_view, N>& keys)
        : members_(json.asObject(what), keys), keys_(keys) {}

    // Absent or null: none.
    std::optional<JsonValue> get(std::size_t i) const { return members_.get(i); }
    JsonValue require(std::size_t i) const { return members_.require(i); }

    std::int64_t requiredInt(std::size_t i) const { return members_.requireInt(i); }
    std::int64_t intOr(std::size_t i, std::int64_t fallback) const { return members_.intOr(i, fallback); }
    std::optional<std::int64_t> optionalInt(std::size_t i) const { return members_.optInt(i); }
    double doubleOr(std::size_t i, double fallback) const { return members_.doubleOr(i, fallback); }
    bool requiredBool(std::size_t i) const { return members_.requireBool(i); }
    bool boolOr(std::size_t i, bool fallback) const { return members_.boolOr(i, fallback); }
    std::string stringOr(std::size_t i, std::string_view fallback) const {
        auto v = members_.get(i);
        return v ? v->asString(keys_[i]) : std::string(fallback);
    }
    Uuid requiredUuid(std::size_t i) const { return members_.requireUuid(i); }
    std::optional<Uuid> optionalUuid(std::size_t i) const { return members_.optUuid(i); }

    template <class E>
    E requiredEnum(std::size_t i, std::optional<E> (*parse)(std::string_view), std::string_view what) const {
        return parseEnumOrThrow(members_.requireStringView(i), parse, what);
    }
    template <class E>
    std::optional<E> optionalEnum(std::size_t i, std::optional<E> (*parse)(std::string_view),
                                  std::string_view what) const {
        auto v = members_.get(i);
        if (!v)
            return std::nullopt;
        return parseEnumOrThrow(v->asStringView(keys_[i]), parse, what);
    }
    template <class E>
    E enumOr(std::size_t i, E fallback, std::optional<E> (*parse)(std::string_view),
             std::string_view what) const {
        return optionalEnum(i, parse, what).value_or(fallback);
    }

    // A nested record: `read` takes the member's value.
    template <class Read>
    auto required(std::size_t i, Read&& read) const {
        return read(members_.require(i));
    }
    template <class Read>
    auto optional(std::size_t i, Read&& read) const
        -> std::optional<decltype(read(std::declval<JsonValue>()))> {
        auto v = members_.get(i);
        if (!v)
            return std::nullopt;
        return read(*v);
    }
    // An optional list of records: empty when absent or null; one element that fails fails it.
    template <class Read>
    auto listOr(std::size_t i, Read&& read) const -> std::vector<decltype(read(std::declval<JsonValue>()))> {
        std::vector<decltype(read(std::declval<JsonValue>()))> list;
        auto v = members_.get(i);
        if (!v)
            return list;
        const JsonArray array = v->asArray(keys_[i]);
        list.reserve(array.size());
        for (const JsonValue element : array)
            list.push_back(read(element));
        return list;
    }

private:
    JsonMembers<N> members_;
    const std::array<std::string_view, N>& keys_;
};

// The keys of a record in declaration order, and the order of their bytes.
template <std::size_t N>
struct RecordKeys {
    std::array<std::string_view, N> keys;
    std::array<std::size_t, N> byteOrder{};

    constexpr explicit RecordKeys(const std::array<std::string_view, N>& declared) : keys(declared) {
        for (std::size_t i = 0; i < N; ++i)
            byteOrder[i] = i;
        std::sort(byteOrder.begin(), byteOrder.end(),
                  [this](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    }
};

// Writes one record object: `member(i, key)` writes the member of declaration index i under
// `key`, or nothing when it is left out. A writer that keeps the order written gets the members
// in declaration order; one that sorts keys gets them already in key order, so that it has
// nothing to hold back and put in order.
template <std::size_t N, class WriteMember>
void writeRecord(JsonWriter& w, const RecordKeys<N>& keys, WriteMember&& member) {
    if (w.keyOrder() == JsonWriter::KeyOrder::Sorted) {
        w.beginObjectInKeyOrder();
        for (const std::size_t i : keys.byteOrder)
            member(i, keys.keys[i]);
    } else {
        w.beginObject();
        for (std::size_t i = 0; i < N; ++i)
            member(i, keys.keys[i]);
    }
    w.endObject();
}

}  // namespace orv
