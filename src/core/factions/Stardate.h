#pragma once
// The date of a faction note: year, day, hour and minute, fixed once made. No order of its own.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct Stardate {
    std::int64_t year = 0;
    std::int64_t day = 0;
    std::int64_t hour = 0;
    std::int64_t minute = 0;

    // "1105.007.03:05"
    std::string displayString() const;

    friend bool operator==(const Stardate&, const Stardate&) = default;
};

// All four keys required.
Stardate readStardate(const JsonValue& json);
void writeJson(JsonWriter& w, const Stardate& date);

}  // namespace orv
