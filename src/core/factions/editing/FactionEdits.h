#pragma once
// What the faction editors and the faction lists screen do to the universe: a save puts a whole
// record in place of the stored one with its id, or appends it when no record has that id (so
// two records never share one id); a deletion removes lists by id in one action. The universe
// writes its file at once, and the outcome says whether that write failed.

#include "core/factions/Faction.h"
#include "core/factions/FactionList.h"
#include "core/universe/RecordSaveOutcome.h"
#include "core/universe/SaveWatch.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <vector>

namespace orv {

class VelmariUniverse;

struct FactionEdits {
    static RecordSaveOutcome saveFaction(VelmariUniverse& universe, const Faction& faction);
    static RecordSaveOutcome saveFactionList(VelmariUniverse& universe, const FactionList& list);
    // Every list whose id is listed goes; the factions they named stay. The watch holds the
    // deletion's write: result() now, whenLanded() later.
    static SaveWatch deleteFactionLists(VelmariUniverse& universe, const std::vector<Uuid>& ids);
};

}  // namespace orv
