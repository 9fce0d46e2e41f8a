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
