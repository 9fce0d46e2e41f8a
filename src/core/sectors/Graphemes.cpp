/*
 * Splits UTF-8 text into grapheme clusters with ICU and classifies single characters. The
 * constructor records the byte offset where each character starts, plus the end of the text;
 * indexing, slicing and offsets are then lookups in that table, and the pieces they return are
 * views into the caller's text. Plain ASCII skips ICU, and where ICU can't be used one byte counts
 * as one character. The static character tests don't need the table.
 */
#include "core/sectors/Graphemes.h"

#include "core/util/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// ICU break iterators are not thread-safe: one per thread. Grapheme rules do not depend on
// the locale, so the root locale serves every text.
icu::BreakIterator* characterIterator() {
    // Made on a thread's first call. If ICU fails, the null is kept for the rest of the thread,
    // and the constructor falls back to counting bytes.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            made.reset();
        return made;
    }();
    return iterator.get();
}

// The first code point, or a negative value for an empty text or an ill-formed start.
UChar32 firstCodePoint(std::string_view text) {
    if (text.empty())
        return -1;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // U8_NEXT works with 32-bit indexes, so the length is capped. It sets c negative for an
    // ill-formed sequence, which the callers test for.
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    std::int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    return c;
}

}  // namespace

Graphemes::Graphemes(std::string_view text) : text_(text) {
    bounds_.reserve(text.size() + 1);
    // This first bound lets size() subtract one without wrapping round: an empty text has just
    // this entry and size 0.
    bounds_.push_back(0);
    if (text.empty())
        return;
    // The usual case: ASCII without a CR LF pair, one character per byte.
    const bool ascii = isAscii(text) && text.find("\r\n") == std::string_view::npos;
    // The text a, CR, LF, b has four bytes but the bounds 0, 1, 3, 4, so three characters; that is
    // why CR LF rules out the quick path. The iterator reports 32-bit positions, hence the size
    // limit.
    icu::BreakIterator* iterator = ascii || text.size() > INT32_MAX ? nullptr : characterIterator();
    if (!iterator) {
        for (std::size_t i = 1; i <= text.size(); ++i)
            bounds_.push_back(static_cast<std::uint32_t>(i));
        return;
    }
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<std::int64_t>(text.size()), &status);
    if (U_SUCCESS(status))
        iterator->setText(utext, status);
    // Opening with a null first argument allocates the UText, so this path has to close it too;
    // utext_close accepts null if the opening itself failed.
    if (U_FAILURE(status)) {
        utext_close(utext);
        for (std::size_t i = 1; i <= text.size(); ++i)
            bounds_.push_back(static_cast<std::uint32_t>(i));
        return;
    }
    // first() stands at 0, which is already in the table.
    iterator->first();
    for (std::int32_t next = iterator->next(); next != icu::BreakIterator::DONE; next = iterator->next())
        bounds_.push_back(static_cast<std::uint32_t>(next));
    // size() and slice() rely on the last bound being the end of the text.
    if (bounds_.back() != text.size())
        bounds_.push_back(static_cast<std::uint32_t>(text.size()));
    // The iterator works on its own shallow copy; it is not read again before the next setText.
    utext_close(utext);
}

std::string_view Graphemes::operator[](std::size_t i) const {
    return slice(i, 1);
}

std::string_view Graphemes::slice(std::size_t from, std::size_t count) const {
    const std::size_t n = size();
    if (from >= n)
        return {};
    // Comparing with n - from avoids the overflow of from + count when count is npos. With n = 5
    // and from = 2, npos gives 5.
    const std::size_t to = count >= n - from ? n : from + count;
    return text_.substr(bounds_[from], bounds_[to] - bounds_[from]);
}

std::size_t Graphemes::offset(std::size_t i) const {
    return bounds_[std::min(i, size())];
}

bool Graphemes::isNumeric(std::string_view character) {
    const UChar32 c = firstCodePoint(character);
    return c >= 0 && u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool Graphemes::isAlphabetic(std::string_view character) {
    const UChar32 c = firstCodePoint(character);
    return c >= 0 && u_hasBinaryProperty(c, UCHAR_ALPHABETIC);
}

bool Graphemes::isAsciiAlphanumeric(std::string_view character) {
    // A letter with a combining accent is longer than one byte and fails here.
    if (character.size() != 1)
        return false;
    const char c = character[0];
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool Graphemes::containsLetter(std::string_view text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX));
    std::int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        // u_isalpha tests the letter categories, so Roman numeral characters count for
        // isAlphabetic but not here. Ill-formed bytes give a negative c and are passed over.
        if (c >= 0 && u_isalpha(c))
            return true;
    }
    return false;
}

bool Graphemes::isWhiteSpace(std::string_view character) {
    const UChar32 c = firstCodePoint(character);
    return c >= 0 && u_isUWhiteSpace(c);
}

std::string_view Graphemes::prefix(std::string_view text, std::size_t n) {
    if (isAscii(text) && text.find('\r') == std::string_view::npos)
        return text.substr(0, n);
    // The temporary may go at once, since the slice is a view into the caller's text.
    return Graphemes(text).slice(0, n);
}

std::size_t Graphemes::count(std::string_view text) {
    if (isAscii(text) && text.find("\r\n") == std::string_view::npos)
        return text.size();
    return Graphemes(text).size();
}

}  // namespace orv
