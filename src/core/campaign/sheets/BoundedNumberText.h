#pragma once
// The text of a one-number field and the number it is bound to, kept in step. The field writes
// the number only through what its reactions return (the caller stores it in the binding); the
// text is the field's own state. While the user types, the number stays inside the range and the
// text never shows more than the upper bound; a number below the lower bound stays on screen as
// typed until the field commits. Out of focus, the text is the zero-padded number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class BoundedNumberText {
public:
    BoundedNumberText(std::int64_t lower, std::int64_t upper, int digits);

    const std::string& text() const { return text_; }
    bool focused() const { return focused_; }
    std::int64_t lower() const { return lower_; }
    std::int64_t upper() const { return upper_; }
    int digits() const { return digits_; }

    // Each reaction gets the binding's current value and returns the value to store in it when
    // the reaction changed it.
    // The field came on screen.
    std::optional<std::int64_t> shown(std::int64_t value);
    // The text became `newText` (typing, pasting).
    std::optional<std::int64_t> textChanged(std::string_view newText, std::int64_t value);
    // Return pressed in the field.
    std::optional<std::int64_t> commit(std::int64_t value);
    // Gaining focus commits nothing; losing it commits.
    std::optional<std::int64_t> focusChanged(bool focused, std::int64_t value);
    // The bound value changed elsewhere; shown at once unless the field has focus.
    std::optional<std::int64_t> valueChanged(std::int64_t value);

    // "%0<digits>d"
    static std::string padded(std::int64_t value, int digits);

private:
    // Sets the text and runs the typing rule on it (the rule's own text changes included), then
    // the out-of-focus rule for each value it writes. `value` is updated in place.
    void setText(std::string newText, std::int64_t& value);

    std::int64_t lower_;
    std::int64_t upper_;
    int digits_;
    std::string text_;
    bool focused_ = false;
};

}  // namespace orv
