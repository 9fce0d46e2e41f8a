// Formatting 10,000 numbers in the user's locale through TextServices, beside its floor: ICU's own
// number formatter built once and kept (the result as ICU's UTF-16 text, and as the UTF-8 that
// TextServices hands back). For scale, the formatter built for every number, as it once was, and
// the reading of 10,000 grouped numbers.
#include "core/util/TextServices.h"

#include <benchmark/benchmark.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using orv::TextServices;
namespace number = icu::number;

// The count of numbers in one iteration of each benchmark here. SetItemsProcessed multiplies it by
// the iterations, so the reported rate is per number.
constexpr int kNumbers = 10000;

// The sequence starts from 1 on each call, so every benchmark works on the same numbers in the
// same order and their times can be compared.
std::vector<std::int64_t> values() {
    std::vector<std::int64_t> out;
    out.reserve(kNumbers);
    std::int64_t v = 1;
    for (int i = 0; i < kNumbers; ++i) {
        v = v * 6364136223846793005LL + 1442695040888963407LL;  // wraps: any magnitude and sign
        // One number in four keeps its full size, the first being 7,806,831,264,735,756,412; the
        // rest are cut to at most six digits, and % keeps their sign. Only the stored copy is cut:
        // v goes on from its full value.
        out.push_back(i % 4 == 0 ? v : v % 1000000);
    }
    return out;
}

// The locale is state of TextServices that outlasts the call, so each benchmark that goes through
// it sets en_US first, the locale the bare ICU formatters are built with.
void pinLocale() {
    TextServices::setLocale("en_US");
}

void BM_IcuKeptFormatter_Utf16(benchmark::State& state) {
    const auto numbers = values();
    // Built before the loop, so the timed part holds only the formatting and the making of the
    // text.
    const auto formatter = number::NumberFormatter::withLocale(icu::Locale("en_US"));
    for (auto _ : state) {
        for (const std::int64_t value : numbers) {
            // A fresh status for each number: ICU calls do nothing once the status they are given
            // holds a failure, so a shared one could turn the rest of the pass into empty work.
            UErrorCode status = U_ZERO_ERROR;
            icu::UnicodeString text = formatter.formatInt(value, status).toString(status);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_IcuKeptFormatter_Utf16)->Unit(benchmark::kMillisecond);

void BM_IcuKeptFormatter_Utf8(benchmark::State& state) {
    const auto numbers = values();
    const auto formatter = number::NumberFormatter::withLocale(icu::Locale("en_US"));
    for (auto _ : state) {
        for (const std::int64_t value : numbers) {
            UErrorCode status = U_ZERO_ERROR;
            std::string text;
            // toTempString may only alias the memory of the formatted number, a temporary that
            // lives to the end of this statement, so the UTF-8 is made in the same expression.
            // toUTF8String appends, hence the new string for each number.
            formatter.formatInt(value, status).toTempString(status).toUTF8String(text);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_IcuKeptFormatter_Utf8)->Unit(benchmark::kMillisecond);

void BM_FormatInteger(benchmark::State& state) {
    pinLocale();
    const auto numbers = values();
    for (auto _ : state)
        for (const std::int64_t value : numbers)
            benchmark::DoNotOptimize(TextServices::formatInteger(value));
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_FormatInteger)->Unit(benchmark::kMillisecond);

void BM_IcuKeptDecimalFormatter_Utf16(benchmark::State& state) {
    const auto numbers = values();
    // At most two decimals and none forced: 10 / 7 gives 1.43, while 14 / 7 gives 2.
    const auto formatter = number::NumberFormatter::withLocale(icu::Locale("en_US"))
                               .precision(number::Precision::minMaxFraction(0, 2));
    for (auto _ : state) {
        for (const std::int64_t value : numbers) {
            UErrorCode status = U_ZERO_ERROR;
            icu::UnicodeString text =
                formatter.formatDouble(static_cast<double>(value) / 7, status).toString(status);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_IcuKeptDecimalFormatter_Utf16)->Unit(benchmark::kMillisecond);

// The same sevenths as the ICU decimal benchmark, with 0 and 2 as the same fraction limits, so the
// two differ only in what TextServices adds and in the form of the text.
void BM_FormatDecimal(benchmark::State& state) {
    pinLocale();
    const auto numbers = values();
    for (auto _ : state)
        for (const std::int64_t value : numbers)
            benchmark::DoNotOptimize(TextServices::formatDecimal(static_cast<double>(value) / 7, 0, 2));
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_FormatDecimal)->Unit(benchmark::kMillisecond);

void BM_FormatterBuiltPerNumber(benchmark::State& state) {
    const auto numbers = values();
    for (auto _ : state) {
        for (const std::int64_t value : numbers) {
            UErrorCode status = U_ZERO_ERROR;
            // Inside the loop on purpose: nothing the formatter prepares is carried over to the
            // next number.
            const auto formatter = number::NumberFormatter::withLocale(icu::Locale("en_US"));
            icu::UnicodeString text = formatter.formatInt(value, status).toString(status);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_FormatterBuiltPerNumber)->Unit(benchmark::kMillisecond);

void BM_ParseInteger(benchmark::State& state) {
    pinLocale();
    // The texts are written before the clock starts, under the same locale they are read in, so
    // their grouping and minus signs are those that formatInteger writes.
    std::vector<std::string> texts;
    for (const std::int64_t value : values())
        texts.push_back(TextServices::formatInteger(value));
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(TextServices::parseInteger(text));
    state.SetItemsProcessed(state.iterations() * kNumbers);
}
BENCHMARK(BM_ParseInteger)->Unit(benchmark::kMillisecond);

}  // namespace
