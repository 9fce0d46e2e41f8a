#pragma once
// A named, ordered selection of factions, kept by their ids.

#include "core/util/Uuid.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

struct FactionList {
    Uuid id = Uuid::random();
    std::string name;
    std::vector<Uuid> factionIDs;

    friend bool operator==(const FactionList&, const FactionList&) = default;
};

// Every key required; each member id must be a UUID string.
FactionList readFactionList(const JsonValue& json);
void writeJson(JsonWriter& w, const FactionList& list);

}  // namespace orv
