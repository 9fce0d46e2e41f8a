#pragma once
// The number formatters and number symbols of one locale, built once and kept. Building an ICU
// formatter costs some thirty times what formatting one number with a built one does, and a form
// shows hundreds of numbers per edit; TextServices formats and reads numbers through these.

#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv {

class LocaleNumbers {
public:
    // This thread's set for `localeId`, built again only when the locale differs from the last
    // call's on this thread. ICU's formatters are immutable and could be shared, but their
    // decimal variants are made on first use, and a set per thread needs no lock for that.
    static LocaleNumbers& forLocale(const std::string& localeId);

    explicit LocaleNumbers(std::string localeId);

    const std::string& localeId() const { return localeId_; }

    std::string formatInteger(std::int64_t value) const;
    // Between minFraction and maxFraction fraction digits (both 0 to 20, min <= max), grouped.
    std::string formatDecimal(double value, int minFraction, int maxFraction);
    std::string formatCompact(double value) const;

    // A whole number as this locale writes it, grouped or plain; none when it does not read or
    // does not fit in 64 bits. See TextServices::parseInteger.
    std::optional<std::int64_t> parseInteger(std::string_view text) const;
    // A decimal number as this locale writes it; see TextServices::parseDecimal.
    std::optional<double> parseDecimal(std::string_view text) const;

private:
    // The text's code points without blanks around them, and its sign moved to `plain`.
    std::vector<UChar32> signedDigits(std::string_view text, std::string& plain) const;
    // Appends the ASCII digits of points[begin, end) to `plain`: digits of any script, grouped
    // as the locale groups them or not at all. False for anything else.
    bool readWholePart(const std::vector<UChar32>& points, std::size_t begin, std::size_t end,
                       std::string& plain) const;

    std::string localeId_;
    icu::number::LocalizedNumberFormatter integer_;
    icu::number::LocalizedNumberFormatter compact_;
    std::map<std::pair<int, int>, icu::number::LocalizedNumberFormatter> decimals_;

    // What reading needs: the separators a typed number may group its digits with, the signs,
    // and the sizes of the groups (the last group, and every group before it but the first).
    std::vector<UChar32> groupingSeparators_;
    std::vector<UChar32> minusSigns_;
    std::vector<UChar32> plusSigns_;
    std::vector<UChar32> decimalSeparators_;
    int lastGroupSize_ = 3;
    int innerGroupSize_ = 3;
};

}  // namespace orv
