#pragma once
// Value of the "traveller-image" window: a Traveller and its portrait file.

#include "core/util/HashCombine.h"
#include "core/util/Uuid.h"

#include <functional>
#include <optional>
#include <string>

namespace orv {

class JsonValue;
class JsonWriter;

struct TravellerImageReference {
    Uuid travellerID{};
    std::string filename{};

    friend bool operator==(const TravellerImageReference&, const TravellerImageReference&) = default;
};

// Throws JsonDecodeError when a member has the wrong shape.
TravellerImageReference readTravellerImageReference(const JsonValue& json);
void writeJson(JsonWriter& w, const TravellerImageReference& value);

}  // namespace orv

template <>
struct std::hash<orv::TravellerImageReference> {
    std::size_t operator()(const orv::TravellerImageReference& v) const noexcept {
        std::size_t seed = 0;
        orv::hashField(seed, v.travellerID);
        orv::hashField(seed, v.filename);
        return seed;
    }
};
