#include "core/util/JsonWriter.h"

#include "core/util/JsonReader.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory_resource>
#include <vector>

namespace orv {

namespace {

using Pretty = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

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

    struct Node {
        Kind kind;
        bool boolean = false;
        std::string_view key;
        std::string_view text;  // string contents or number text
        std::pmr::vector<Node*> children;
        Node(Kind k, std::pmr::memory_resource* mr) : kind(k), children(mr) {}
    };

    explicit Impl(KeyOrder o) : order(o), pretty(buffer) { pretty.SetIndent(' ', 2); }

    KeyOrder order;
    rapidjson::StringBuffer buffer;
    Pretty pretty;
    std::string error;
    std::string scratch;
    int depth = 0;
    bool rootWritten = false;

    // Sorted mode builds a tree in an arena and writes it at finish().
    std::pmr::monotonic_buffer_resource arena;
    std::vector<Node*> stack;
    Node* root = nullptr;
    std::string_view pendingKey;
    bool hasPendingKey = false;

    bool sorted() const { return order == KeyOrder::Sorted; }

    void setError(std::string message) {
        if (error.empty()) error = std::move(message);
    }

    std::string_view copy(std::string_view text) {
        if (text.empty()) return {};
        auto* p = static_cast<char*>(arena.allocate(text.size(), 1));
        std::copy(text.begin(), text.end(), p);
        return {p, text.size()};
    }

    Node* add(Kind kind) {
        auto* mem = arena.allocate(sizeof(Node), alignof(Node));
        Node* node = new (mem) Node(kind, &arena);
        if (stack.empty()) {
            if (root) setError("A JSON document can hold only one top-level value.");
            root = node;
        } else {
            Node* parent = stack.back();
            if (parent->kind == Kind::Object) {
                if (!hasPendingKey) setError("A value inside an object was written without a key.");
                node->key = pendingKey;
            }
            parent->children.push_back(node);
        }
        hasPendingKey = false;
        return node;
    }

    void emit(const Node& node) {
        switch (node.kind) {
            case Kind::Null: pretty.Null(); break;
            case Kind::Bool: pretty.Bool(node.boolean); break;
            case Kind::Number:
                pretty.RawValue(node.text.data(), node.text.size(), rapidjson::kNumberType);
                break;
            case Kind::String:
                pretty.String(node.text.data(), static_cast<rapidjson::SizeType>(node.text.size()));
                break;
            case Kind::Array:
                pretty.StartArray();
                for (const Node* child : node.children) emit(*child);
                pretty.EndArray();
                break;
            case Kind::Object: {
                std::pmr::vector<Node*> members(node.children, &arena);
                std::stable_sort(members.begin(), members.end(),
                                 [](const Node* a, const Node* b) { return a->key < b->key; });
                pretty.StartObject();
                for (const Node* child : members) {
                    pretty.Key(child->key.data(), static_cast<rapidjson::SizeType>(child->key.size()));
                    emit(*child);
                }
                pretty.EndObject();
                break;
            }
        }
    }
};

JsonWriter::JsonWriter(KeyOrder order) : impl_(std::make_unique<Impl>(order)) {}
JsonWriter::~JsonWriter() = default;

void JsonWriter::beginObject() {
    ++impl_->depth;
    if (impl_->sorted()) {
        impl_->stack.push_back(impl_->add(Impl::Kind::Object));
    } else {
        impl_->pretty.StartObject();
    }
}

void JsonWriter::endObject() {
    if (impl_->depth == 0) return impl_->setError("An object was closed that was never opened.");
    --impl_->depth;
    if (impl_->sorted()) {
        if (impl_->stack.empty() || impl_->stack.back()->kind != Impl::Kind::Object)
            return impl_->setError("An object was closed where an array was open.");
        impl_->stack.pop_back();
    } else {
        impl_->pretty.EndObject();
    }
}

void JsonWriter::beginArray() {
    ++impl_->depth;
    if (impl_->sorted()) {
        impl_->stack.push_back(impl_->add(Impl::Kind::Array));
    } else {
        impl_->pretty.StartArray();
    }
}

void JsonWriter::endArray() {
    if (impl_->depth == 0) return impl_->setError("An array was closed that was never opened.");
    --impl_->depth;
    if (impl_->sorted()) {
        if (impl_->stack.empty() || impl_->stack.back()->kind != Impl::Kind::Array)
            return impl_->setError("An array was closed where an object was open.");
        impl_->stack.pop_back();
    } else {
        impl_->pretty.EndArray();
    }
}

void JsonWriter::key(std::string_view name) {
    auto text = validUtf8(name, impl_->scratch);
    if (impl_->sorted()) {
        impl_->pendingKey = impl_->copy(text);
        impl_->hasPendingKey = true;
    } else {
        impl_->pretty.Key(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    }
}

void JsonWriter::null() {
    if (impl_->sorted()) {
        impl_->add(Impl::Kind::Null);
    } else {
        impl_->pretty.Null();
    }
}

void JsonWriter::value(bool b) {
    if (impl_->sorted()) {
        impl_->add(Impl::Kind::Bool)->boolean = b;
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
}  // namespace

void JsonWriter::writeInt(std::int64_t v) {
    char buf[64];
    auto text = numberText(buf, v);
    if (impl_->sorted()) {
        impl_->add(Impl::Kind::Number)->text = impl_->copy(text);
    } else {
        impl_->pretty.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
}

void JsonWriter::writeUInt(std::uint64_t v) {
    char buf[64];
    auto text = numberText(buf, v);
    if (impl_->sorted()) {
        impl_->add(Impl::Kind::Number)->text = impl_->copy(text);
    } else {
        impl_->pretty.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
}

void JsonWriter::value(double d) {
    if (!std::isfinite(d)) {
        impl_->setError(std::isnan(d) ? "The value NaN can't be written as JSON."
                                      : "An infinite value can't be written as JSON.");
        null();  // keeps the structure balanced; finish() fails anyway
        return;
    }
    char buf[64];
    auto text = numberText(buf, d);  // shortest text that reads back as the same double
    if (impl_->sorted()) {
        impl_->add(Impl::Kind::Number)->text = impl_->copy(text);
    } else {
        impl_->pretty.RawValue(text.data(), text.size(), rapidjson::kNumberType);
    }
}

void JsonWriter::value(std::string_view text) {
    auto valid = validUtf8(text, impl_->scratch);
    if (impl_->sorted()) {
        impl_->add(Impl::Kind::String)->text = impl_->copy(valid);
    } else {
        impl_->pretty.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
    }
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
        auto text = json.toJson();
        if (impl_->sorted()) {
            impl_->add(Impl::Kind::Number)->text = impl_->copy(text);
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
        null();
        return;
    }
    value(doc->root());
}

Result<std::string> JsonWriter::finish() {
    if (impl_->depth != 0) impl_->setError("The JSON document was left with an open object or array.");
    if (impl_->sorted()) {
        if (!impl_->root) impl_->setError("Nothing was written.");
        if (impl_->error.empty()) impl_->emit(*impl_->root);
    }
    if (!impl_->error.empty()) return fail(impl_->error);
    if (!impl_->sorted() && !impl_->pretty.IsComplete()) return fail("Nothing was written.");
    return std::string(impl_->buffer.GetString(), impl_->buffer.GetSize());
}

}  // namespace orv
