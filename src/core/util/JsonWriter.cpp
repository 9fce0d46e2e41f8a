#include "core/util/JsonWriter.h"

#include "core/util/JsonReader.h"

#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

namespace orv {

namespace {

// RapidJSON output stream that writes straight into the result, so finish() hands the text over
// without copying it.
struct StringOutput {
    using Ch = char;
    std::string text;
    std::size_t used = 0;

    void Put(char c) {
        if (used == text.size())
            grow(1);
        text[used++] = c;
    }
    void Flush() {}
    void reserve(std::size_t count) {
        if (text.size() - used < count)
            grow(count);
    }
    void grow(std::size_t count) { text.resize(std::max(text.size() * 2, used + count + 4096)); }
    std::string take() {
        text.resize(used);
        used = 0;
        return std::move(text);
    }
};

// Found by argument-dependent lookup from RapidJSON's writers, in place of their generic forms.
void PutReserve(StringOutput& out, std::size_t count) {
    out.reserve(count);
}
void PutUnsafe(StringOutput& out, char c) {
    out.text[out.used++] = c;
}

using Pretty = rapidjson::PrettyWriter<StringOutput>;

// Length of the valid UTF-8 sequence at text[i], or 0 when it is not valid.
std::size_t validSequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t len = 0;
    std::uint32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > text.size()) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    static constexpr std::uint32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Text that can be written as it is, or a copy with each invalid byte replaced by U+FFFD,
// so a save never produces a file that cannot be read back.
std::string_view validUtf8(std::string_view text, std::string& scratch) {
    std::size_t i = 0;
    // Plain ASCII, the usual case, eight bytes at a time.
    while (i + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if (word & 0x8080808080808080ull) break;
        i += 8;
    }
    while (i < text.size()) {
        std::size_t n = validSequenceLength(text, i);
        if (n == 0) break;
        i += n;
    }
    if (i == text.size()) return text;
    scratch.assign(text.substr(0, i));
    while (i < text.size()) {
        std::size_t n = validSequenceLength(text, i);
        if (n == 0) {
            scratch += "\xEF\xBF\xBD";
            ++i;
        } else {
            scratch.append(text.substr(i, n));
            i += n;
        }
    }
    return scratch;
}

}  // namespace

struct JsonWriter::Impl {
    enum class Kind : std::uint8_t { Null, Bool, Number, String, Object, Array };

    // Sorted mode records the document as a flat list of values in written order (a container
    // is followed by its contents) and writes it at finish(). Keys and texts live in `chars`.
    struct Event {
        Kind kind;
        bool boolean = false;
        std::uint32_t keyOffset = 0;
        std::uint32_t keyLength = 0;
        std::uint32_t textOffset = 0;
        std::uint32_t textLength = 0;
        std::uint32_t end = 0;  // containers: the index just past their contents
    };

    // An object's member while its keys are sorted: the first eight key bytes, big-endian and
    // zero-padded, order most pairs without reading the keys.
    struct Member {
        std::uint64_t prefix;
        std::uint32_t index;
    };

    // Buffers of the sorted mode, kept per thread between writers: a save of a large universe
    // would otherwise fault in tens of megabytes of fresh memory every time.
    struct Spare {
        std::vector<Event> events;
        std::string chars;
        std::vector<Member> members;
        std::size_t lastOutputSize = 0;  // a guess at the size of the next document
    };
    static Spare& spare() {
        thread_local Spare buffers;
        return buffers;
    }
    static constexpr std::size_t kMaxKeptBytes = std::size_t{256} << 20;

    explicit Impl(KeyOrder o) : order(o), pretty(output) {
        pretty.SetIndent(' ', 2);
        if (sorted()) {
            Spare& s = spare();
            events.swap(s.events);
            chars.swap(s.chars);
            members.swap(s.members);
        }
    }

    ~Impl() {
        if (!sorted())
            return;
        events.clear();
        chars.clear();
        members.clear();
        Spare& s = spare();
        if (events.capacity() * sizeof(Event) <= kMaxKeptBytes && events.capacity() > s.events.capacity())
            events.swap(s.events);
        if (chars.capacity() <= kMaxKeptBytes && chars.capacity() > s.chars.capacity())
            chars.swap(s.chars);
        if (members.capacity() > s.members.capacity())
            members.swap(s.members);
    }

    KeyOrder order;
    StringOutput output;
    Pretty pretty;
    std::string error;
    std::string scratch;

    // The structure, checked the same way in both modes so that a misuse fails finish() instead
    // of writing malformed text: the open containers, innermost last (true for an object),
    // whether an object's key waits for its value, and whether the top-level value was started.
    std::vector<bool> nesting;
    bool keyPending = false;
    bool rootStarted = false;

    std::vector<Event> events;
    std::string chars;
    std::vector<std::uint32_t> open;  // indices of the containers not closed yet
    std::vector<Member> members;      // scratch for sorting, used as a stack by emit()
    std::uint32_t pendingKeyOffset = 0;
    std::uint32_t pendingKeyLength = 0;
    bool hasPendingKey = false;

    bool sorted() const { return order == KeyOrder::Sorted; }

    void setError(std::string message) {
        if (error.empty())
            error = std::move(message);
    }

    // Whether a value (or a container) may start here; after the first error nothing is written.
    bool admitValue() {
        if (!error.empty())
            return false;
        if (nesting.empty()) {
            if (rootStarted) {
                setError("A JSON document can hold only one top-level value.");
                return false;
            }
            rootStarted = true;
        } else if (nesting.back()) {
            if (!keyPending) {
                setError("A value inside an object was written without a key.");
                return false;
            }
            keyPending = false;
        }
        return true;
    }

    bool admitKey() {
        if (!error.empty())
            return false;
        if (nesting.empty() || !nesting.back()) {
            setError("A key was written outside an object.");
            return false;
        }
        if (keyPending) {
            setError("A key was written where the previous key's value belongs.");
            return false;
        }
        keyPending = true;
        return true;
    }

    bool admitClose(bool object) {
        if (!error.empty())
            return false;
        if (nesting.empty()) {
            setError(object ? "An object was closed that was never opened."
                            : "An array was closed that was never opened.");
            return false;
        }
        if (nesting.back() != object) {
            setError(object ? "An object was closed where an array was open."
                            : "An array was closed where an object was open.");
            return false;
        }
        if (keyPending) {
            setError("An object was closed after a key that has no value.");
            return false;
        }
        nesting.pop_back();
        return true;
    }

    // Offsets are 32-bit to keep the list small; a document beyond that fails instead of wrapping.
    bool fits(std::size_t more) {
        if (chars.size() + more <= UINT32_MAX && events.size() < UINT32_MAX)
            return true;
        setError("The JSON document is too large to write.");
        return false;
    }

    std::pair<std::uint32_t, std::uint32_t> copy(std::string_view text) {
        if (text.empty() || !fits(text.size()))
            return {0, 0};
        const auto offset = static_cast<std::uint32_t>(chars.size());
        chars.append(text);
        return {offset, static_cast<std::uint32_t>(text.size())};
    }

    // Records a value that admitValue() let through.
    Event& add(Kind kind) {
        fits(0);
        Event& event = events.emplace_back();
        event.kind = kind;
        if (hasPendingKey) {
            event.keyOffset = pendingKeyOffset;
            event.keyLength = pendingKeyLength;
        }
        hasPendingKey = false;
        return event;
    }

    void addText(Kind kind, std::string_view text) {
        auto [offset, length] = copy(text);
        Event& event = add(kind);
        event.textOffset = offset;
        event.textLength = length;
    }

    void openContainer(Kind kind) {
        add(kind);
        open.push_back(static_cast<std::uint32_t>(events.size() - 1));
    }

    std::string_view keyOf(std::uint32_t index) const {
        const Event& e = events[index];
        return {chars.data() + e.keyOffset, e.keyLength};
    }

    std::uint64_t prefixOf(std::uint32_t index) const {
        const Event& e = events[index];
        std::uint64_t prefix = 0;
        const std::size_t n = std::min<std::size_t>(e.keyLength, 8);
        for (std::size_t k = 0; k < n; ++k)
            prefix |= std::uint64_t{static_cast<unsigned char>(chars[e.keyOffset + k])} << (56 - 8 * k);
        return prefix;
    }

    bool keyLess(const Member& a, const Member& b) const {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return keyOf(a.index) < keyOf(b.index);
    }

    // Stable sort by key of members[first, last); objects hold few members, and records usually
    // write them in the same few orders, so insertion sort beats a merge sort's allocations.
    void sortMembers(std::size_t first, std::size_t last) {
        const auto less = [this](const Member& a, const Member& b) { return keyLess(a, b); };
        if (last - first > 64) {
            std::stable_sort(members.begin() + static_cast<std::ptrdiff_t>(first),
                             members.begin() + static_cast<std::ptrdiff_t>(last), less);
            return;
        }
        for (std::size_t i = first + 1; i < last; ++i) {
            if (!less(members[i], members[i - 1]))
                continue;
            const Member m = members[i];
            std::size_t j = i;
            do {
                members[j] = members[j - 1];
                --j;
            } while (j > first && less(m, members[j - 1]));
            members[j] = m;
        }
    }

    std::uint32_t next(std::uint32_t index) const {
        const Event& e = events[index];
        return e.kind == Kind::Object || e.kind == Kind::Array ? e.end : index + 1;
    }

    // Writes the value at `index` and its contents.
    void emit(std::uint32_t index) {
        const Event& node = events[index];
        switch (node.kind) {
            case Kind::Null:
                pretty.Null();
                break;
            case Kind::Bool:
                pretty.Bool(node.boolean);
                break;
            case Kind::Number:
                pretty.RawValue(chars.data() + node.textOffset, node.textLength, rapidjson::kNumberType);
                break;
            case Kind::String:
                pretty.String(chars.data() + node.textOffset, node.textLength);
                break;
            case Kind::Array:
                pretty.StartArray();
                for (std::uint32_t i = index + 1; i < node.end; i = next(i))
                    emit(i);
                pretty.EndArray();
                break;
            case Kind::Object: {
                const std::size_t first = members.size();
                for (std::uint32_t i = index + 1; i < node.end; i = next(i))
                    members.push_back({prefixOf(i), i});
                const std::size_t last = members.size();
                sortMembers(first, last);
                pretty.StartObject();
                // By position: nested objects push onto `members` and may move its storage.
                for (std::size_t k = first; k < last; ++k) {
                    const std::uint32_t child = members[k].index;
                    const Event& e = events[child];
                    pretty.Key(chars.data() + e.keyOffset, e.keyLength);
                    emit(child);
                }
                pretty.EndObject();
                members.resize(first);
                break;
            }
        }
    }
};

JsonWriter::JsonWriter(KeyOrder order) : impl_(std::make_unique<Impl>(order)) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::beginObject() {
    if (!impl_->admitValue()) return;
    impl_->nesting.push_back(true);
    if (impl_->sorted()) {
        impl_->openContainer(Impl::Kind::Object);
    } else {
        impl_->pretty.StartObject();
    }
}

void JsonWriter::endObject() {
    if (!closeContainer(true)) return;
    if (!impl_->sorted()) impl_->pretty.EndObject();
}

void JsonWriter::beginArray() {
    if (!impl_->admitValue()) return;
    impl_->nesting.push_back(false);
    if (impl_->sorted()) {
        impl_->openContainer(Impl::Kind::Array);
    } else {
        impl_->pretty.StartArray();
    }
}

void JsonWriter::endArray() {
    if (!closeContainer(false)) return;
    if (!impl_->sorted()) impl_->pretty.EndArray();
}

// Checks the close matches what is open; in sorted mode also ends the recorded container.
bool JsonWriter::closeContainer(bool object) {
    if (!impl_->admitClose(object)) return false;
    if (!impl_->sorted()) return true;
    impl_->events[impl_->open.back()].end = static_cast<std::uint32_t>(impl_->events.size());
    impl_->open.pop_back();
    return true;
}

void JsonWriter::key(std::string_view name) {
    if (!impl_->admitKey()) return;
    auto text = validUtf8(name, impl_->scratch);
    if (impl_->sorted()) {
        std::tie(impl_->pendingKeyOffset, impl_->pendingKeyLength) = impl_->copy(text);
        impl_->hasPendingKey = true;
    } else {
        impl_->pretty.Key(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
}

void JsonWriter::null() {
    if (!impl_->admitValue()) return;
    if (impl_->sorted()) {
        impl_->add(Impl::Kind::Null);
    } else {
        impl_->pretty.Null();
    }
}

void JsonWriter::value(bool b) {
    if (!impl_->admitValue()) return;
    if (impl_->sorted()) {
        impl_->add(Impl::Kind::Bool).boolean = b;
    } else {
        impl_->pretty.Bool(b);
    }
}

namespace {
template <class T>
std::string_view numberText(char (&buf)[64], T v) {
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    (void)ec;
    return {buf, static_cast<std::size_t>(end - buf)};
}
std::string_view scientificText(char (&buf)[64], double v) {
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    (void)ec;
    return {buf, static_cast<std::size_t>(end - buf)};
}
}  // namespace

void JsonWriter::writeInt(std::int64_t v) {
    if (!impl_->admitValue()) return;
    char buf[64];
    auto text = numberText(buf, v);
    if (impl_->sorted()) {
        impl_->addText(Impl::Kind::Number, text);
    } else {
        impl_->pretty.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
}

void JsonWriter::writeUInt(std::uint64_t v) {
    if (!impl_->admitValue()) return;
    char buf[64];
    auto text = numberText(buf, v);
    if (impl_->sorted()) {
        impl_->addText(Impl::Kind::Number, text);
    } else {
        impl_->pretty.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
}

void JsonWriter::value(double d) {
    if (!std::isfinite(d)) {
        impl_->setError(std::isnan(d) ? "The value NaN can't be written as JSON."
                                      : "An infinite value can't be written as JSON.");
        return;
    }
    if (!impl_->admitValue()) return;
    char buf[64];
    auto text = numberText(buf, d);  // shortest text that reads back as the same double
    // Shortest may be a bare integer, which readers refuse beyond 64 bits: large whole values
    // take the exponent form instead.
    if (std::fabs(d) >= 9223372036854775808.0 && text.find_first_of(".eE") == std::string_view::npos)
        text = scientificText(buf, d);
    // "-0" reads back as the integer 0, which writes as "0": the fraction keeps the minus sign.
    if (d == 0 && std::signbit(d))
        text = "-0.0";
    if (impl_->sorted()) {
        impl_->addText(Impl::Kind::Number, text);
    } else {
        impl_->pretty.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
}

void JsonWriter::value(std::string_view text) {
    if (!impl_->admitValue()) return;
    auto valid = validUtf8(text, impl_->scratch);
    if (impl_->sorted()) {
        impl_->addText(Impl::Kind::String, valid);
    } else {
        impl_->pretty.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    }
}

void JsonWriter::value(const Uuid& id) {
    // Formatted on the stack: a save writes one for nearly every record.
    static constexpr char digits[] = "0123456789ABCDEF";
    char text[36];
    std::size_t n = 0;
    const auto& bytes = id.bytes();
    for (std::size_t i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text[n++] = '-';
        text[n++] = digits[bytes[i] >> 4];
        text[n++] = digits[bytes[i] & 0x0F];
    }
    value(std::string_view(text, n));
}

void JsonWriter::value(const JsonValue& json) {
    if (json.isNull()) {
        null();
    } else if (json.isBool()) {
        value(json.asBool());
    } else if (json.isInt()) {
        writeInt(json.asInt());
    } else if (json.isNumber()) {
        // Integers beyond int64 keep their digits through the raw text.
        if (!impl_->admitValue()) return;
        auto text = json.toJson();
        if (impl_->sorted()) {
            impl_->addText(Impl::Kind::Number, text);
        } else {
            impl_->pretty.RawValue(text.data(), text.size(), rapidjson::kNumberType);
        }
    } else if (json.isString()) {
        value(json.asStringView());
    } else if (json.isArray()) {
        beginArray();
        for (JsonValue element : json.asArray()) value(element);
        endArray();
    } else {
        beginObject();
        for (auto [name, member] : json.asObject()) {
            key(name);
            value(member);
        }
        endObject();
    }
}

void JsonWriter::rawJson(std::string_view json) {
    auto doc = JsonDocument::parse(json);
    if (!doc) {
        impl_->setError(doc.error());
        return;
    }
    value(doc->root());
}

Result<std::string> JsonWriter::finish() {
    if (!impl_->nesting.empty()) impl_->setError("The JSON document was left with an open object or array.");
    if (!impl_->rootStarted) impl_->setError("Nothing was written.");
    if (impl_->sorted()) {
        if (impl_->error.empty()) {
            // Growing the text by doubling would copy and fault in most of it several times over.
            auto& last = Impl::spare().lastOutputSize;
            impl_->output.reserve(std::max(last + last / 8, impl_->chars.size() * 2));
            impl_->emit(0);
            last = impl_->output.used;
        }
    }
    if (!impl_->error.empty()) return fail(impl_->error);
    if (!impl_->sorted() && !impl_->pretty.IsComplete()) return fail("Nothing was written.");
    return impl_->output.take();
}

}  // namespace orv
