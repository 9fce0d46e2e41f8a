/*
 * Wraps simdjson's DOM in types that hide it, and reports a missing or wrongly typed member as a
 * JsonDecodeError naming the key. A JsonDocument borrows a parser from a pool, and that parser
 * owns the parsed tree; the values, objects, arrays and iterators are small handles into it, so
 * they must not be used after the document is gone. On an object, find() tells null from absent,
 * get() treats both as absent, and require() throws on both. The scanTopLevel functions at the end
 * pick out top-level members without building a tree.
 */
#include "core/util/JsonReader.h"

#include "core/util/JsonTopLevelScan.h"
#include "core/util/MessageText.h"

#include <simdjson.h>

#include <cstring>
#include <mutex>
#include <new>
#include <type_traits>
#include <vector>

namespace orv {

namespace dom = simdjson::dom;

// The public types keep simdjson's small handles in opaque storage, so only this file
// includes simdjson.h.
static_assert(sizeof(dom::element) <= 16 && std::is_trivially_copyable_v<dom::element>);
// load() and store() copy these handles with memcpy, so a handle that outgrew its storage or
// stopped being trivially copyable must stop the build.
static_assert(sizeof(dom::object) <= 16 && std::is_trivially_copyable_v<dom::object>);
static_assert(sizeof(dom::array) <= 16 && std::is_trivially_copyable_v<dom::array>);
static_assert(sizeof(dom::object::iterator) <= 16 && std::is_trivially_copyable_v<dom::object::iterator>);
static_assert(sizeof(dom::array::iterator) <= 16 && std::is_trivially_copyable_v<dom::array::iterator>);

namespace {

// Copies the handle out instead of casting the pointer, because the storage is plain bytes and
// holds no T object that could be referred to.
template <class T>
T load(const unsigned char* storage) {
    T value;
    std::memcpy(static_cast<void*>(&value), storage, sizeof(T));
    return value;
}

// The storage must have room for sizeof(T) bytes, and whatever handle it held is overwritten.
template <class T>
void store(unsigned char* storage, const T& value) {
    std::memcpy(storage, static_cast<const void*>(&value), sizeof(T));
}

std::string quoted(std::string_view what) {
    std::string s;
    s.reserve(what.size() + 2);
    s += '"';
    s += what;
    s += '"';
    return s;
}

// Builds messages such as: Expected an integer for "size" but found a string. Both phrases
// therefore carry their own article.
[[noreturn]] void mismatch(std::string_view what, const char* expected, const char* found) {
    throw JsonDecodeError("Expected " + std::string(expected) + " for " + quoted(what) + " but found " +
                          std::string(found) + ".");
}

}  // namespace

// Gives the code here the element inside a JsonValue and wraps an element in a new one. make()
// starts from the default null value and then overwrites it.
struct JsonAccess {
    static dom::element element(const JsonValue& v) { return load<dom::element>(v.element_); }
    static JsonValue make(dom::element e) {
        JsonValue v;
        store(v.element_, e);
        return v;
    }
};

// --- JsonValue ---

namespace {
// The element of every default JsonValue, in a document that lives as long as the program.
dom::element nullElement() {
    // The parser is static as well because the element points into its memory. The unchecked
    // access is fine since the text is a fixed, valid document.
    static const dom::element element = [] {
        static dom::parser parser;
        return parser.parse("null", 4).value_unsafe();
    }();
    return element;
}
}  // namespace

// A default value is a real JSON null, so every query on it has an element to read.
JsonValue::JsonValue() {
    store(element_, nullElement());
}

bool JsonValue::isNull() const {
    return JsonAccess::element(*this).is_null();
}
bool JsonValue::isBool() const {
    return JsonAccess::element(*this).is_bool();
}
// False for 1.0, which is parsed as a double, and for 9223372036854775808, which fits only an
// unsigned integer; isNumber() is true for both.
bool JsonValue::isInt() const {
    return JsonAccess::element(*this).is_int64();
}
bool JsonValue::isNumber() const {
    return JsonAccess::element(*this).is_number();
}
bool JsonValue::isString() const {
    return JsonAccess::element(*this).is_string();
}
bool JsonValue::isObject() const {
    return JsonAccess::element(*this).is_object();
}
bool JsonValue::isArray() const {
    return JsonAccess::element(*this).is_array();
}

// Supplies the "found" part of mismatch(). Signed and unsigned integers share one phrase, which is
// why asInt() treats the unsigned case separately.
const char* JsonValue::typeName() const {
    switch (JsonAccess::element(*this).type()) {
        case dom::element_type::ARRAY:
            return "an array";
        case dom::element_type::OBJECT:
            return "an object";
        case dom::element_type::INT64:
        case dom::element_type::UINT64:
            return "an integer";
        case dom::element_type::DOUBLE:
            return "a number";
        case dom::element_type::STRING:
            return "a string";
        case dom::element_type::BOOL:
            return "a boolean";
        case dom::element_type::NULL_VALUE:
            return "null";
    }
    return "a value";
}

bool JsonValue::asBool(std::string_view what) const {
    auto r = JsonAccess::element(*this).get_bool();
    if (r.error())
        mismatch(what, "a boolean", typeName());
    return r.value_unsafe();
}

std::int64_t JsonValue::asInt(std::string_view what) const {
    auto e = JsonAccess::element(*this);
    // The parser uses the unsigned type only for values above 9223372036854775807. Without this
    // check the message would say that an integer was expected but an integer was found.
    if (e.type() == dom::element_type::UINT64) {
        throw JsonDecodeError("The number for " + quoted(what) + " is too large.");
    }
    auto r = e.get_int64();
    if (r.error())
        mismatch(what, "an integer", typeName());
    return r.value_unsafe();
}

// Integers beyond 2^53 may be rounded: 9007199254740993 comes back as 9007199254740992.
double JsonValue::asDouble(std::string_view what) const {
    auto r = JsonAccess::element(*this).get_double();  // integers convert too
    if (r.error())
        mismatch(what, "a number", typeName());
    return r.value_unsafe();
}

// The view points at the unescaped bytes held by the document's parser, so copy it if it has to
// outlive the document.
std::string_view JsonValue::asStringView(std::string_view what) const {
    auto r = JsonAccess::element(*this).get_string();
    if (r.error())
        mismatch(what, "a string", typeName());
    return r.value_unsafe();
}

// Only the handle is copied, not the members, so the result depends on the document just as this
// value does.
JsonObject JsonValue::asObject(std::string_view what) const {
    auto r = JsonAccess::element(*this).get_object();
    if (r.error())
        mismatch(what, "an object", typeName());
    JsonObject o;
    store(o.object_, r.value_unsafe());
    return o;
}

JsonArray JsonValue::asArray(std::string_view what) const {
    auto r = JsonAccess::element(*this).get_array();
    if (r.error())
        mismatch(what, "an array", typeName());
    JsonArray a;
    store(a.array_, r.value_unsafe());
    return a;
}

// Fails in two ways: a value that is no string throws from asStringView(), and a string that does
// not parse as a UUID throws here.
Uuid JsonValue::asUuid(std::string_view what) const {
    auto text = asStringView(what);
    auto id = Uuid::parse(text);
    if (!id)
        throw JsonDecodeError("The value for " + quoted(what) + " is not a valid UUID.");
    return *id;
}

// Written anew from the parsed tree without white space, so it need not match the source text byte
// for byte.
std::string JsonValue::toJson() const {
    return simdjson::minify(JsonAccess::element(*this));
}

// --- JsonObject ---

std::pair<std::string_view, JsonValue> JsonObject::Iterator::operator*() const {
    // The pair is made afresh on each call, but its key is a view into the document.
    auto it = load<dom::object::iterator>(it_);
    return {it.key(), JsonAccess::make(it.value())};
}

// The iterator lives in raw storage, so the advanced copy has to be stored back or the loop would
// stay at the same member.
JsonObject::Iterator& JsonObject::Iterator::operator++() {
    auto it = load<dom::object::iterator>(it_);
    ++it;
    store(it_, it);
    return *this;
}

bool JsonObject::Iterator::operator==(const Iterator& other) const {
    return load<dom::object::iterator>(it_) == load<dom::object::iterator>(other.it_);
}

JsonObject::Iterator JsonObject::begin() const {
    Iterator i;
    store(i.it_, load<dom::object>(object_).begin());
    return i;
}

JsonObject::Iterator JsonObject::end() const {
    Iterator i;
    store(i.it_, load<dom::object>(object_).end());
    return i;
}

std::size_t JsonObject::size() const {
    return load<dom::object>(object_).size();
}

// Walks the members from the start, so the cost grows with the object and the first of several
// equal keys wins. A member whose value is null is returned as a null JsonValue, not as nullopt.
std::optional<JsonValue> JsonObject::find(std::string_view key) const {
    auto r = load<dom::object>(object_).at_key(key);
    if (r.error())
        return std::nullopt;
    return JsonAccess::make(r.value_unsafe());
}

namespace {

// Keys are short; a plain loop beats a call to memcmp for every member.
bool sameBytes(const char* a, const char* b, std::size_t n) {
    // Both ranges must hold n bytes; findAll() compares the lengths first.
    for (std::size_t k = 0; k < n; ++k)
        if (a[k] != b[k])
            return false;
    return true;
}

}  // namespace

// Looks up several keys in one pass over the members. Both arrays must have count entries, the
// slots should be empty on entry, and the keys should be distinct, since one member fills at most
// one slot. Slots of absent keys are left as they were.
void JsonObject::findAll(const std::string_view* keys, std::optional<JsonValue>* found,
                         std::size_t count) const {
    std::size_t missing = count;
    // Members usually come in the order of `keys`, so each search starts after the last match.
    std::size_t next = 0;
    const auto object = load<dom::object>(object_);
    const auto end = object.end();
    // Stops as soon as every slot is filled, so members after the last wanted one are not visited.
    for (auto it = object.begin(); missing > 0 && it != end; ++it) {
        const std::size_t length = it.key_length();
        const char* key = it.key_c_str();
        // Tries each key once, starting at next and wrapping round: with 3 keys and next at 2 the
        // order is 2, 0, 1. A member that matches none leaves next where it was.
        for (std::size_t n = 0, i = next; n < count; ++n, i = i + 1 == count ? 0 : i + 1) {
            if (keys[i].size() != length || !sameBytes(keys[i].data(), key, length))
                continue;
            // A repeated member keeps the first value, as find() does. Counting it again would
            // bring missing to zero too early and end the search with keys still unfound.
            if (!found[i]) {
                found[i] = JsonAccess::make(it.value());
                --missing;
            }
            next = i + 1 == count ? 0 : i + 1;
            break;
        }
    }
}

// Works on a member already looked up, so a slot filled by findAll() can follow the same rule as
// get().
std::optional<JsonValue> JsonObject::nonNull(const std::optional<JsonValue>& member) {
    if (!member || member->isNull())
        return std::nullopt;
    return member;
}

// Absent and null get separate messages, so the error tells which of the two the document had.
JsonValue JsonObject::required(const std::optional<JsonValue>& member, std::string_view key) {
    if (!member)
        throw JsonDecodeError("No value for the key " + quoted(key) + ".");
    if (member->isNull())
        throw JsonDecodeError("The value for the key " + quoted(key) + " is null.");
    return *member;
}

std::optional<JsonValue> JsonObject::get(std::string_view key) const {
    return nonNull(find(key));
}

JsonValue JsonObject::require(std::string_view key) const {
    return required(find(key), key);
}

// The opt functions forgive only absence and null. With optInt("n"), {"n":null} gives nullopt, but
// {"n":"5"} throws because the type is wrong.
std::optional<std::int64_t> JsonObject::optInt(std::string_view key) const {
    auto v = get(key);
    if (!v)
        return std::nullopt;
    return v->asInt(key);
}
std::optional<double> JsonObject::optDouble(std::string_view key) const {
    auto v = get(key);
    if (!v)
        return std::nullopt;
    return v->asDouble(key);
}
std::optional<bool> JsonObject::optBool(std::string_view key) const {
    auto v = get(key);
    if (!v)
        return std::nullopt;
    return v->asBool(key);
}
// The result owns its characters, unlike the view from asStringView().
std::optional<std::string> JsonObject::optString(std::string_view key) const {
    auto v = get(key);
    if (!v)
        return std::nullopt;
    return v->asString(key);
}
// The object returned is still a handle into the document, as is the array from optArray().
std::optional<JsonObject> JsonObject::optObject(std::string_view key) const {
    auto v = get(key);
    if (!v)
        return std::nullopt;
    return v->asObject(key);
}
std::optional<JsonArray> JsonObject::optArray(std::string_view key) const {
    auto v = get(key);
    if (!v)
        return std::nullopt;
    return v->asArray(key);
}
std::optional<Uuid> JsonObject::optUuid(std::string_view key) const {
    auto v = get(key);
    if (!v)
        return std::nullopt;
    return v->asUuid(key);
}

// The require functions throw when the member is absent, null or of the wrong type. The key is
// passed twice: once to look up the member and once to name it in a type error.
std::int64_t JsonObject::requireInt(std::string_view key) const {
    return require(key).asInt(key);
}
double JsonObject::requireDouble(std::string_view key) const {
    return require(key).asDouble(key);
}
bool JsonObject::requireBool(std::string_view key) const {
    return require(key).asBool(key);
}
std::string JsonObject::requireString(std::string_view key) const {
    return require(key).asString(key);
}
JsonObject JsonObject::requireObject(std::string_view key) const {
    return require(key).asObject(key);
}
JsonArray JsonObject::requireArray(std::string_view key) const {
    return require(key).asArray(key);
}
Uuid JsonObject::requireUuid(std::string_view key) const {
    return require(key).asUuid(key);
}

// --- JsonArray ---

JsonValue JsonArray::Iterator::operator*() const {
    return JsonAccess::make(*load<dom::array::iterator>(it_));
}

// Advances a copy and stores it back, as the object iterator does.
JsonArray::Iterator& JsonArray::Iterator::operator++() {
    auto it = load<dom::array::iterator>(it_);
    ++it;
    store(it_, it);
    return *this;
}

bool JsonArray::Iterator::operator==(const Iterator& other) const {
    return load<dom::array::iterator>(it_) == load<dom::array::iterator>(other.it_);
}

JsonArray::Iterator JsonArray::begin() const {
    Iterator i;
    store(i.it_, load<dom::array>(array_).begin());
    return i;
}

JsonArray::Iterator JsonArray::end() const {
    Iterator i;
    store(i.it_, load<dom::array>(array_).end());
    return i;
}

// simdjson keeps this count in 24 bits and stops at 16777215, so for a larger array only iteration
// gives the exact number.
std::size_t JsonArray::size() const {
    return load<dom::array>(array_).size();
}

// --- JsonDocument ---

namespace {

// Parsers keep their buffers between documents, so reading a large file again costs no fresh
// allocation and page faults. A few idle ones are kept; documents parsed at once on several
// threads each take their own.
class ParserPool {
public:
    // The lock covers only the list; a new parser is made after it is released, so other threads
    // do not wait for the allocation.
    std::unique_ptr<dom::parser> take() {
        {
            std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                auto parser = std::move(idle_.back());
                idle_.pop_back();
                return parser;
            }
        }
        return std::make_unique<dom::parser>();
    }

    // When the pool is full the parser stays in the parameter and is freed on return, after the
    // lock has been released.
    void give(std::unique_ptr<dom::parser> parser) {
        if (!parser)
            return;
        std::lock_guard lock(mutex_);
        if (idle_.size() < kMaxIdle)
            idle_.push_back(std::move(parser));
    }

private:
    // Bounds the memory held while no document is open, as each idle parser keeps the buffers of
    // the largest text it has read.
    static constexpr std::size_t kMaxIdle = 2;
    std::mutex mutex_;
    std::vector<std::unique_ptr<dom::parser>> idle_;
};

ParserPool& parserPool() {
    static ParserPool* pool = new ParserPool;  // never destroyed: documents may outlive static teardown
    return *pool;
}

}  // namespace

namespace {

// Whether an integer's digits (no sign) fit in the 64-bit range the parser takes.
bool integerFits(std::string_view digits, bool negative) {
    // The limits are the magnitude of the lowest signed value and the highest unsigned one. JSON
    // numbers have no leading zeros, so a shorter number is smaller, and at equal length comparing
    // text is comparing numbers: 18446744073709551616 has 20 digits like the limit but sorts after
    // it and does not fit.
    const std::string_view limit = negative ? "9223372036854775808" : "18446744073709551615";
    if (digits.size() != limit.size())
        return digits.size() < limit.size();
    return digits <= limit;
}

// A copy of `text` in which every integer beyond 64 bits is written as a number with a fraction,
// or nullopt when it has none. Earlier versions wrote large whole doubles as bare integers,
// which the parser refuses; their files must still open.
std::optional<std::string> widenLargeIntegers(std::string_view text) {
    std::string out;
    // Everything before this position is already in out. For [18446744073709551616,1] the first 21
    // bytes are copied, .0 is added, and the remaining ,1] follows at the end.
    std::size_t copied = 0;
    bool changed = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '"') {
            // Digits inside strings must stay untouched. A backslash skips the next byte too, so
            // an escaped quote does not end the string early.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\')
                    ++i;
            ++i;
            continue;
        }
        if (c != '-' && (c < '0' || c > '9')) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool plainInteger = true;
        for (++i; i < text.size(); ++i) {
            const char d = text[i];
            if (d >= '0' && d <= '9')
                continue;
            // A fraction or exponent means the parser already reads the token as a double, so it
            // is left alone; signs are accepted here because an exponent may carry one.
            if (d == '.' || d == 'e' || d == 'E' || d == '+' || d == '-') {
                plainInteger = false;
                continue;
            }
            break;
        }
        const std::string_view token = text.substr(start, i - start);
        const bool negative = token.front() == '-';
        const std::string_view digits = token.substr(negative ? 1 : 0);
        // The empty case is a lone minus sign, which stays as it is for the parser to refuse.
        if (!plainInteger || digits.empty() || integerFits(digits, negative))
            continue;
        if (!changed)
            out.reserve(text.size() + 64);
        out.append(text.substr(copied, i - copied));
        out += ".0";
        copied = i;
        changed = true;
    }
    // Tells the caller that the number error has another cause, so a second parse would be
    // pointless.
    if (!changed)
        return std::nullopt;
    out.append(text.substr(copied));
    return out;
}

}  // namespace

// root points into memory owned by parser. Once the destructor returns the parser to the pool, the
// next document may overwrite that memory, which ends the life of every handle taken from this
// one.
struct JsonDocument::Impl {
    std::unique_ptr<dom::parser> parser = parserPool().take();
    dom::element root;
    ~Impl() { parserPool().give(std::move(parser)); }
};

JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) {}
// A move passes on the pointer to Impl and leaves the tree where it is, so handles taken earlier
// remain valid with the new owner. The moved-from document has no Impl, and root() must not be
// called on it.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
// Defined here because destroying the pointer needs the complete Impl type.
JsonDocument::~JsonDocument() = default;

Result<JsonDocument> JsonDocument::parse(std::string_view text) {
    JsonDocument doc;
    // parse() copies into padded memory of its own when the input is not padded.
    auto r = doc.impl_->parser->parse(text.data(), text.size(), true);
    // The text is searched for oversized integers only after the parser has refused a number, so
    // ordinary documents pay nothing for it.
    if (r.error() == simdjson::NUMBER_ERROR) {
        if (auto widened = widenLargeIntegers(text))
            r = doc.impl_->parser->parse(widened->data(), widened->size(), true);
    }
    // On this path doc is destroyed and its parser goes back to the pool, ready for other texts.
    if (r.error()) {
        return fail("The data isn't valid JSON" + reasonInParentheses(simdjson::error_message(r.error())) +
                    ".");
    }
    doc.impl_->root = r.value_unsafe();
    return doc;
}

// Reads the whole file into memory, which is freed on return; the tree keeps its own copies of
// strings and numbers. A file that cannot be read and one that is not JSON give different
// messages.
Result<JsonDocument> JsonDocument::load(const std::filesystem::path& path) {
    auto text = simdjson::padded_string::load(path.string());
    if (text.error()) {
        return fail("The file " + path.string() + " couldn't be read" +
                    reasonInParentheses(simdjson::error_message(text.error())) + ".");
    }
    JsonDocument doc;
    const auto& padded = text.value_unsafe();
    // Already padded, so simdjson reads it in place.
    auto r = doc.impl_->parser->parse(padded.data(), padded.size(), false);
    if (r.error() == simdjson::NUMBER_ERROR) {
        // The widened text is an ordinary string without promised padding, so this parse asks for
        // a padded copy, unlike the one above.
        if (auto widened = widenLargeIntegers(std::string_view(padded.data(), padded.size())))
            r = doc.impl_->parser->parse(widened->data(), widened->size(), true);
    }
    if (r.error()) {
        return fail("The data isn't valid JSON" + reasonInParentheses(simdjson::error_message(r.error())) +
                    ".");
    }
    doc.impl_->root = r.value_unsafe();
    return doc;
}

// Just a handle, so the document must be kept alive while the value or anything reached through it
// is in use.
JsonValue JsonDocument::root() const {
    return JsonAccess::make(impl_->root);
}

namespace {

// Slots match the scanner's keys by position, so found must not be longer than the key list. An
// absent key empties its slot and still counts as success. On false the slots after the offending
// one have not been touched, so check the result before reading them.
bool stringsFound(const JsonTopLevelScanner& scanner, std::span<std::optional<std::string>> found) {
    for (std::size_t i = 0; i < found.size(); ++i) {
        found[i].reset();
        if (const auto& token = scanner.token(i)) {
            auto text = unescapeJsonString(*token);
            if (!text)
                return false;  // present, but not a string
            found[i] = std::move(*text);
        }
    }
    return true;
}

// The token as a caller of scanTopLevelToken sees it: with no white space after it.
std::optional<std::string> tokenFound(const JsonTopLevelScanner& scanner) {
    return scanner.token(0);
}

}  // namespace

std::optional<std::string> scanTopLevelToken(std::string_view text, std::string_view key) {
    // The span covers the key parameter itself, which outlives the scanner. A malformed text and
    // an absent key both end as nullopt.
    JsonTopLevelScanner scanner(std::span(&key, 1));
    if (!scanner.feed(text) || !scanner.finish())
        return std::nullopt;
    return tokenFound(scanner);
}

std::optional<std::string> scanTopLevelTokenInFile(const std::filesystem::path& path, std::string_view key) {
    JsonTopLevelScanner scanner(std::span(&key, 1));
    // A read error and a text the scanner refuses are treated alike, so the caller cannot tell
    // them from a missing key.
    if (!scanJsonFile(path, scanner).value_or(false))
        return std::nullopt;
    return tokenFound(scanner);
}

// Fills found in the order of keys, which must be at least as many. False means the text was
// refused or one of the members is not a string.
bool scanTopLevelStrings(std::string_view text, std::span<const std::string_view> keys,
                         std::span<std::optional<std::string>> found) {
    JsonTopLevelScanner scanner(keys);
    if (!scanner.feed(text) || !scanner.finish()) {
        // Slots are emptied so that values from an earlier call cannot be taken for results of
        // this one.
        for (auto& slot : found)
            slot.reset();
        return false;
    }
    return stringsFound(scanner, found);
}

// The file counterpart of scanTopLevelStrings(), with the same rules for the slots; a file that
// cannot be read also gives false.
bool scanTopLevelStringsInFile(const std::filesystem::path& path, std::span<const std::string_view> keys,
                               std::span<std::optional<std::string>> found) {
    JsonTopLevelScanner scanner(keys);
    if (!scanJsonFile(path, scanner).value_or(false)) {
        for (auto& slot : found)
            slot.reset();
        return false;
    }
    return stringsFound(scanner, found);
}

}  // namespace orv
