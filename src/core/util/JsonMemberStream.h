#pragma once
// Splits a JSON text's top-level object into its members as the text arrives in pieces, handing
// each member's value (or each element of an array member) to a sink as one small text, so that
// a document of hundreds of megabytes is read with a few kilobytes of buffer and parsed one
// record at a time. The stream checks the grammar of what it sees itself (the root object, its
// keys and punctuation, the punctuation between array elements) and the UTF-8 of what it skips;
// the texts it hands over are for the sink's parser to check.

#include "core/util/JsonStreamBytes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonMemberSink {
public:
    enum class Take : std::uint8_t {
        skip,      // checked and passed over
        whole,     // value(): the member's value as one text
        elements,  // element() for each element of an array, then elementsEnd(); value() for
                   // a value that is no array
    };

    virtual ~JsonMemberSink() = default;
    // Asked once for each member of the top-level object, in order, with its unescaped key.
    virtual Take take(std::string_view key) = 0;
    // Texts are followed by at least JsonMemberStream::kPadding readable bytes and live until
    // the call returns.
    virtual void value(std::string_view text) = 0;
    virtual void element(std::string_view text) = 0;
    virtual void elementsEnd() = 0;
};

class JsonMemberStream {
public:
    static constexpr std::size_t kPadding = 64;
    // The deepest nesting of containers a text may have, the root object included, as the JSON
    // parser takes it.
    static constexpr std::size_t kMaxDepth = 1024;

    enum class Outcome : std::uint8_t {
        object,       // one complete object, every member handed over
        notAnObject,  // the text holds no object at its start (empty, or another kind of value)
        malformed,    // the object is broken somewhere; see failure()
    };

    explicit JsonMemberStream(JsonMemberSink& sink);

    // Feeds the next piece; false once the text is known to be malformed or no object.
    bool feed(std::string_view piece);
    Outcome finish();
    // The reason a malformed text was refused, in the words of the JSON parser.
    std::string failure() const;

private:
    enum class State : std::uint8_t {
        beforeRoot,
        beforeKey,
        inKey,
        inKeyEscape,
        afterKey,
        beforeValue,
        arrayStart,
        arrayBeforeElement,
        arrayAfterElement,
        inValue,
        afterValue,
        afterRoot,
        failed,
    };
    enum class Failure : std::uint8_t {
        none,
        notAnObject,
        structure,
        utf8,
        controlCharacter,
        unclosedString,
        tooDeep
    };

    bool fail(Failure why);
    bool step(const char*& at, const char* end);
    // Reads on in the value under way; true when it ended (the end not consumed for a scalar).
    bool continueValue(const char*& at, const char* end, bool& ok);
    void startValue(char first);
    void keyEnded();
    void deliver();
    // Appends [from, to) to the value under way when it is kept, else checks its UTF-8.
    void keep(const char* from, const char* to);

    JsonMemberSink& sink_;
    State state_ = State::beforeRoot;
    Failure failure_ = Failure::none;
    bool firstMember_ = true;
    JsonMemberSink::Take take_ = JsonMemberSink::Take::skip;
    bool inElements_ = false;  // the value under way is an element of an elements member
    std::string key_;
    bool delimited_ = false;  // the value under way is a string or container, not a scalar
    JsonValueEnd valueEnd_;
    std::string text_;  // the value under way, when it is kept
    Utf8Stream utf8_;   // keys and skipped values
};

}  // namespace orv
