#pragma once
// The selected campaign follows a change of the open universe.

#include "core/util/Uuid.h"

namespace orv {

class Gamemastering;

// Run after the open universe's id changed (never at start-up): keeps the selection when its
// campaign is set in the new universe (nothing written); otherwise selects the first campaign
// set there, or none, and rewrites both campaign files.
void reconcileCampaignWithUniverse(Gamemastering& state, const Uuid& oldId, const Uuid& newId);

}  // namespace orv
