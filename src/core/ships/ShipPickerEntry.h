#pragma once
// One saved ship in a ship picker (the route planner's, the trade screen's, the campaign's).

#include "core/ships/model/SavedShipDesign.h"
#include "core/util/Uuid.h"

#include <optional>
#include <string>

namespace orv {

struct ShipPickerEntry {
    std::string title;           // what the picker shows
    std::optional<Uuid> design;  // what choosing it selects (a picker's "None" has no design)

    friend bool operator==(const ShipPickerEntry&, const ShipPickerEntry&) = default;
};

// Shows the ship's name, or its configuration name when it has none; stands for its id.
ShipPickerEntry savedShipPickerEntry(const SavedShipDesign::Header& header);

}  // namespace orv
