#pragma once
// Locale-aware text operations on ICU. Every function takes and returns UTF-8.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class TextServices {
public:
    // Locale used by every function below: ICU's default unless set (tests pin "en_US").
    static void setLocale(std::string_view localeId);
    static std::string locale();

    static std::string lowercased(std::string_view text);
    static std::string uppercased(std::string_view text);
    // Unicode's default case mapping, the same in every locale ("I" lowers to "i" in Turkish
    // too): for texts that are codes or keys rather than words of the user's language.
    static std::string rootLowercased(std::string_view text);
    static std::string rootUppercased(std::string_view text);
    // Each word's first letter upper case and the rest lower case: "orangeRed" -> "Orangered".
    static std::string capitalized(std::string_view text);
    // The first letter in title case and every other character as it is, the same in every
    // locale: "planet" -> "Planet", "Close satellite orbiting a GG" stays as it is. For the
    // system's own texts (type names) shown as names.
    static std::string firstLetterUppercased(std::string_view text);
    // Case-insensitive comparison and containment, as a search field expects.
    static std::weak_ordering compareCaseInsensitive(std::string_view a, std::string_view b);
    static bool containsCaseInsensitive(std::string_view haystack, std::string_view needle);
    // The form containsCaseInsensitive compares (case-folded, canonically composed), so a list can
    // fold its texts once: containsCaseInsensitive(h, n) == searchKey(h).contains(searchKey(n)).
    static std::string searchKey(std::string_view text);
    // Bytes whose plain comparison gives the order of compareCaseInsensitive, for sorting many
    // texts without calling the collator on every comparison.
    static std::string collationKey(std::string_view text);
    // The order a file browser uses: digits compared as numbers, case ignored ("Alpha 9" < "Alpha 10").
    static std::weak_ordering compareFileBrowserOrder(std::string_view a, std::string_view b);
    static bool fileBrowserLess(std::string_view a, std::string_view b) {
        return compareFileBrowserOrder(a, b) == std::weak_ordering::less;
    }
    // Bytes whose plain comparison gives the order of compareFileBrowserOrder, for a list sorted
    // again and again (each name's key made once).
    static std::string fileBrowserKey(std::string_view text);
    // Unicode canonical composition (NFC) and the number of user-perceived characters.
    static std::string normalized(std::string_view text);
    static std::size_t graphemeCount(std::string_view text);

    // The number formatters are built once per locale and thread and kept (LocaleNumbers).
    // Decimal text with the locale's grouping: 1234567 -> "1,234,567".
    static std::string formatInteger(std::int64_t value);
    // A whole number the user typed in the locale: grouped as formatInteger writes it ("1,500";
    // "1.500" in German) or plain ("1500"), with an optional sign, digits of any script, blanks
    // around it ignored. None for anything else, a separator out of place ("1,50") or a value
    // beyond 64 bits, so a field keeps its value.
    static std::optional<std::int64_t> parseInteger(std::string_view text);
    // A decimal number the user typed in the locale: an optional sign, the whole part grouped
    // as formatInteger writes it or plain, then optionally the locale's decimal separator and
    // fraction digits ("1,234.5", "1.234,5" in German, ".5", "-0"); blanks around it ignored.
    // None for anything else, and for a value too large to hold or too small to tell from 0,
    // so a field keeps its value.
    static std::optional<double> parseDecimal(std::string_view text);
    // Fixed fraction digits with grouping: (1234.5, 2) -> "1,234.50".
    static std::string formatDecimal(double value, int fractionDigits);
    // Between minFraction and maxFraction fraction digits, grouped: (1.5, 0, 2) -> "1.5".
    static std::string formatDecimal(double value, int minFraction, int maxFraction);
    // Compact short form: 1200000 -> "1.2M", 5000 -> "5K", 999 -> "999".
    static std::string formatCompact(double value);
};

}  // namespace orv
