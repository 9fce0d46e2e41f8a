/*
 * Wraps ICU behind UTF-8 functions that share one process-wide locale choice, read afresh by each
 * locale-dependent call. Text is converted to UTF-16, worked on and converted back, with plain
 * ASCII taking a byte-wise shortcut where the result is the same. Collators and character
 * iterators are cached per thread under the locale's id, so a change of locale picks other entries
 * and leaves the old ones in place. If ICU cannot supply an object, comparison, keys,
 * normalisation and counting fall back to simpler rules instead of failing.
 */
#include "core/util/TextServices.h"

#include "core/util/LocaleNumbers.h"
#include "core/util/Ordering.h"
#include "core/util/Utf8.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <utility>

namespace orv {
namespace {

// Read by many threads and written by setLocale(), hence the shared mutex: readers do not block
// one another.
struct LocaleChoice {
    std::shared_mutex mutex;
    std::optional<std::string> id;  // unset: ICU's default
};

LocaleChoice& localeChoice() {
    static LocaleChoice choice;
    return choice;
}

// Returns a copy, made under the lock, so a caller goes on with one consistent id even if
// setLocale() runs meanwhile.
std::string currentLocaleId() {
    auto& choice = localeChoice();
    {
        std::shared_lock lock(choice.mutex);
        if (choice.id) return *choice.id;
    }
    return icu::Locale::getDefault().getName();
}

// Ill-formed bytes become U+FFFD here, so a round trip through toUtf8() gives back the same bytes
// only for valid UTF-8.
icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Part of the cache key, because a collator is configured once, when it is made: FileBrowser puts
// "Alpha 9" before "Alpha 10", CaseInsensitive compares digit by digit and puts it after.
enum class CollationKind { CaseInsensitive, FileBrowser };

// ICU takes en_US_POSIX for a C or POSIX environment, and its collation sorts every capital before
// every small letter, so that no strength ignores case. Names there sort by the root order.
icu::Locale collationLocale(const std::string& localeId) {
    const icu::Locale locale(localeId.c_str());
    const std::string_view language = locale.getLanguage();
    // "en_US_POSIX" is caught by its variant, since its language is plain "en"; a bare "C" is
    // caught by its language.
    if (language == "c" || language == "posix" || std::string_view(locale.getVariant()) == "POSIX")
        return icu::Locale::getRoot();
    return locale;
}

// ICU collators and break iterators are not thread-safe: each thread keeps its own, per locale.
icu::Collator* collatorFor(const std::string& localeId, CollationKind kind) {
    // The cache owns the collators. The pointer returned stays valid until the thread ends and
    // must not be deleted or passed to another thread.
    thread_local std::map<std::pair<std::string, CollationKind>, std::unique_ptr<icu::Collator>> cache;
    auto key = std::make_pair(localeId, kind);
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(collationLocale(localeId), status));
    // A failure is not cached, so the next call tries again; callers must handle null.
    if (U_FAILURE(status) || !collator) return nullptr;
    // Secondary strength: letter case is ignored, accents still count.
    collator->setStrength(icu::Collator::SECONDARY);
    if (kind == CollationKind::FileBrowser) collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    if (U_FAILURE(status)) return nullptr;
    return cache.emplace(std::move(key), std::move(collator)).first->second.get();
}

icu::BreakIterator* characterIteratorFor(const std::string& localeId) {
    thread_local std::map<std::string, std::unique_ptr<icu::BreakIterator>> cache;
    if (auto it = cache.find(localeId); it != cache.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale(localeId.c_str()), status));
    if (U_FAILURE(status) || !iterator) return nullptr;
    return cache.emplace(localeId, std::move(iterator)).first->second.get();
}

// Gives equivalent for texts that differ only in case, such as "Mars" and "MARS", so a caller that
// needs a total order has to break the tie itself.
std::weak_ordering compareWith(CollationKind kind, std::string_view a, std::string_view b) {
    icu::Collator* collator = collatorFor(currentLocaleId(), kind);
    if (collator) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult result = collator->compareUTF8(
            icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
        if (U_SUCCESS(status)) return weakOrderingOf(result);
    }
    // No collator for this locale: fall back to a case-folded code point order.
    return weakOrderingOf(fromUtf8(a).caseCompare(fromUtf8(b), U_FOLD_CASE_DEFAULT));
}

// Case-folded canonical form, so that "Ä" and "a\u0308" and "ä" all match one another.
icu::UnicodeString foldedNfc(std::string_view text) {
    icu::UnicodeString s = fromUtf8(text);
    s.foldCase(U_FOLD_CASE_DEFAULT);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc) return s;
    icu::UnicodeString out = nfc->normalize(s, status);
    return U_SUCCESS(status) ? out : s;
}

// Bytes from 0x80 up pass through unchanged, so this is a full lowercasing only for texts that
// isAscii() accepts.
std::string asciiLowercased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string asciiUppercased(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Looked up on each call, so that a new locale takes effect with the next number.
LocaleNumbers& numbers() { return LocaleNumbers::forLocale(currentLocaleId()); }

// Keeps a caller's digit count within 0 to 20: -1 becomes 0 and 25 becomes 20.
int clampDigits(int digits) { return std::clamp(digits, 0, 20); }

}  // namespace

void TextServices::setLocale(std::string_view localeId) {
    // The view need not end in a zero byte, so it is copied into a string before ICU reads it as a
    // C string. An id that ICU finds bogus returns the choice to ICU's default.
    const icu::Locale locale = icu::Locale::createCanonical(std::string(localeId).c_str());
    auto& choice = localeChoice();
    std::unique_lock lock(choice.mutex);
    if (locale.isBogus())
        choice.id.reset();
    else
        choice.id = locale.getName();
}

std::string TextServices::locale() { return currentLocaleId(); }

std::string TextServices::lowercased(std::string_view text) {
    // Read once, so the shortcut test and the ICU call agree on the locale. "I" becomes "ı" under
    // "tr_TR" and "i" under "en_US". A longer language code that merely begins with "tr" or "az"
    // also goes through ICU, which is slower but gives the same result.
    const std::string localeId = currentLocaleId();
    // Plain ASCII lowers byte by byte in every locale but Turkish and Azeri (I to dotless ı); lists
    // of tens of thousands of names sort on these keys.
    const bool dotlessI = localeId.starts_with("tr") || localeId.starts_with("az");
    if (!dotlessI && isAscii(text)) return asciiLowercased(text);
    icu::UnicodeString s = fromUtf8(text);
    s.toLower(icu::Locale(localeId.c_str()));
    return toUtf8(s);
}

std::string TextServices::rootLowercased(std::string_view text) {
    if (isAscii(text)) return asciiLowercased(text);
    icu::UnicodeString s = fromUtf8(text);
    s.toLower(icu::Locale::getRoot());
    return toUtf8(s);
}

std::string TextServices::rootUppercased(std::string_view text) {
    if (isAscii(text)) return asciiUppercased(text);
    icu::UnicodeString s = fromUtf8(text);
    s.toUpper(icu::Locale::getRoot());
    return toUtf8(s);
}

// Has no ASCII shortcut, because Turkish raises even the plain "i" to "İ".
std::string TextServices::uppercased(std::string_view text) {
    icu::UnicodeString s = fromUtf8(text);
    s.toUpper(icu::Locale(currentLocaleId().c_str()));
    return toUtf8(s);
}

std::string TextServices::capitalized(std::string_view text) {
    icu::UnicodeString s = fromUtf8(text);
    // A null iterator asks ICU for the locale's word boundaries.
    s.toTitle(nullptr, icu::Locale(currentLocaleId().c_str()));
    return toUtf8(s);
}

std::string TextServices::firstLetterUppercased(std::string_view text) {
    icu::UnicodeString s = fromUtf8(text);
    // The whole text as one word, nothing after its first letter lowered.
    s.toTitle(nullptr, icu::Locale::getRoot(), U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_LOWERCASE);
    return toUtf8(s);
}

std::weak_ordering TextServices::compareCaseInsensitive(std::string_view a, std::string_view b) {
    return compareWith(CollationKind::CaseInsensitive, a, b);
}

bool TextServices::containsCaseInsensitive(std::string_view haystack, std::string_view needle) {
    // Answered here because ICU's indexOf returns -1 for an empty search text, which would read as
    // no match.
    if (needle.empty()) return true;
    return foldedNfc(haystack).indexOf(foldedNfc(needle)) >= 0;
}

// Both paths must give the same form, because an ASCII needle is also looked for in keys that came
// through ICU: "CAF" gives "caf", which is found in "café", the key of "Café".
std::string TextServices::searchKey(std::string_view text) {
    // ASCII folds to its lower case and is already composed: skip ICU for the common case.
    if (isAscii(text)) return asciiLowercased(text);
    return toUtf8(foldedNfc(text));
}

namespace {

// Keys can be compared only with keys of the same kind made under the same locale, so a list that
// stores them must rebuild them after setLocale().
std::string sortKeyOf(CollationKind kind, std::string_view text) {
    icu::Collator* collator = collatorFor(currentLocaleId(), kind);
    if (!collator) return toUtf8(foldedNfc(text));
    const icu::UnicodeString s = fromUtf8(text);
    // A first guess at the size, two bytes per UTF-16 unit plus 16: a five-letter name gets 26
    // bytes.
    std::string key(static_cast<std::size_t>(s.length()) * 2 + 16, '\0');
    std::int32_t length = collator->getSortKey(s, reinterpret_cast<uint8_t*>(key.data()),
                                               static_cast<std::int32_t>(key.size()));
    // getSortKey() returns the length it needs, final zero included, even when the buffer is too
    // small. If 40 bytes are needed and 26 were given, the key grows to 40 and the second call
    // fills it.
    if (length > static_cast<std::int32_t>(key.size())) {
        key.resize(static_cast<std::size_t>(length));
        length = collator->getSortKey(s, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    // The key ends in a zero byte, which plain comparison does not need.
    key.resize(length > 0 ? static_cast<std::size_t>(length - 1) : 0);
    return key;
}

}  // namespace

std::string TextServices::collationKey(std::string_view text) {
    return sortKeyOf(CollationKind::CaseInsensitive, text);
}

std::string TextServices::fileBrowserKey(std::string_view text) {
    return sortKeyOf(CollationKind::FileBrowser, text);
}

std::weak_ordering TextServices::compareFileBrowserOrder(std::string_view a, std::string_view b) {
    return compareWith(CollationKind::FileBrowser, a, b);
}

std::string TextServices::normalized(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // On failure the input comes back byte for byte, without the round trip through UTF-16.
    if (U_FAILURE(status) || !nfc) return std::string(text);
    const icu::UnicodeString out = nfc->normalize(fromUtf8(text), status);
    return U_SUCCESS(status) ? toUtf8(out) : std::string(text);
}

std::size_t TextServices::graphemeCount(std::string_view text) {
    const icu::UnicodeString s = fromUtf8(text);
    if (s.isEmpty()) return 0;
    icu::BreakIterator* iterator = characterIteratorFor(currentLocaleId());
    if (!iterator) return static_cast<std::size_t>(s.countChar32());
    // The iterator refers to `s` without copying it, so `s` must outlive the loop, and the cached
    // iterator needs new text before each use.
    iterator->setText(s);
    std::size_t count = 0;
    // Starts at boundary 0, which is not counted; each next() then ends one character. "ab" has
    // boundaries 0, 1 and 2 and counts 2.
    iterator->first();
    while (iterator->next() != icu::BreakIterator::DONE) ++count;
    return count;
}

std::string TextServices::formatInteger(std::int64_t value) { return numbers().formatInteger(value); }

std::optional<std::int64_t> TextServices::parseInteger(std::string_view text) { return numbers().parseInteger(text); }

std::optional<double> TextServices::parseDecimal(std::string_view text) { return numbers().parseDecimal(text); }

std::string TextServices::formatDecimal(double value, int fractionDigits) {
    const int digits = clampDigits(fractionDigits);
    return numbers().formatDecimal(value, digits, digits);
}

std::string TextServices::formatDecimal(double value, int minFraction, int maxFraction) {
    const int low = clampDigits(minFraction);
    // The upper limit never falls below the lower one: (3, 1) becomes 3 and 3.
    const int high = std::max(low, clampDigits(maxFraction));
    return numbers().formatDecimal(value, low, high);
}

std::string TextServices::formatCompact(double value) { return numbers().formatCompact(value); }

}  // namespace orv
