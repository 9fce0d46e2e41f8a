#pragma once
// Players of campaigns written by older versions, turned into Travellers of the campaign's
// universe and roster entries that point to them.

#include "core/campaign/CampaignPlayer.h"
#include "core/campaign/PlayerInfo.h"
#include "core/travellers/Traveller.h"

namespace orv {

// A new Traveller (fresh ids) for the legacy player: the character's name, or the player's when
// it has none; 7 in every characteristic but SOC; the player's money, training, ranks, salary and
// notes; one skill for each trade skill whose level is not 0, in the order Broker, Streetwise,
// Carouse, Steward, Admin. The EDU check pending is not carried over.
Traveller travellerFromLegacyPlayer(const PlayerInfo& player);

// The roster entry of that player, pointing to `traveller`: the player's own name and markers.
CampaignPlayer rosterEntryFromLegacyPlayer(const PlayerInfo& player, const Uuid& traveller);

}  // namespace orv
