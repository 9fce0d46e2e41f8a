#pragma once
// A UTF-8 text seen as user-perceived characters (grapheme clusters), the unit every column,
// width and "first character" of sector files counts in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Graphemes {
public:
    // The text must outlive this object; invalid UTF-8 counts one character per bad byte.
    explicit Graphemes(std::string_view text);

    std::size_t size() const { return bounds_.size() - 1; }
    bool empty() const { return size() == 0; }
    std::string_view text() const { return text_; }

    // Character i; the empty text past the end.
    std::string_view operator[](std::size_t i) const;
    // The characters [from, from + count), clipped to the text.
    std::string_view slice(std::size_t from, std::size_t count = std::string_view::npos) const;
    // Byte offset where character i starts (the text's size for i == size()).
    std::size_t offset(std::size_t i) const;

    // The character is one numeric character: its first code point has a Unicode numeric type
    // (the ASCII digits, other scripts' digits, fractions, Roman numerals).
    static bool isNumeric(std::string_view character);
    // The character is a letter: its first code point has the Unicode Alphabetic property
    // (letters of every script, letter numbers such as Roman numerals).
    static bool isAlphabetic(std::string_view character);
    // The character is exactly one ASCII letter or digit.
    static bool isAsciiAlphanumeric(std::string_view character);
    // Some code point of the text is a letter.
    static bool containsLetter(std::string_view text);
    // The character is white space or a line break (Unicode White_Space).
    static bool isWhiteSpace(std::string_view character);

    // The first n characters of a text.
    static std::string_view prefix(std::string_view text, std::size_t n);
    static std::size_t count(std::string_view text);

private:
    std::string_view text_;
    std::vector<std::uint32_t> bounds_;  // size() + 1 byte offsets
};

}  // namespace orv
