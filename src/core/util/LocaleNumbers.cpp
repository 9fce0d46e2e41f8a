#include "core/util/LocaleNumbers.h"

#include "core/util/WholeNumber.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

namespace orv {
namespace {

namespace number = icu::number;

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string formatted(const number::FormattedNumber& number, UErrorCode& status) {
    // toTempString aliases the result instead of copying it.
    const icu::UnicodeString text = number.toTempString(status);
    return U_SUCCESS(status) ? toUtf8(text) : std::string();
}

// Marks that formatted numbers carry in right-to-left locales and that change nothing a reader
// sees: left-to-right, right-to-left and Arabic letter marks.
bool isDirectionMark(UChar32 c) {
    return c == 0x200E || c == 0x200F || c == 0x061C;
}

bool isSpaceSeparator(UChar32 c) {
    return c == 0x0020 || c == 0x00A0 || c == 0x202F || c == 0x2009;
}

std::vector<UChar32> codePoints(const icu::UnicodeString& text) {
    std::vector<UChar32> out;
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        if (!isDirectionMark(c))
            out.push_back(c);
    }
    return out;
}

// The one code point of a symbol once its direction marks are gone, or none.
std::optional<UChar32> singleCodePoint(const icu::UnicodeString& symbol) {
    const std::vector<UChar32> points = codePoints(symbol);
    if (points.size() != 1)
        return std::nullopt;
    return points.front();
}

bool contains(const std::vector<UChar32>& set, UChar32 c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

void add(std::vector<UChar32>& set, UChar32 c) {
    if (!contains(set, c))
        set.push_back(c);
}

}  // namespace

LocaleNumbers& LocaleNumbers::forLocale(const std::string& localeId) {
    thread_local std::optional<LocaleNumbers> kept;
    if (!kept || kept->localeId() != localeId)
        kept.emplace(localeId);
    return *kept;
}

LocaleNumbers::LocaleNumbers(std::string localeId)
    : localeId_(std::move(localeId)),
      integer_(number::NumberFormatter::withLocale(icu::Locale(localeId_.c_str()))),
      compact_(integer_.notation(number::Notation::compactShort())) {
    const icu::Locale locale(localeId_.c_str());
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    // Typed text may use the plain ASCII forms of the symbols besides the locale's own.
    add(minusSigns_, '-');
    add(minusSigns_, 0x2212);  // minus sign
    add(plusSigns_, '+');
    if (U_SUCCESS(status)) {
        if (auto minus = singleCodePoint(symbols.getConstSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol)))
            add(minusSigns_, *minus);
        if (auto plus = singleCodePoint(symbols.getConstSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol)))
            add(plusSigns_, *plus);
        if (auto decimal = singleCodePoint(
                symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)))
            add(decimalSeparators_, *decimal);
        if (auto grouping = singleCodePoint(
                symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol))) {
            add(groupingSeparators_, *grouping);
            // Nobody types a no-break space: any space groups where the locale's separator is one.
            if (isSpaceSeparator(*grouping))
                for (UChar32 space : {0x0020, 0x00A0, 0x202F, 0x2009})
                    add(groupingSeparators_, space);
            if (*grouping == 0x2019)
                add(groupingSeparators_, '\'');  // right single quote, typed as '
        }
    }
    status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> pattern(icu::NumberFormat::createInstance(locale, status));
    if (const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(pattern.get());
        U_SUCCESS(status) && decimal) {
        if (!decimal->isGroupingUsed() || decimal->getGroupingSize() <= 0) {
            groupingSeparators_.clear();
        } else {
            lastGroupSize_ = decimal->getGroupingSize();
            const int secondary = decimal->getSecondaryGroupingSize();
            innerGroupSize_ = secondary > 0 ? secondary : lastGroupSize_;
        }
    }
}

std::string LocaleNumbers::formatInteger(std::int64_t value) const {
    UErrorCode status = U_ZERO_ERROR;
    std::string text = formatted(integer_.formatInt(value, status), status);
    return U_SUCCESS(status) ? text : std::to_string(value);
}

std::string LocaleNumbers::formatDecimal(double value, int minFraction, int maxFraction) {
    const auto key = std::make_pair(minFraction, maxFraction);
    auto it = decimals_.find(key);
    if (it == decimals_.end())
        it =
            decimals_
                .emplace(key, integer_.precision(number::Precision::minMaxFraction(minFraction, maxFraction)))
                .first;
    UErrorCode status = U_ZERO_ERROR;
    std::string text = formatted(it->second.formatDouble(value, status), status);
    return U_SUCCESS(status) ? text : std::string();
}

std::string LocaleNumbers::formatCompact(double value) const {
    UErrorCode status = U_ZERO_ERROR;
    std::string text = formatted(compact_.formatDouble(value, status), status);
    return U_SUCCESS(status) ? text : std::string();
}

std::vector<UChar32> LocaleNumbers::signedDigits(std::string_view text, std::string& plain) const {
    std::vector<UChar32> points = codePoints(
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size()))));
    std::size_t begin = 0;
    std::size_t end = points.size();
    while (begin < end && u_isUWhiteSpace(points[begin]))
        ++begin;
    while (end > begin && u_isUWhiteSpace(points[end - 1]))
        --end;
    if (begin < end && contains(minusSigns_, points[begin])) {
        plain.push_back('-');
        ++begin;
    } else if (begin < end && contains(plusSigns_, points[begin])) {
        ++begin;
    }
    return {points.begin() + static_cast<std::ptrdiff_t>(begin), points.begin() + static_cast<std::ptrdiff_t>(end)};
}

bool LocaleNumbers::readWholePart(const std::vector<UChar32>& points, std::size_t begin, std::size_t end,
                                  std::string& plain) const {
    // Digits of any script, in groups: the last of lastGroupSize_ digits, those between of
    // innerGroupSize_, the first of 1 up to innerGroupSize_ digits. A separator in the
    // wrong place ("1,50", or "1.5" in German) is a mistyped number, not a grouped one.
    std::vector<int> groups{0};
    for (std::size_t i = begin; i < end; ++i) {
        const UChar32 c = points[i];
        if (u_isdigit(c)) {
            const int32_t digit = u_charDigitValue(c);
            if (digit < 0 || digit > 9)
                return false;
            plain.push_back(static_cast<char>('0' + digit));
            ++groups.back();
        } else if (contains(groupingSeparators_, c) && groups.back() > 0) {
            groups.push_back(0);
        } else {
            return false;
        }
    }
    if (groups.back() == 0)
        return false;  // no digits, or a separator at the end
    if (groups.size() > 1) {
        if (groups.back() != lastGroupSize_)
            return false;
        for (std::size_t i = 1; i + 1 < groups.size(); ++i)
            if (groups[i] != innerGroupSize_)
                return false;
        if (groups.front() > innerGroupSize_)
            return false;
    }
    return true;
}

std::optional<std::int64_t> LocaleNumbers::parseInteger(std::string_view text) const {
    std::string plain;  // the sign and ASCII digits, for the one reading of a whole number
    const std::vector<UChar32> points = signedDigits(text, plain);
    if (!readWholePart(points, 0, points.size(), plain))
        return std::nullopt;
    return parseWholeNumber(plain);
}

std::optional<double> LocaleNumbers::parseDecimal(std::string_view text) const {
    std::string plain;  // "-12.5" in ASCII, for a reading that ignores the C library's locale
    const std::vector<UChar32> points = signedDigits(text, plain);
    const auto separator = std::find_if(points.begin(), points.end(),
                                        [&](UChar32 c) { return contains(decimalSeparators_, c); });
    const auto whole = static_cast<std::size_t>(separator - points.begin());
    if (whole > 0 && !readWholePart(points, 0, whole, plain))
        return std::nullopt;
    if (whole == 0)
        plain.push_back('0');  // ".5"
    if (separator != points.end()) {
        plain.push_back('.');
        std::size_t fraction = 0;
        for (auto it = separator + 1; it != points.end(); ++it, ++fraction) {
            const int32_t digit = u_isdigit(*it) ? u_charDigitValue(*it) : -1;
            if (digit < 0 || digit > 9)
                return std::nullopt;
            plain.push_back(static_cast<char>('0' + digit));
        }
        if (whole == 0 && fraction == 0)
            return std::nullopt;  // the separator alone
    } else if (whole == 0) {
        return std::nullopt;  // nothing but blanks or a sign
    }
    double value = 0;
    const char* const last = plain.data() + plain.size();
    const auto [end, error] = std::from_chars(plain.data(), last, value);
    // Out of range is a number too large for a double, or one that would read as 0 or lose
    // its precision below the smallest normal value.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace orv
