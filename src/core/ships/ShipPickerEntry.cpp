/*
 * Builds a picker entry from a header alone; with both names empty the title is empty.
 */
#include "core/ships/ShipPickerEntry.h"

namespace orv {

ShipPickerEntry savedShipPickerEntry(const SavedShipDesign::Header& header) {
    return ShipPickerEntry{header.shipName.empty() ? header.configurationName : header.shipName, header.id};
}

}  // namespace orv
