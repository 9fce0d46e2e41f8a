/*
 * Keeps the text of a number field and its bound number in step within a range. A reaction works
 * on its own copy of the number, lets setText adjust text and number together, and returns the
 * number only if it changed. Typing starts from the raw text, the other reactions from the padded
 * number, and the focus flag decides whether a changed number is padded at once.
 */
#include "core/campaign/sheets/BoundedNumberText.h"

#include <algorithm>
#include <charconv>

namespace orv {

namespace {

// The whole text must be read as one number: an empty text, a stray character or a value beyond 64
// bits gives none.
std::optional<std::int64_t> readDigits(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (error != std::errc{} || end != digits.data() + digits.size())
        return std::nullopt;
    return n;
}

std::optional<std::int64_t> changedFrom(std::int64_t before, std::int64_t after) {
    if (before == after)
        return std::nullopt;
    return after;
}

}  // namespace

// The bounds may come in either order; sorting them keeps the range valid for std::clamp in
// commit.
BoundedNumberText::BoundedNumberText(std::int64_t lower, std::int64_t upper, int digits)
    : lower_(std::min(lower, upper)), upper_(std::max(lower, upper)), digits_(digits) {}

std::string BoundedNumberText::padded(std::int64_t value, int digits) {
    const bool negative = value < 0;
    // Through unsigned, so the lowest value has a magnitude too.
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string text = std::to_string(magnitude);
    const std::size_t width = digits > 0 ? static_cast<std::size_t>(digits) : 0;
    const std::size_t room = negative ? 1 : 0;
    // The minus sign counts towards the width: -5 in 4 digits gets two zeros and becomes "-005".
    if (text.size() + room < width)
        text.insert(0, width - room - text.size(), '0');
    if (negative)
        text.insert(0, 1, '-');
    return text;
}

// With the range 1 to 20, focus and a value of 5, "3x7" is filtered to "37", capped to 20 and
// shown as "20"; the second pass finds nothing to change and returns.
void BoundedNumberText::setText(std::string newText, std::int64_t& value) {
    // Each pass is one change of the text; the rule reaches its own fixed point in two.
    for (int pass = 0; pass < 4; ++pass) {
        text_ = newText;
        std::string kept;
        kept.reserve(newText.size());
        for (const char c : newText)
            if (c >= '0' && c <= '9')
                kept.push_back(c);
        const auto number = readDigits(kept);
        // A field without digits leaves the number alone, so clearing it to type anew does not
        // force the lower bound.
        if (!number) {
            if (kept == newText)
                return;
            newText = std::move(kept);
            continue;
        }
        std::int64_t n = *number;
        std::string show = std::move(kept);
        if (n > upper_) {
            n = upper_;
            show = std::to_string(upper_);
        }
        const std::int64_t before = value;
        // Only the number is raised to the lower bound, not the text. In a range from 10, typing
        // "4" stores 10 but still shows "4", so that "42" can be typed.
        value = std::max(n, lower_);
        if (value != before && !focused_) {
            newText = padded(value, digits_);
            continue;
        }
        if (show == newText)
            return;
        newText = std::move(show);
    }
}

std::optional<std::int64_t> BoundedNumberText::shown(std::int64_t value) {
    const std::int64_t before = value;
    setText(padded(value, digits_), value);
    return changedFrom(before, value);
}

std::optional<std::int64_t> BoundedNumberText::textChanged(std::string_view newText, std::int64_t value) {
    const std::int64_t before = value;
    setText(std::string(newText), value);
    return changedFrom(before, value);
}

std::optional<std::int64_t> BoundedNumberText::commit(std::int64_t value) {
    const std::int64_t before = value;
    // Text that reads as no number falls back to the bound value. Text left below the range is
    // raised here: "4" in 10 to 99 becomes 10.
    const std::int64_t n = std::clamp(readDigits(text_).value_or(value), lower_, upper_);
    value = n;
    setText(padded(n, digits_), value);
    return changedFrom(before, value);
}

std::optional<std::int64_t> BoundedNumberText::focusChanged(bool focused, std::int64_t value) {
    const bool lost = focused_ && !focused;
    // Stored before the commit, so that setText already treats the field as out of focus.
    focused_ = focused;
    if (!lost)
        return std::nullopt;
    return commit(value);
}

std::optional<std::int64_t> BoundedNumberText::valueChanged(std::int64_t value) {
    // Text being typed is not overwritten by a change made elsewhere.
    if (focused_)
        return std::nullopt;
    const std::int64_t before = value;
    setText(padded(value, digits_), value);
    return changedFrom(before, value);
}

}  // namespace orv
