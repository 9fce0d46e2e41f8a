/*
 * Hands faction and list saves to the shared record-save helper, and deletes lists as one edit
 * whose write the caller can follow.
 */
#include "core/factions/editing/FactionEdits.h"

#include "core/universe/RecordSave.h"
#include "core/universe/SaveWatch.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

RecordSaveOutcome FactionEdits::saveFaction(VelmariUniverse& universe, const Faction& faction) {
    return saveRecord(universe, faction);
}

RecordSaveOutcome FactionEdits::saveFactionList(VelmariUniverse& universe, const FactionList& list) {
    return saveRecord(universe, list);
}

SaveWatch FactionEdits::deleteFactionLists(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    // Made before the edit opens and read after the inner block has ended it, so the watch covers
    // exactly this deletion's write.
    SaveWatch watch(universe);
    {
        auto edit = universe.beginEdit(SaveMode::now);
        for (const Uuid& id : ids)
            (void)universe.remove<FactionList>(id);
    }
    (void)watch.result();  // waits for the write of these removals, not of later edits
    return watch;
}

}  // namespace orv
