#pragma once
// Pretty-printed JSON output (indent 2) over RapidJSON. With sorted keys, every object at
// every level comes out with its keys in byte order, whatever order the record wrote them in.
// The text is made as it is written: into one string, or to a JsonOutput in chunks, holding
// back only the open objects whose keys may still need putting in order.

#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orv {

class JsonValue;

// Where a writer's text goes, a chunk at a time; a failure stops the writing and is what
// JsonWriter::finish() reports.
class JsonOutput {
public:
    virtual ~JsonOutput() = default;
    virtual Status write(std::string_view chunk) = 0;
};

class JsonWriter {
public:
    enum class KeyOrder { AsWritten, Sorted };

    explicit JsonWriter(KeyOrder order = KeyOrder::Sorted);
    // Writes to `output` instead; finish() then hands over an empty text.
    JsonWriter(KeyOrder order, JsonOutput& output);
    // Array elements written apart from their document (on other threads, say), as that
    // document's writer would write them inside an array `depth` containers deep (the array
    // counted): each with its comma, line break and indentation. Hand them over with
    // writeElements(); finish() does not apply.
    struct ElementsAt {
        std::size_t depth = 1;
    };
    JsonWriter(KeyOrder order, ElementsAt at);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    void beginObject();
    // An object whose keys the caller writes in byte order (the top level of a large document):
    // none of it is held back for sorting, and a key out of order makes finish() fail.
    void beginObjectInKeyOrder();
    void endObject();
    void beginArray();
    void endArray();
    void key(std::string_view name);

    void null();
    void value(bool b);
    void value(int v) { writeInt(v); }
    void value(long v) { writeInt(v); }
    void value(long long v) { writeInt(v); }
    void value(unsigned v) { writeUInt(v); }
    void value(unsigned long v) { writeUInt(v); }
    void value(unsigned long long v) { writeUInt(v); }
    // Shortest text that reads back as the same double, never a bare integer beyond 64 bits;
    // NaN and infinity make finish() fail.
    void value(double d);
    void value(std::string_view text);  // invalid UTF-8 is replaced by U+FFFD
    void value(const std::string& text) { value(std::string_view(text)); }
    void value(const char* text) { value(std::string_view(text)); }
    void value(const Uuid& id);  // canonical upper-case text
    // Copies a value of a parsed document (for records kept raw until their type exists).
    void value(const JsonValue& json);
    // Parses `json` and writes it as a value; a parse error makes finish() fail.
    void rawJson(std::string_view json);

    template <class T>
    void field(std::string_view name, const T& v) {
        key(name);
        value(v);
    }

    // The document text, or the first error met while writing.
    Result<std::string> finish();

    KeyOrder keyOrder() const;
    // The containers open now.
    std::size_t depth() const;
    // An error was met: nothing more is written, and finish() reports it.
    bool failed() const;

    // Of an elements writer: empties it for the next elements, keeping its memory; with
    // `afterOthers` the first of them follows elements written before (it takes a comma).
    void restartElements(bool afterOthers);
    // Of an elements writer: the text of its elements, or the first error met writing them.
    Result<std::string_view> elementsText() const;
    // Writes, into the array open here, the elements an elements writer of this depth and key
    // order holds, as if they were written here; its error, if any, becomes this writer's.
    void writeElements(const JsonWriter& elements);

private:
    void startObject(bool inKeyOrder);
    bool closeContainer(bool object);
    void writeNumber(std::string_view text);
    void writeInt(std::int64_t v);
    void writeUInt(std::uint64_t v);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace orv
