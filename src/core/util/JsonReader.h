#pragma once
// Typed reading of JSON documents parsed by simdjson. Keeps "absent", "null" and
// "present with the wrong type" apart, the way every record's reader needs.

#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace orv {

// Thrown by typed reads when a value does not have the expected shape; the top-level
// reader of a document catches it and returns a Failure (see decodeJson).
class JsonDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonObject;
class JsonArray;

// One value inside a parsed document; valid while the JsonDocument lives.
class JsonValue {
public:
    // A JSON null that belongs to no document.
    JsonValue();

    bool isNull() const;
    bool isBool() const;
    bool isInt() const;     // a JSON integer that fits in int64 (5.0 and true are not integers)
    bool isNumber() const;  // any JSON number
    bool isString() const;
    bool isObject() const;
    bool isArray() const;
    const char* typeName() const;  // "null", "boolean", "integer", "number", "string", "object", "array"

    // Each throws JsonDecodeError naming `what` when the value has another type.
    bool asBool(std::string_view what = "value") const;
    std::int64_t asInt(std::string_view what = "value") const;
    double asDouble(std::string_view what = "value") const;
    std::string_view asStringView(std::string_view what = "value") const;
    std::string asString(std::string_view what = "value") const { return std::string(asStringView(what)); }
    JsonObject asObject(std::string_view what = "value") const;
    JsonArray asArray(std::string_view what = "value") const;
    // A string holding a UUID; other text throws.
    Uuid asUuid(std::string_view what = "value") const;

    // The value as compact JSON text (for records kept raw).
    std::string toJson() const;

private:
    friend class JsonObject;
    friend class JsonArray;
    friend class JsonDocument;
    friend struct JsonAccess;
    alignas(8) unsigned char element_[16];
};

// A JSON object: look members up by key or walk them once in stored order.
class JsonObject {
public:
    class Iterator {
    public:
        std::pair<std::string_view, JsonValue> operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const { return !(*this == other); }

    private:
        friend class JsonObject;
        alignas(8) unsigned char it_[16];
    };

    Iterator begin() const;
    Iterator end() const;
    std::size_t size() const;

    // Absent gives nullopt; a null member is present (isNull()).
    std::optional<JsonValue> find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key).has_value(); }
    // Absent or null gives nullopt.
    std::optional<JsonValue> get(std::string_view key) const;
    // Absent or null throws.
    JsonValue require(std::string_view key) const;

    // Optional members: absent or null give nullopt, another type throws.
    std::optional<std::int64_t> optInt(std::string_view key) const;
    std::optional<double> optDouble(std::string_view key) const;
    std::optional<bool> optBool(std::string_view key) const;
    std::optional<std::string> optString(std::string_view key) const;
    std::optional<JsonObject> optObject(std::string_view key) const;
    std::optional<JsonArray> optArray(std::string_view key) const;
    std::optional<Uuid> optUuid(std::string_view key) const;

    std::int64_t intOr(std::string_view key, std::int64_t fallback) const {
        return optInt(key).value_or(fallback);
    }
    double doubleOr(std::string_view key, double fallback) const { return optDouble(key).value_or(fallback); }
    bool boolOr(std::string_view key, bool fallback) const { return optBool(key).value_or(fallback); }
    std::string stringOr(std::string_view key, std::string_view fallback) const {
        auto v = optString(key);
        return v ? std::move(*v) : std::string(fallback);
    }

    // Required members: absent, null or another type throw.
    std::int64_t requireInt(std::string_view key) const;
    double requireDouble(std::string_view key) const;
    bool requireBool(std::string_view key) const;
    std::string requireString(std::string_view key) const;
    JsonObject requireObject(std::string_view key) const;
    JsonArray requireArray(std::string_view key) const;
    Uuid requireUuid(std::string_view key) const;

    // Looks up `count` distinct keys in one walk over the members: found[i] gets the value of
    // keys[i], the first one where a key repeats (as find() gives), or stays nullopt.
    void findAll(const std::string_view* keys, std::optional<JsonValue>* found, std::size_t count) const;

    // The get/require rules applied to a member already looked up (see JsonMembers).
    static std::optional<JsonValue> nonNull(const std::optional<JsonValue>& member);
    static JsonValue required(const std::optional<JsonValue>& member, std::string_view key);

private:
    friend class JsonValue;
    alignas(8) unsigned char object_[16];
};

// A JSON array: walk its elements in order.
class JsonArray {
public:
    class Iterator {
    public:
        JsonValue operator*() const;
        Iterator& operator++();
        bool operator==(const Iterator& other) const;
        bool operator!=(const Iterator& other) const { return !(*this == other); }

    private:
        friend class JsonArray;
        alignas(8) unsigned char it_[16];
    };

    Iterator begin() const;
    Iterator end() const;
    std::size_t size() const;
    bool empty() const { return size() == 0; }

private:
    friend class JsonValue;
    alignas(8) unsigned char array_[16];
};

// Several members of one object, looked up in a single walk; reads by index into `keys` give
// exactly what the same-named JsonObject reads give. `keys` must outlive this (a static table).
template <std::size_t N>
class JsonMembers {
public:
    JsonMembers(const JsonObject& object, const std::array<std::string_view, N>& keys) : keys_(keys) {
        object.findAll(keys_.data(), found_.data(), N);
    }

    std::optional<JsonValue> find(std::size_t i) const { return found_[i]; }
    std::optional<JsonValue> get(std::size_t i) const { return JsonObject::nonNull(found_[i]); }
    JsonValue require(std::size_t i) const { return JsonObject::required(found_[i], keys_[i]); }

    std::optional<std::int64_t> optInt(std::size_t i) const { return opt(i, &JsonValue::asInt); }
    std::optional<double> optDouble(std::size_t i) const { return opt(i, &JsonValue::asDouble); }
    std::optional<bool> optBool(std::size_t i) const { return opt(i, &JsonValue::asBool); }
    std::optional<std::string> optString(std::size_t i) const { return opt(i, &JsonValue::asString); }
    std::optional<JsonObject> optObject(std::size_t i) const { return opt(i, &JsonValue::asObject); }
    std::optional<JsonArray> optArray(std::size_t i) const { return opt(i, &JsonValue::asArray); }
    std::optional<Uuid> optUuid(std::size_t i) const { return opt(i, &JsonValue::asUuid); }

    std::int64_t intOr(std::size_t i, std::int64_t fallback) const { return optInt(i).value_or(fallback); }
    double doubleOr(std::size_t i, double fallback) const { return optDouble(i).value_or(fallback); }
    bool boolOr(std::size_t i, bool fallback) const { return optBool(i).value_or(fallback); }

    std::int64_t requireInt(std::size_t i) const { return require(i).asInt(keys_[i]); }
    double requireDouble(std::size_t i) const { return require(i).asDouble(keys_[i]); }
    bool requireBool(std::size_t i) const { return require(i).asBool(keys_[i]); }
    std::string requireString(std::size_t i) const { return require(i).asString(keys_[i]); }
    std::string_view requireStringView(std::size_t i) const { return require(i).asStringView(keys_[i]); }
    JsonObject requireObject(std::size_t i) const { return require(i).asObject(keys_[i]); }
    JsonArray requireArray(std::size_t i) const { return require(i).asArray(keys_[i]); }
    Uuid requireUuid(std::size_t i) const { return require(i).asUuid(keys_[i]); }

private:
    template <class T>
    std::optional<T> opt(std::size_t i, T (JsonValue::*read)(std::string_view) const) const {
        auto v = get(i);
        if (!v)
            return std::nullopt;
        return ((*v).*read)(keys_[i]);
    }

    const std::array<std::string_view, N>& keys_;
    std::array<std::optional<JsonValue>, N> found_{};
};

// "The file <path> couldn't be read (…).", as JsonDocument::load words it.
std::string jsonUnreadableFileText(const std::filesystem::path& path);

// How many readable bytes must follow a text that is parsed where it lies.
inline constexpr std::size_t kJsonPadding = 64;

// A parsed document; owns the parser memory every JsonValue of it points into.
class JsonDocument {
public:
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    // Failure sentences: "The data isn't valid JSON (…)." / "The file couldn't be read (…)."
    static Result<JsonDocument> parse(std::string_view text);
    static Result<JsonDocument> load(const std::filesystem::path& path);

    // For many small texts parsed one after another (the records of a large file): the document
    // keeps its parser, and each reparse() replaces what it held, so the values of the text
    // before become invalid.
    static JsonDocument reusable();
    // `paddedText` must be followed by at least kJsonPadding readable bytes: it is parsed where
    // it lies. The failure reads as parse()'s; the root is then null.
    Status reparse(std::string_view paddedText);

    JsonValue root() const;

private:
    JsonDocument();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Reads the first string value of each of `keys` in a top-level object, skipping every other
// member without decoding it (listing universe files reads only their id and name). False when
// the text is not one complete JSON object or a listed key's first value is not a string; a
// listed key that is missing leaves its place in `found` empty. `found` has one place per key.
bool scanTopLevelStrings(std::string_view text, std::span<const std::string_view> keys,
                         std::span<std::optional<std::string>> found);
bool scanTopLevelStringsInFile(const std::filesystem::path& path, std::span<const std::string_view> keys,
                               std::span<std::optional<std::string>> found);

// The JSON text of the first member named `key` of a top-level object, every other member
// skipped undecoded: a scalar as written, an object or array as "{}" or "[]" (its shape only).
// Nullopt when there is no such member or the text is not one complete JSON object.
std::optional<std::string> scanTopLevelToken(std::string_view text, std::string_view key);
std::optional<std::string> scanTopLevelTokenInFile(const std::filesystem::path& path, std::string_view key);

// Parses `text` and runs `read` on the root; a JsonDecodeError becomes a Failure.
template <class Read>
auto decodeJson(std::string_view text, Read&& read) -> Result<decltype(read(std::declval<JsonValue>()))> {
    auto doc = JsonDocument::parse(text);
    if (!doc)
        return fail(doc.error());
    try {
        return read(doc->root());
    } catch (const JsonDecodeError& e) {
        return fail(e.what());
    }
}

}  // namespace orv
