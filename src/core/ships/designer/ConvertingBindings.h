#pragma once
// Bindings between the design's optional fields and the plain values their controls show.

#include "core/ships/designer/DesignBinding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace orv {

// The mount list, empty when absent; written back present, even when empty.
DesignBinding<std::vector<WeaponMount>> weaponMountsBinding();
// The carried craft's name, "" when absent; "" is stored as absent, any other text as typed
// (blanks included).
DesignBinding<std::string> carriedCraftNameBinding();
// The carried craft's tonnage, 0 when absent; 0 is stored as absent, any other number as it is.
DesignBinding<std::int64_t> carriedCraftTonnageBinding();
// The carried craft's price, 0 when absent; exactly 0 is stored as absent.
DesignBinding<double> carriedCraftPriceBinding();

}  // namespace orv
