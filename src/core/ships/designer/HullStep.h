#pragma once
// Step 1 of the designer form: tonnage, technology level and configuration, the armour and the
// hull options, with the hull's figures.

#include "core/ships/model/ShipComponents.h"

#include <string_view>

namespace orv {

class DesignRowList;

void appendHullStep(DesignRowList& rows);

// "Partial" for a standard hull, "Yes" streamlined, "No" for a dispersed structure.
std::string_view streamliningText(HullConfiguration configuration);

}  // namespace orv
