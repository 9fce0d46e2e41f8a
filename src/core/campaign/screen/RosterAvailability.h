#pragma once
// Whether a campaign's roster (and anything else read from its universe) can be shown against
// the open universe.

#include "core/universe/VelmariUniverse.h"
#include "core/util/Uuid.h"

#include <optional>
#include <vector>

namespace orv {

struct Campaign;

enum class RosterAvailability {
    ready,    // set in the open universe, or in none
    loading,  // its universe is known but not the open one
    missing,  // its universe is not among the known ones
};

RosterAvailability rosterAvailability(const Campaign& campaign, const Uuid& openUniverse,
                                      const std::vector<VelmariUniverse::Header>& known);

}  // namespace orv
