#pragma once
// One dated entry of a faction's chronicle; notes arrive with the universe file.

#include "core/factions/Stardate.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct FactionNote {
    std::int64_t id = 0;
    std::string title;
    Stardate date;
    std::string content;

    friend bool operator==(const FactionNote&, const FactionNote&) = default;
};

// Every key required.
FactionNote readFactionNote(const JsonValue& json);
void writeJson(JsonWriter& w, const FactionNote& note);

}  // namespace orv
