#pragma once
// Step 7 of the designer form: the sensor suite with what it carries, its Electronics DM and its
// power, tonnage and price as the suite table gives them (without any High Guard enhancement).

#include "core/ships/model/ShipComponents.h"

#include <cstdint>
#include <string_view>

namespace orv {

class DesignRowList;

void appendSensorsStep(DesignRowList& rows);

// The sensors a suite carries ("Lidar, Radar") and the Electronics DM it gives (-4 to +2).
std::string_view sensorsCarried(SensorSuite suite);
std::int64_t electronicsDM(SensorSuite suite);

}  // namespace orv
