#pragma once
// Builds a summary line from its pieces in one allocation: the designer rebuilds every line on
// each edit. For the sources of this layer only.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// A text, or an Int written as plain digits without grouping.
class LinePiece {
public:
    LinePiece(std::string_view text) : text_(text) {}    // NOLINT(google-explicit-constructor)
    LinePiece(const char* text) : text_(text) {}         // NOLINT(google-explicit-constructor)
    LinePiece(const std::string& text) : text_(text) {}  // NOLINT(google-explicit-constructor)
    LinePiece(std::int64_t n) {                          // NOLINT(google-explicit-constructor)
        const auto end = std::to_chars(digits_, digits_ + sizeof digits_, n).ptr;
        text_ = std::string_view(digits_, static_cast<std::size_t>(end - digits_));
    }
    // The text may point into the piece itself.
    LinePiece(const LinePiece&) = delete;
    LinePiece& operator=(const LinePiece&) = delete;

    std::string_view text() const { return text_; }

private:
    char digits_[20];
    std::string_view text_;
};

inline void appendLine(std::vector<std::string>& lines, std::initializer_list<LinePiece> pieces) {
    std::size_t size = 0;
    for (const LinePiece& piece : pieces)
        size += piece.text().size();
    std::string line(size, '\0');
    char* out = line.data();
    for (const LinePiece& piece : pieces) {
        const std::string_view text = piece.text();
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    }
    lines.push_back(std::move(line));
}

// appendLine when `when` holds.
inline void appendLineIf(std::vector<std::string>& lines, bool when,
                         std::initializer_list<LinePiece> pieces) {
    if (when)
        appendLine(lines, pieces);
}

}  // namespace orv
