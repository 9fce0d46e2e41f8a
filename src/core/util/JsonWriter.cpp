#include "core/util/JsonWriter.h"

#include "core/util/JsonReader.h"

#include <rapidjson/prettywriter.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orv {

namespace {

// RapidJSON output stream over a buffer that is either the whole result (finish() hands it over
// without copying) or the part of the text not yet handed to a JsonOutput.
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
// Indentation, a run at a time rather than a character at a time.
void PutN(StringOutput& out, char c, std::size_t n) {
    out.reserve(n);
    std::memset(out.text.data() + out.used, c, n);
    out.used += n;
}

class Pretty : public rapidjson::PrettyWriter<StringOutput> {
public:
    using PrettyWriter::PrettyWriter;
    // The open container holds `n` more values, written elsewhere: the next one takes a comma,
    // and the container closes on a line of its own.
    void countValues(std::size_t n) { Base::level_stack_.template Top<typename Base::Level>()->valueCount += n; }

    // A string or key with nothing to escape or check (isPlainText), as String() writes it, its
    // bytes copied whole.
    void plainString(std::string_view text) {
        PrettyPrefix(rapidjson::kStringType);
        StringOutput& out = *Base::os_;
        out.reserve(text.size() + 2);
        char* at = out.text.data() + out.used;
        at[0] = '"';
        std::memcpy(at + 1, text.data(), text.size());
        at[text.size() + 1] = '"';
        out.used += text.size() + 2;
    }
};

// Plain ASCII with no control character, quote or backslash: written as it is. Eight bytes at
// a time: a byte is below 0x20 or 0x80 and above, or equals '"' or '\\'.
bool isPlainText(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const auto hasZeroByte = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        const std::uint64_t below20 = (word - ones * 0x20) & ~word & highs;
        if ((word & highs) | below20 | hasZeroByte(word ^ (ones * '"')) | hasZeroByte(word ^ (ones * '\\')))
            return false;
    }
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
            return false;
    }
    return true;
}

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
    // With sorted keys, text goes straight out as it is written. Each object remembers where its
    // members start; one whose keys arrived out of order has its members put in order where they
    // lie when it closes. Only the text of open objects whose order is not known yet is held
    // back; the rest goes to the output in chunks.
    struct Member {
        std::uint64_t prefix;  // the first eight key bytes, big-endian and zero-padded
        std::uint32_t keyOffset;
        std::uint32_t keyLength;
        std::size_t start;  // from the newline that starts the member, as an offset in the text
        std::size_t end;    // just past its value
    };
    struct Frame {
        bool object = false;
        bool inKeyOrder = false;  // the caller writes the keys in order: nothing to hold back
        bool outOfOrder = false;
        std::size_t count = 0;        // members or elements so far
        std::size_t firstMember = 0;  // in `members`
        std::size_t keysMark = 0;     // the size of `keys` when the object opened
    };
    static constexpr std::size_t kChunk = std::size_t{1} << 20;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    Impl(KeyOrder o, JsonOutput* out) : order(o), sink(out), pretty(output) { pretty.SetIndent(' ', 2); }

    KeyOrder order;
    JsonOutput* sink;
    StringOutput output;
    Pretty pretty;
    std::string error;
    std::string scratch;

    // The structure, checked the same way in both modes so that a misuse fails finish() instead
    // of writing malformed text: the open containers, innermost last, whether an object's key
    // waits for its value, and whether the top-level value was started.
    std::vector<Frame> frames;
    bool keyPending = false;
    bool rootStarted = false;

    std::vector<Member> members;           // of the open objects, innermost last
    std::string keys;                      // their keys, unescaped
    std::vector<std::string> orderedKeys;  // the last key of each open object in key order
    std::size_t flushed = 0;               // text handed to the sink so far
    std::size_t heldFrame = kNone;         // the outermost open object whose order is not known yet
    std::size_t heldFrom = 0;              // where its text starts

    // An elements writer: the arrays it stands in (none for a document writer), and whether its
    // elements follow others (the array's count starts at one).
    std::size_t elementsDepth = 0;
    std::size_t elementsBefore = 0;

    // Opens `depth` arrays whose text goes nowhere: what is written next is written as inside
    // a document that far down.
    void startElements(std::size_t depth, bool afterOthers) {
        for (std::size_t d = 0; d < depth; ++d) {
            pretty.StartArray();
            Frame frame;
            frame.inKeyOrder = true;
            frames.push_back(frame);
        }
        rootStarted = true;
        elementsDepth = depth;
        elementsBefore = afterOthers ? 1 : 0;
        if (afterOthers) {
            pretty.countValues(1);
            frames.back().count = 1;
        }
        output.used = 0;
    }

    // Text made elsewhere, at this point of the document: straight to the sink when nothing is
    // held back, else after what is.
    void append(std::string_view text) {
        if (sink && heldFrame == kNone) {
            flush(true);
            if (!error.empty())
                return;
            if (auto written = sink->write(text); !written) {
                setError(written.error());
                return;
            }
            flushed += text.size();
            return;
        }
        output.reserve(text.size());
        std::memcpy(output.text.data() + output.used, text.data(), text.size());
        output.used += text.size();
        flush(false);
    }

    bool sorted() const { return order == KeyOrder::Sorted; }
    std::size_t position() const { return flushed + output.used; }
    char* at(std::size_t offset) { return output.text.data() + (offset - flushed); }

    void setError(std::string message) {
        if (error.empty())
            error = std::move(message);
    }

    // Whether a value (or a container) may start here; after the first error nothing is written.
    bool admitValue() {
        if (!error.empty())
            return false;
        if (frames.empty()) {
            if (rootStarted) {
                setError("A JSON document can hold only one top-level value.");
                return false;
            }
            rootStarted = true;
        } else if (frames.back().object) {
            if (!keyPending) {
                setError("A value inside an object was written without a key.");
                return false;
            }
            keyPending = false;
        } else {
            ++frames.back().count;
        }
        return true;
    }

    bool admitKey() {
        if (!error.empty())
            return false;
        if (frames.empty() || !frames.back().object) {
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
        if (frames.empty()) {
            setError(object ? "An object was closed that was never opened."
                            : "An array was closed that was never opened.");
            return false;
        }
        if (frames.back().object != object) {
            setError(object ? "An object was closed where an array was open."
                            : "An array was closed where an object was open.");
            return false;
        }
        if (keyPending) {
            setError("An object was closed after a key that has no value.");
            return false;
        }
        return true;
    }

    void open(bool object, bool inKeyOrder) {
        Frame frame;
        frame.object = object;
        frame.inKeyOrder = !sorted() || !object || inKeyOrder;
        frame.firstMember = members.size();
        frame.keysMark = keys.size();
        frames.push_back(frame);
        if (object && sorted() && inKeyOrder)
            orderedKeys.emplace_back();
        if (!frame.inKeyOrder && heldFrame == kNone) {
            heldFrame = frames.size() - 1;
            heldFrom = position();
        }
    }

    static std::uint64_t prefixOf(std::string_view key) {
        unsigned char bytes[8] = {};
        std::memcpy(bytes, key.data(), std::min<std::size_t>(key.size(), 8));
        std::uint64_t word;
        std::memcpy(&word, bytes, 8);
        if constexpr (std::endian::native == std::endian::little)
            word = __builtin_bswap64(word);
        return word;  // big-endian: compares as the bytes do
    }

    // Keys of up to eight bytes are told apart by their prefix and length; only longer ones
    // keep their text.
    std::string_view keyOf(const Member& m) const { return {keys.data() + m.keyOffset, m.keyLength}; }

    bool keyLess(const Member& a, const Member& b) const {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        if (a.keyLength <= 8 || b.keyLength <= 8)
            return a.keyLength < b.keyLength;
        return keyOf(a).substr(8) < keyOf(b).substr(8);
    }

    // Called before the key's text is written.
    void noteKey(std::string_view key) {
        Frame& frame = frames.back();
        const std::size_t count = frame.count++;
        if (!sorted())
            return;
        if (frame.inKeyOrder) {
            std::string& last = orderedKeys.back();
            if (count > 0 && key < std::string_view(last))
                setError("A key was written out of order in an object written in key order.");
            last.assign(key);
            return;
        }
        if (keys.size() + key.size() > UINT32_MAX) {
            setError("The JSON document is too large to write.");
            return;
        }
        Member m{prefixOf(key), static_cast<std::uint32_t>(keys.size()),
                 static_cast<std::uint32_t>(key.size()), position() + (count > 0 ? 1 : 0), 0};
        if (key.size() > 8)
            keys.append(key);
        if (members.size() > frame.firstMember) {
            Member& previous = members.back();
            previous.end = m.start - 1;  // before the comma
            if (keyLess(m, previous))
                frame.outOfOrder = true;
        }
        members.push_back(m);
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

    // Called before the closing text is written: the members of an object that came out of
    // order are put in order where they lie (each member's text is moved whole; its indentation
    // depends only on its depth).
    void close() {
        const Frame frame = frames.back();
        frames.pop_back();
        if (frame.object && sorted() && frame.inKeyOrder)
            orderedKeys.pop_back();
        if (!frame.inKeyOrder && members.size() > frame.firstMember) {
            const std::size_t first = frame.firstMember;
            const std::size_t last = members.size();
            members.back().end = position();
            if (frame.outOfOrder) {
                const std::size_t from = members[first].start;
                const std::size_t to = members.back().end;
                scratch.clear();
                sortMembers(first, last);
                for (std::size_t k = first; k < last; ++k) {
                    if (k > first)
                        scratch += ',';
                    scratch.append(at(members[k].start), members[k].end - members[k].start);
                }
                std::memcpy(at(from), scratch.data(), to - from);
            }
        }
        members.resize(frame.firstMember);
        keys.resize(frame.keysMark);
        if (heldFrame == frames.size())
            heldFrame = kNone;
    }

    // Hands the text that can no longer change to the sink once there is a chunk of it.
    void flush(bool all) {
        if (!sink || !error.empty())
            return;
        const std::size_t ready = (heldFrame == kNone ? position() : heldFrom) - flushed;
        if (ready == 0 || (!all && ready < kChunk))
            return;
        if (auto written = sink->write(std::string_view(output.text.data(), ready)); !written) {
            setError(written.error());
            return;
        }
        std::memmove(output.text.data(), output.text.data() + ready, output.used - ready);
        output.used -= ready;
        flushed += ready;
    }
};

JsonWriter::JsonWriter(KeyOrder order) : impl_(std::make_unique<Impl>(order, nullptr)) {}
JsonWriter::JsonWriter(KeyOrder order, JsonOutput& output) : impl_(std::make_unique<Impl>(order, &output)) {}
JsonWriter::JsonWriter(KeyOrder order, ElementsAt at) : impl_(std::make_unique<Impl>(order, nullptr)) {
    impl_->startElements(std::max<std::size_t>(at.depth, 1), false);
}
JsonWriter::~JsonWriter() = default;

void JsonWriter::beginObject() {
    startObject(false);
}

void JsonWriter::beginObjectInKeyOrder() {
    startObject(true);
}

void JsonWriter::startObject(bool inKeyOrder) {
    if (!impl_->admitValue())
        return;
    impl_->pretty.StartObject();
    impl_->open(true, inKeyOrder);
}

void JsonWriter::endObject() {
    if (!closeContainer(true))
        return;
    impl_->pretty.EndObject();
    impl_->flush(false);
}

void JsonWriter::beginArray() {
    if (!impl_->admitValue())
        return;
    impl_->pretty.StartArray();
    impl_->open(false, false);
}

void JsonWriter::endArray() {
    if (!closeContainer(false))
        return;
    impl_->pretty.EndArray();
    impl_->flush(false);
}

// Checks the close matches what is open, and puts an object's members in order.
bool JsonWriter::closeContainer(bool object) {
    if (!impl_->admitClose(object))
        return false;
    impl_->close();
    return true;
}

void JsonWriter::key(std::string_view name) {
    if (!impl_->admitKey())
        return;
    if (isPlainText(name)) {
        impl_->noteKey(name);
        if (impl_->error.empty())
            impl_->pretty.plainString(name);
        return;
    }
    auto text = validUtf8(name, impl_->scratch);
    impl_->noteKey(text);
    if (!impl_->error.empty())
        return;
    impl_->pretty.Key(text.data(), static_cast<rapidjson::SizeType>(text.size()));
}

void JsonWriter::null() {
    if (!impl_->admitValue())
        return;
    impl_->pretty.Null();
}

void JsonWriter::value(bool b) {
    if (!impl_->admitValue())
        return;
    impl_->pretty.Bool(b);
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

void JsonWriter::writeNumber(std::string_view text) {
    if (!impl_->admitValue())
        return;
    impl_->pretty.RawValue(text.data(), text.size(), rapidjson::kNumberType);
}

void JsonWriter::writeInt(std::int64_t v) {
    char buf[64];
    writeNumber(numberText(buf, v));
}

void JsonWriter::writeUInt(std::uint64_t v) {
    char buf[64];
    writeNumber(numberText(buf, v));
}

void JsonWriter::value(double d) {
    if (!std::isfinite(d)) {
        impl_->setError(std::isnan(d) ? "The value NaN can't be written as JSON."
                                      : "An infinite value can't be written as JSON.");
        return;
    }
    char buf[64];
    auto text = numberText(buf, d);  // shortest text that reads back as the same double
    // Shortest may be a bare integer, which readers refuse beyond 64 bits: large whole values
    // take the exponent form instead.
    if (std::fabs(d) >= 9223372036854775808.0 && text.find_first_of(".eE") == std::string_view::npos)
        text = scientificText(buf, d);
    // "-0" reads back as the integer 0, which writes as "0": the fraction keeps the minus sign.
    if (d == 0 && std::signbit(d))
        text = "-0.0";
    writeNumber(text);
}

void JsonWriter::value(std::string_view text) {
    if (!impl_->admitValue())
        return;
    if (isPlainText(text)) {
        impl_->pretty.plainString(text);
        return;
    }
    auto valid = validUtf8(text, impl_->scratch);
    impl_->pretty.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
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
        writeNumber(json.toJson());  // integers beyond int64 keep their digits through the raw text
    } else if (json.isString()) {
        value(json.asStringView());
    } else if (json.isArray()) {
        beginArray();
        for (JsonValue element : json.asArray())
            value(element);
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
    if (!impl_->frames.empty())
        impl_->setError("The JSON document was left with an open object or array.");
    if (!impl_->rootStarted)
        impl_->setError("Nothing was written.");
    impl_->flush(true);
    if (!impl_->error.empty())
        return fail(impl_->error);
    if (!impl_->pretty.IsComplete())
        return fail("Nothing was written.");
    return impl_->output.take();
}

JsonWriter::KeyOrder JsonWriter::keyOrder() const {
    return impl_->order;
}

std::size_t JsonWriter::depth() const {
    return impl_->frames.size();
}

bool JsonWriter::failed() const {
    return !impl_->error.empty();
}

void JsonWriter::restartElements(bool afterOthers) {
    const KeyOrder order = impl_->order;
    const std::size_t depth = std::max<std::size_t>(impl_->elementsDepth, 1);
    std::string buffer = std::move(impl_->output.text);
    impl_ = std::make_unique<Impl>(order, nullptr);
    impl_->output.text = std::move(buffer);
    impl_->startElements(depth, afterOthers);
}

Result<std::string_view> JsonWriter::elementsText() const {
    const Impl& in = *impl_;
    if (!in.error.empty())
        return fail(in.error);
    if (in.elementsDepth == 0)
        return fail("A document writer holds no elements of its own.");
    if (in.frames.size() != in.elementsDepth)
        return fail("The JSON document was left with an open object or array.");
    return std::string_view(in.output.text.data(), in.output.used);
}

void JsonWriter::writeElements(const JsonWriter& elements) {
    Impl& out = *impl_;
    if (!out.error.empty())
        return;
    const auto text = elements.elementsText();
    if (!text) {
        out.setError(text.error());
        return;
    }
    const Impl& in = *elements.impl_;
    if (out.frames.empty() || out.frames.back().object || out.frames.size() != in.elementsDepth ||
        out.order != in.order) {
        out.setError("Array elements were handed to a writer where no such array is open.");
        return;
    }
    const std::size_t count = in.frames.back().count - in.elementsBefore;
    if (count == 0)
        return;
    // The first element's comma was written, or not, as the elements writer was told.
    if ((out.frames.back().count > 0) != (in.elementsBefore > 0)) {
        out.setError("Array elements were written for another place in their array.");
        return;
    }
    out.pretty.countValues(count);
    out.frames.back().count += count;
    out.append(*text);
}

}  // namespace orv
