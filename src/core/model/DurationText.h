#pragma once
// Texts of durations counted in whole standard hours (a day of 24 hours, a year of 8766).

#include <cstdint>
#include <string>

namespace orv {

// "47 Std. hr", "2 Std. days", "1.0 Std. years", "1,141 Std. years"; an em dash below 1 hour.
std::string standardDurationText(std::int64_t hours);
// The short form of list rows: "47h", "2d", "1.0y", "1141y"; an em dash below 1 hour.
std::string shortDurationText(std::int64_t hours);

}  // namespace orv
