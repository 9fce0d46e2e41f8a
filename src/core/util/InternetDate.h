#pragma once
// Dates as files write them: ISO 8601 internet date-time in UTC with whole seconds,
// "2025-02-03T09:05:07Z". A date kept in whole seconds reads back equal to what was written.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

using WholeSeconds = std::chrono::sys_seconds;

// The current time, the fraction of a second dropped.
WholeSeconds nowInWholeSeconds();

// "YYYY-MM-DDTHH:MM:SSZ"; nullopt for a year outside 0000–9999, which the form cannot hold.
std::optional<std::string> formatInternetDate(WholeSeconds when);
// Exactly that form: a real calendar day, hours 00–23, minutes and seconds 00–59, upper-case
// "T" and "Z". Anything else (fractions, offsets, lower case, blanks) gives nullopt.
std::optional<WholeSeconds> parseInternetDate(std::string_view text);

}  // namespace orv
