/*
 * Converts between whole UTC seconds and a fixed 20-character text. Formatting splits the time
 * into six numbers and writes them over a template of zeros; parsing checks the layout, then the
 * digits, then the ranges and the calendar. Both report what they can't represent as nullopt.
 */
#include "core/util/InternetDate.h"


namespace orv {

namespace chr = std::chrono;

WholeSeconds nowInWholeSeconds() {
    return chr::floor<chr::seconds>(chr::system_clock::now());
}

std::optional<std::string> formatInternetDate(WholeSeconds when) {
    // Rounds down, not towards zero, so times before 1970 work too: one second before the epoch
    // falls on 1969-12-31 with 86,399 seconds of the day gone.
    const chr::sys_days day = chr::floor<chr::days>(when);
    const chr::year_month_day date(day);
    const int year = static_cast<int>(date.year());
    if (!date.ok() || year < 0 || year > 9999)
        return std::nullopt;
    const auto secondsOfDay = static_cast<int>((when - day).count());  // 0 to 86,399
    // For 32,707 seconds of the day: 9 hours, 545 % 60 = 5 minutes and 7 seconds, "09:05:07".
    const int parts[6] = {year,
                          static_cast<int>(static_cast<unsigned>(date.month())),
                          static_cast<int>(static_cast<unsigned>(date.day())),
                          secondsOfDay / 3600,
                          secondsOfDay / 60 % 60,
                          secondsOfDay % 60};
    std::string text = "0000-00-00T00:00:00Z";
    const std::size_t ends[6] = {4, 7, 10, 13, 16, 19};  // one past each part's last digit
    // Digits go in from the right, and the template's zeros stay as padding: month 2 writes only
    // text[6], giving "02". The year check above keeps the digits within their four places.
    for (int i = 0; i < 6; ++i) {
        int value = parts[i];
        for (std::size_t at = ends[i]; value > 0; value /= 10)
            text[--at] = static_cast<char>('0' + value % 10);
    }
    return text;
}

namespace {

// The digits at [at, at + count) as a number; nullopt when any is no ASCII digit.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<WholeSeconds> parseInternetDate(std::string_view text) {
    // 0123456789012345678 9
    // YYYY-MM-DDTHH:MM:SS Z
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z')
        return std::nullopt;
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    // A leap second written as 60 is refused as well.
    if (!year || !month || !day || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const chr::year_month_day date{chr::year(*year), chr::month(static_cast<unsigned>(*month)),
                                   chr::day(static_cast<unsigned>(*day))};
    // Catches days the month doesn't have: 2025-02-29 fails, 2024-02-29 passes.
    if (!date.ok())
        return std::nullopt;
    return chr::sys_days(date) + chr::hours(*hour) + chr::minutes(*minute) + chr::seconds(*second);
}

}  // namespace orv
