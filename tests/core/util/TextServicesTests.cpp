/*
 * Pins down how text is compared, folded, case-mapped, counted, formatted and parsed under a
 * chosen locale. The locale is state shared by the whole process: `setLocale` changes what later
 * calls answer, on other threads too, so the fixture sets it back before each test and tests that
 * switch it need not restore it. Many tests are tables whose rows give an input and the exact
 * answer wanted. Others check that two routes agree: precomputed keys against direct comparisons,
 * and parsing against formatting in the locales ICU offers.
 */
#include "core/util/TextServices.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace orv {
namespace {

class TextServicesTest : public ::testing::Test {
protected:
    // Runs before each test, so a locale left behind by an earlier one, such as tr_TR, cannot leak
    // into the next.
    void SetUp() override { TextServices::setLocale("en_US"); }
};

TEST_F(TextServicesTest, LocaleIsPinned) { EXPECT_EQ(TextServices::locale(), "en_US"); }

TEST_F(TextServicesTest, FileBrowserOrderComparesDigitsAsNumbersAndIgnoresCase) {
    // Digits compare by value, so 2 < 9 < 10 whatever their length. "010b" counts as 10 and then
    // has a letter left over, which puts it after "alpha 10".
    std::vector<std::string> names = {"alpha 10", "Beta", "Alpha 9", "alpha 2", "Alpha 010b", "beta 1"};
    std::stable_sort(names.begin(), names.end(), TextServices::fileBrowserLess);
    EXPECT_EQ(names, (std::vector<std::string>{"alpha 2", "Alpha 9", "alpha 10", "Alpha 010b", "Beta", "beta 1"}));
    EXPECT_EQ(TextServices::compareFileBrowserOrder("Regina", "REGINA"), std::weak_ordering::equivalent);
    EXPECT_EQ(TextServices::compareFileBrowserOrder("File2", "file10"), std::weak_ordering::less);
    EXPECT_EQ(TextServices::compareFileBrowserOrder("écu", "ecu"), std::weak_ordering::greater);  // accents count
}

TEST_F(TextServicesTest, CaseInsensitiveCompareAndContains) {
    EXPECT_EQ(TextServices::compareCaseInsensitive("Vargr", "VARGR"), std::weak_ordering::equivalent);
    EXPECT_EQ(TextServices::compareCaseInsensitive("ärger", "ÄRGER"), std::weak_ordering::equivalent);
    EXPECT_EQ(TextServices::compareCaseInsensitive("aslan", "Vargr"), std::weak_ordering::less);
    // Compared character by character, "1" comes before "9", so "Item 10" is first. File browser
    // order would put it second.
    EXPECT_EQ(TextServices::compareCaseInsensitive("Item 10", "item 9"), std::weak_ordering::less);  // not numeric

    struct Case {
        const char* haystack;
        const char* needle;
        bool want;
    };
    // An empty needle is found in any text, while an empty haystack holds no letter. Composed and
    // decomposed spellings of the same letter must match.
    const Case cases[] = {
        {"Strange {ANOMALY} here", "{Anomaly}", true},
        {"ÄBC", "äb", true},
        {"Ka\xCC\x88se", "KÄSE", true},  // decomposed umlaut against composed
        {"Regina", "regine", false},
        {"short", "", true},
        {"", "x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.haystack) + " / " + c.needle);
        EXPECT_EQ(TextServices::containsCaseInsensitive(c.haystack, c.needle), c.want);
    }
}

// Keys folded or collated once must answer as the one-off calls do, for ASCII and beyond.
TEST_F(TextServicesTest, PrecomputedKeysAgreeWithTheDirectCalls) {
    const std::vector<std::string> texts{"", "Regina", "regina", "REGINA", "Ärla", "a\u0308rla", "arla", "Zed",
                                         "Straße", "STRASSE", "Mora 10", "mora 9", "\u0130stanbul", "K\u212a"};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            SCOPED_TRACE(a + " / " + b);
            // A plain substring search over two folded keys must answer as the direct call does,
            // so a caller can fold a list once and search it many times.
            EXPECT_EQ(TextServices::searchKey(a).find(TextServices::searchKey(b)) != std::string::npos,
                      TextServices::containsCaseInsensitive(a, b));
            // Only the sign of a key comparison has a meaning, so less-than and equality are
            // checked apart; together they settle greater-than too.
            const int keys = TextServices::collationKey(a).compare(TextServices::collationKey(b));
            const auto direct = TextServices::compareCaseInsensitive(a, b);
            EXPECT_EQ(keys < 0, direct < 0);
            EXPECT_EQ(keys == 0, direct == 0);
            // File browser keys carry the numeric order: "mora 9" comes before "Mora 10" here, but
            // after it by the collation keys above.
            const int browserKeys = TextServices::fileBrowserKey(a).compare(TextServices::fileBrowserKey(b));
            const auto browser = TextServices::compareFileBrowserOrder(a, b);
            EXPECT_EQ(browserKeys < 0, browser < 0);
            EXPECT_EQ(browserKeys == 0, browser == 0);
        }
    }
}

TEST_F(TextServicesTest, CaseMappingHandlesNonAscii) {
    EXPECT_EQ(TextServices::lowercased("ÄBC Ω"), "äbc ω");
    // Case mapping can change the number of letters: ß has no single capital here, so six letters
    // become seven.
    EXPECT_EQ(TextServices::uppercased("straße"), "STRASSE");
    EXPECT_EQ(TextServices::lowercased(""), "");
    EXPECT_EQ(TextServices::lowercased("Sys 12 @[Z]"), "sys 12 @[z]");
    TextServices::setLocale("tr_TR");
    EXPECT_EQ(TextServices::lowercased("ISTANBUL"), "ıstanbul");
    TextServices::setLocale("en_US");
    // Word by word: the first letter up, the rest down, as pickers show raw values.
    EXPECT_EQ(TextServices::capitalized("orangeRed"), "Orangered");
    // Each word is treated alone, and é is raised like an ASCII letter.
    EXPECT_EQ(TextServices::capitalized("supernova REMNANT éclat"), "Supernova Remnant Éclat");
    EXPECT_EQ(TextServices::capitalized(""), "");
}

TEST_F(TextServicesTest, RootCaseMappingIgnoresTheUsersLocale) {
    TextServices::setLocale("tr_TR");
    // These two first show that the Turkish rules are in force; without them the root results
    // below would prove nothing.
    EXPECT_EQ(TextServices::lowercased("I"), "ı");
    EXPECT_EQ(TextServices::uppercased("i"), "İ");
    EXPECT_EQ(TextServices::rootLowercased("I"), "i");
    // The root forms suit keys and identifiers, which must come out the same whatever language the
    // user has set.
    EXPECT_EQ(TextServices::rootUppercased("i"), "I");
    EXPECT_EQ(TextServices::rootLowercased("İSTANBUL Ä"), "i̇stanbul ä");  // İ keeps its dot, as combining
    EXPECT_EQ(TextServices::rootUppercased("straße ı"), "STRASSE I");
    EXPECT_EQ(TextServices::rootUppercased("Code-9x"), "CODE-9X");
}

TEST_F(TextServicesTest, NormalizesToComposedFormAndCountsGraphemes) {
    // Two spellings of one letter become the same bytes, so normalized texts can be compared byte
    // by byte.
    EXPECT_EQ(TextServices::normalized("e\xCC\x81"), "\xC3\xA9");  // e + combining acute -> é
    EXPECT_EQ(TextServices::normalized("plain"), "plain");

    struct Case {
        const char* name;
        std::string text;
        std::size_t want;
    };
    // The count is of what a reader sees as one character, not of bytes or code points. The family
    // is three emoji held together by two joiners, 18 bytes in all, and still counts as 1; the
    // flag is two regional letters that count as 1.
    const Case cases[] = {
        {"ascii", "abc", 3},
        {"combining sequence", "e\xCC\x81\xCC\xA7x", 2},              // e + two marks, then x
        {"family emoji", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1},
        {"flag", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 1},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextServices::graphemeCount(c.text), c.want);
    }
}

TEST_F(TextServicesTest, FormatsNumbersInTheLocale) {
    struct Case {
        const char* name;
        std::string got, want;
    };
    // The results are worked out while the table is built, under the fixture's en_US. With two
    // arguments the fraction length is fixed; with three it lies between a minimum and a maximum,
    // so 3.0 with 1 to 3 keeps one zero and 1.23456 rounds to 1.235. The smallest int64 is
    // included because its magnitude does not fit in a positive int64.
    const Case cases[] = {
        {"grouping", TextServices::formatInteger(1234567), "1,234,567"},
        {"small", TextServices::formatInteger(999), "999"},
        {"negative", TextServices::formatInteger(-1234), "-1,234"},
        {"int64 min", TextServices::formatInteger(INT64_MIN), "-9,223,372,036,854,775,808"},
        {"fixed fraction", TextServices::formatDecimal(1234.5, 2), "1,234.50"},
        {"no fraction", TextServices::formatDecimal(2.4, 0), "2"},
        {"min max trims zeros", TextServices::formatDecimal(1.5, 0, 2), "1.5"},
        {"min max rounds", TextServices::formatDecimal(1.23456, 1, 3), "1.235"},
        {"min max keeps minimum", TextServices::formatDecimal(3.0, 1, 3), "3.0"},
        {"compact millions", TextServices::formatCompact(1200000), "1.2M"},
        {"compact thousands", TextServices::formatCompact(5000), "5K"},
        {"compact below a thousand", TextServices::formatCompact(999), "999"},
        {"compact billions", TextServices::formatCompact(1.2e9), "1.2B"},
        {"compact zero", TextServices::formatCompact(0), "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

// ICU makes en_US_POSIX of a C or POSIX environment (LANG=C.UTF-8 among them), whose collation
// puts A-Z before a-z. Names sort ignoring case there as everywhere else.
TEST_F(TextServicesTest, NamesSortIgnoringCaseUnderCAndPosixLocales) {
    // "Abydos" and "ASIMIDRE" tell the orders apart: with capitals first, S would come before b
    // and ASIMIDRE would lead. Ignoring case, b comes before s and Abydos leads.
    const std::vector<std::string> names{"beta 10", "Abydos", "\u00e9toile", "ASIMIDRE", "Zeta", "beta 9", "etoile"};
    for (const char* locale : {"C", "C.UTF-8", "POSIX", "en_US_POSIX", "en_US"}) {
        SCOPED_TRACE(locale);
        TextServices::setLocale(locale);
        std::vector<std::string> sorted = names;
        std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return TextServices::compareCaseInsensitive(a, b) < 0;
        });
        // The accent only breaks a tie, so étoile follows etoile directly instead of landing after
        // Zeta. Digits are not read as numbers here, so beta 10 precedes beta 9.
        EXPECT_EQ(sorted, (std::vector<std::string>{"Abydos", "ASIMIDRE", "beta 10", "beta 9", "etoile",
                                                    "\u00e9toile", "Zeta"}));
        std::stable_sort(sorted.begin(), sorted.end(), [](const std::string& a, const std::string& b) {
            return TextServices::collationKey(a) < TextServices::collationKey(b);
        });
        EXPECT_EQ(sorted, (std::vector<std::string>{"Abydos", "ASIMIDRE", "beta 10", "beta 9", "etoile",
                                                    "\u00e9toile", "Zeta"}));
        // Starts again from the unsorted names, as this order differs in one place: beta 9 now
        // precedes beta 10.
        sorted = names;
        std::stable_sort(sorted.begin(), sorted.end(), TextServices::fileBrowserLess);
        EXPECT_EQ(sorted, (std::vector<std::string>{"Abydos", "ASIMIDRE", "beta 9", "beta 10", "etoile",
                                                    "\u00e9toile", "Zeta"}));
        EXPECT_EQ(TextServices::compareCaseInsensitive("Regina", "REGINA"), std::weak_ordering::equivalent);
    }
}

TEST_F(TextServicesTest, FollowsTheChosenLocale) {
    // German swaps the roles of the point and the comma, so a formatter still using the old locale
    // would show at once.
    TextServices::setLocale("de_DE");
    EXPECT_EQ(TextServices::formatDecimal(1234.5, 2), "1.234,50");
    TextServices::setLocale("en_US");
    EXPECT_EQ(TextServices::formatDecimal(1234.5, 2), "1,234.50");
}

TEST_F(TextServicesTest, ReadsWholeNumbersAsTheLocaleWritesThemOrPlain) {
    // Both ends of the range are tested together with the first value beyond each, since overflow
    // must give no value instead of wrapping or clamping.
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* locale;
        std::string text;
        std::optional<std::int64_t> want;
    };
    // Separators may be left out altogether, but where used they must sit where the locale puts
    // them. In en_US "1,500" is 1500 while "1,50" and "1234,567" are refused; en_IN groups by twos
    // above the last three digits, so "12,34,567" is read and "1,234,567" is not. Outer spaces are
    // ignored, but not one between sign and digits. ASCII digits are read even where the locale
    // writes others.
    const Case cases[] = {
        {"en_US", "1,500", 1500},
        {"en_US", "1500", 1500},
        {"en_US", "  -5 ", -5},
        {"en_US", "+42", 42},
        {"en_US", "1,234,567", 1234567},
        {"en_US", "9,223,372,036,854,775,807", kMax},
        {"en_US", "-9223372036854775808", kMin},
        {"en_US", "9223372036854775808", std::nullopt},  // one past the largest
        {"en_US", "-9,223,372,036,854,775,809", std::nullopt},
        {"en_US", "abc", std::nullopt},
        {"en_US", "", std::nullopt},
        {"en_US", "-", std::nullopt},
        {"en_US", "12abc", std::nullopt},
        {"en_US", "1.5", std::nullopt},
        {"en_US", "1,50", std::nullopt},      // a separator out of place is no grouping
        {"en_US", "1,5000", std::nullopt},
        {"en_US", "1234,567", std::nullopt},
        {"en_US", ",500", std::nullopt},
        {"en_US", "1,,500", std::nullopt},
        {"en_US", "1 500", std::nullopt},
        {"en_US", "- 5", std::nullopt},
        {"en_US", "--5", std::nullopt},
        {"de_DE", "1.500", 1500},
        {"de_DE", "-1.234.567", -1234567},
        {"de_DE", "1.5", std::nullopt},       // a decimal typed into a whole-number field
        {"de_DE", "1,500", std::nullopt},
        {"fr_FR", "1 500", 1500},             // typed with a plain space
        {"fr_FR", "1\u202F500", 1500},        // as written, with a narrow no-break space
        {"de_CH", "1'500", 1500},
        {"en_IN", "12,34,567", 1234567},
        {"en_IN", "1,234,567", std::nullopt},
        {"ar_EG", "\u0661\u0665\u0660\u0660", 1500},  // Arabic-Indic digits
        {"ar_EG", "1500", 1500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\"");
        // Set for each row, since the rows mix locales and the same text can differ in meaning:
        // "1,500" is a number in en_US and refused in de_DE.
        TextServices::setLocale(c.locale);
        EXPECT_EQ(TextServices::parseInteger(c.text), c.want);
    }
}

TEST_F(TextServicesTest, EveryLocaleReadsBackTheIntegersItFormats) {
    // Covers zero, both signs, numbers with and without grouping, and the two ends of the range.
    const std::int64_t values[] = {0, 7, -5, 1500, -1234567, 123456789012, std::numeric_limits<std::int64_t>::max(),
                                   std::numeric_limits<std::int64_t>::min()};
    int32_t count = 0;
    // ICU owns the returned array and writes its length to `count`, so nothing is freed here.
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    // Guards against ICU lacking its locale data: with a short or empty list the loop below would
    // pass having checked next to nothing.
    ASSERT_GT(count, 100);
    for (int32_t i = 0; i < count; ++i) {
        TextServices::setLocale(locales[i].getName());
        for (const std::int64_t value : values) {
            // The text carries the locale's own digits, minus sign and separators, so the parser
            // has to accept whatever the formatter can write.
            const std::string text = TextServices::formatInteger(value);
            SCOPED_TRACE(std::string(locales[i].getName()) + " \"" + text + "\"");
            EXPECT_EQ(TextServices::parseInteger(text), value);
        }
    }
}

TEST_F(TextServicesTest, ReadsTypedDecimalsInTheLocaleAndRefusesWhatItCannotHold) {
    struct Case {
        const char* locale;
        const char* text;
        std::optional<double> want;
    };
    // A missing digit on one side of the separator is accepted (".5", "5."), but a lone separator
    // is not. Exponents, hexadecimal and the words for infinity and not-a-number are refused,
    // though C's `strtod` would take them. A typed value too small for a normal double gives no
    // value, so it never turns silently into 0.
    const Case cases[] = {
        {"en_US", "1.5", 1.5},
        {"en_US", "1,234.5", 1234.5},
        {"en_US", "1234.25", 1234.25},
        {"en_US", " 12 ", 12},
        {"en_US", ".5", 0.5},
        {"en_US", "5.", 5},
        {"en_US", "+2", 2},
        {"en_US", "\u2212" "0.5", -0.5},  // the minus sign
        {"de_DE", "1.234,5", 1234.5},
        {"de_DE", "0,1", 0.1},
        {"fr_FR", "1 234,5", 1234.5},  // a typed space groups where the locale's is a no-break one
        {"ar_EG", "\u0661\u066B\u0665", 1.5},  // Arabic-Indic digits and separator
        {"en_US", "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
                  "1",
         std::nullopt},  // below the smallest normal double
        {"en_US", "1.5.5", std::nullopt},
        {"en_US", "1,5", std::nullopt},  // a group of one after a separator
        {"de_DE", "1.5", std::nullopt},  // the German grouping separator, out of place
        {"en_US", "1e5", std::nullopt},
        {"en_US", "inf", std::nullopt},
        {"en_US", "nan", std::nullopt},
        {"en_US", ".", std::nullopt},
        {"en_US", "-", std::nullopt},
        {"en_US", "", std::nullopt},
        {"en_US", "0x10", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.text + "\"");
        TextServices::setLocale(c.locale);
        EXPECT_EQ(TextServices::parseDecimal(c.text), c.want);
    }
    // Past the largest double: no value rather than infinity.
    EXPECT_EQ(TextServices::parseDecimal("1" + std::string(309, '0')), std::nullopt);
    // 1e308 still fits, as the largest double is about 1.8e308; one more zero does not.
    EXPECT_EQ(TextServices::parseDecimal("1" + std::string(308, '0')), 1e308);
    // A typed "-0" keeps its sign.
    const auto negativeZero = TextServices::parseDecimal("-0");
    // Must hold before the value is read in the next check; a failure here ends the test.
    ASSERT_TRUE(negativeZero.has_value());
    // The sign bit is read because -0.0 == 0.0 is true, so an equality check could not tell them
    // apart.
    EXPECT_TRUE(std::signbit(*negativeZero));
}

TEST_F(TextServicesTest, EveryLocaleReadsBackTheDecimalsItFormats) {
    // No value has more than three decimals, so formatting with a maximum of 3 loses nothing and
    // the value read back can be compared exactly.
    const double values[] = {0, 0.1, 1.5, -2.25, 12.0, 1234.5, -1234567.125};
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i) {
        TextServices::setLocale(locales[i].getName());
        for (const double value : values) {
            const std::string text = TextServices::formatDecimal(value, 0, 3);
            SCOPED_TRACE(std::string(locales[i].getName()) + " \"" + text + "\"");
            EXPECT_EQ(TextServices::parseDecimal(text), value);
        }
    }
}

TEST_F(TextServicesTest, FirstLetterUppercasedLeavesTheRestAsWritten) {
    // Unlike `capitalized`, this leaves later letters alone: "iceGiant" becomes "IceGiant", not
    // "Icegiant". A text that already starts with a capital comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"planet", "Planet"},
        {"Close satellite orbiting a GG", "Close satellite orbiting a GG"},
        {"iceGiant", "IceGiant"},
        {"\u00E9toile", "\u00C9toile"},
        {"\u01C6ungla", "\u01C5ungla"},  // the title-case form of a digraph, not its capital
        {"", ""},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TextServices::firstLetterUppercased(text), want);
    }
    // The same in every locale: Turkish does not dot the capital of an English word.
    TextServices::setLocale("tr_TR");
    EXPECT_EQ(TextServices::firstLetterUppercased("ice world"), "Ice world");
}

TEST_F(TextServicesTest, KeptFormattersFollowALocaleChange) {
    // The formatters are kept per locale: a change of locale must not leave the old ones in use.
    EXPECT_EQ(TextServices::formatInteger(1500), "1,500");
    EXPECT_EQ(TextServices::formatDecimal(1.5, 2), "1.50");
    // The formatters were used in English just above, so from here on a kept one would give the
    // wrong separators.
    TextServices::setLocale("de_DE");
    EXPECT_EQ(TextServices::formatInteger(1500), "1.500");
    EXPECT_EQ(TextServices::formatDecimal(1.5, 2), "1,50");
    EXPECT_EQ(TextServices::formatCompact(1200000), "1,2\u00A0Mio.");
    // The same text is read as 1500 in German and refused in English below, so parsing has to
    // follow the change as well.
    EXPECT_EQ(TextServices::parseInteger("1.500"), 1500);
    TextServices::setLocale("en_US");
    EXPECT_EQ(TextServices::formatInteger(1500), "1,500");
    EXPECT_EQ(TextServices::parseInteger("1.500"), std::nullopt);
}

TEST_F(TextServicesTest, IsSafeToUseFromSeveralThreads) {
    std::vector<std::thread> threads;
    // One slot for each thread, so no two threads write the same element and the counts need no
    // lock.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &failures] {
            // Repeated so that the threads overlap while they use the same shared services.
            for (int i = 0; i < 200; ++i) {
                if (!TextServices::fileBrowserLess("Alpha 9", "alpha 10")) ++failures[static_cast<std::size_t>(t)];
                if (TextServices::graphemeCount("e\xCC\x81") != 1) ++failures[static_cast<std::size_t>(t)];
                if (TextServices::formatInteger(1000) != "1,000") ++failures[static_cast<std::size_t>(t)];
                if (TextServices::formatDecimal(0.5 * i, 1, 2) != (i % 2 ? std::to_string(i / 2) + ".5" : std::to_string(i / 2) + ".0"))
                    ++failures[static_cast<std::size_t>(t)];
                if (TextServices::parseInteger("1,000") != 1000) ++failures[static_cast<std::size_t>(t)];
            }
        });
    // The joins must come before the counts are read, as they make the threads' writes visible
    // here.
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace orv
