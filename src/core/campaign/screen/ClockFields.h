#pragma once
// The four clock fields the campaign screen edits (year, day of the year, hour, minute), and one
// edit of them with the message it posts. Steps compute an edit; the session applies it.

#include "core/model/UniverseDate.h"

#include <cstdint>
#include <string>

namespace orv {

struct ClockFields {
    std::int64_t year = 0;
    std::int64_t day = 1;
    std::int64_t hour = 0;
    std::int64_t minutes = 0;

    friend bool operator==(const ClockFields&, const ClockFields&) = default;
};

inline ClockFields clockFieldsOf(const UniverseDate& date) {
    return ClockFields{date.year, date.day, date.hour, date.minute};
}

// New clock fields and the feedback that reports them.
struct ClockEdit {
    ClockFields fields;
    std::string message;

    friend bool operator==(const ClockEdit&, const ClockEdit&) = default;
};

// A new date for the campaign (an advance, the cargo action) and its feedback.
struct DateEdit {
    UniverseDate date;
    std::string message;
};

}  // namespace orv
