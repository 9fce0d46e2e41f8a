#include "core/ships/model/ShipRecordJson.h"

#include "core/util/DisplayText.h"

namespace orv {

void throwUnknownRawValue(std::string_view key, std::string_view shownValue) {
    // A value from a file may be of any length; the message quotes a bounded part of it.
    throw JsonDecodeError("Unknown value " + displayText(shownValue, 60) + " for the key \"" +
                          std::string(key) + "\".");
}

}  // namespace orv
