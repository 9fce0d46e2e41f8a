#pragma once
// The "Internal Systems" group of the High Guard block: airlocks, armoury, biosphere, decks and
// bays, escape pods, the vault and the rest, with the construction deck's largest build and the
// vault's armour and hits.

namespace orv {

struct HighGuardSection;

const HighGuardSection& internalSystemsSection();

}  // namespace orv
