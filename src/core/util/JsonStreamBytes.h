#pragma once
// Byte-level helpers of the readers that walk a JSON text in pieces without parsing all of it:
// the classes of bytes the grammar cares about, a fast skip over the bytes between them, and a
// UTF-8 check that carries a character cut by the end of one piece into the next.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv {

inline bool isJsonSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// A byte that may appear in a number or in true, false and null.
inline bool isJsonScalarByte(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-' || c == '+' || c == '.' || c == 'E';
}

// The first byte in [at, end) that ends a run of plain text: inside a container (not in a
// string) a quote or a bracket; inside a string a quote, a backslash or a control character.
inline const char* skipPlainJson(const char* at, const char* end, bool inString) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i control = _mm_set1_epi8(0x1F);
    const __m128i openBracket = _mm_set1_epi8('[');
    const __m128i closeBracket = _mm_set1_epi8(']');
    const __m128i openBrace = _mm_set1_epi8('{');
    const __m128i closeBrace = _mm_set1_epi8('}');
    while (end - at >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i hits = _mm_cmpeq_epi8(bytes, quote);
        if (inString) {
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, backslash));
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(_mm_max_epu8(bytes, control), control));
        } else {
            hits = _mm_or_si128(
                hits, _mm_or_si128(_mm_cmpeq_epi8(bytes, openBracket), _mm_cmpeq_epi8(bytes, closeBracket)));
            hits = _mm_or_si128(
                hits, _mm_or_si128(_mm_cmpeq_epi8(bytes, openBrace), _mm_cmpeq_epi8(bytes, closeBrace)));
        }
        if (const int mask = _mm_movemask_epi8(hits); mask != 0)
            return at + __builtin_ctz(static_cast<unsigned>(mask));
        at += 16;
    }
#endif
    for (; at < end; ++at) {
        const char c = *at;
        if (inString ? (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
                     : (c == '"' || c == '[' || c == ']' || c == '{' || c == '}'))
            return at;
    }
    return end;
}

// Finds where a JSON string or container ends, once its first byte has been read, across as many
// pieces as it spans: 64 bytes at a time, with masks of its quotes, backslashes and brackets
// (the way simdjson finds its structure), so that a record of kilobytes costs a few dozen steps.
class JsonValueEnd {
public:
    enum class Failure : std::uint8_t { none, controlCharacter, mismatchedBracket, tooDeep };

    // Whether a control character inside a string fails the value; a caller that parses the
    // value afterwards lets its parser say so.
    void checkControls(bool check) { checksControls_ = check; }
    // After the opening quote of a string.
    void startString();
    // After the opening bracket of an object or array; more than `maxDepth` containers open at
    // once (this one included) fails it.
    void startContainer(bool object, std::size_t maxDepth);
    // Reads on from `at`: the byte just after the value's end, or nullptr when the value goes
    // on past `end` (or failure() is set).
    const char* find(const char* at, const char* end);

    Failure failure() const { return failure_; }
    bool inString() const { return inString_; }

private:
    const char* findInBlock(const char* at, std::uint64_t quotes, std::uint64_t backslashes,
                            std::uint64_t opens, std::uint64_t closes, std::uint64_t controls, int length);
    const char* findByByte(const char* at, const char* end);

    std::vector<bool> nesting_;  // the open containers, true for an object
    std::size_t maxDepth_ = 0;
    bool inString_ = false;
    bool escapeNext_ = false;
    bool checksControls_ = true;
    Failure failure_ = Failure::none;
};

// Checks that a text arriving in pieces is UTF-8 as a whole.
class Utf8Stream {
public:
    // False once the text so far is known not to be UTF-8.
    bool feed(std::string_view piece);
    // After the last piece: no character was left unfinished.
    bool finish() const { return tail_.empty(); }

private:
    std::string tail_;  // the start of a character that the next piece completes
};

}  // namespace orv
