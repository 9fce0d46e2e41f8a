/*
 * Passes overlay records to the universe: saves go through saveRecord one record at a time, and
 * the three deletions share removeAll, differing only in the record type.
 */
#include "core/regions/editing/OverlayEdits.h"

#include "core/universe/RecordSave.h"
#include "core/universe/SaveWatch.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

namespace {

template <class Record>
SaveWatch removeAll(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    // Created before the edit begins, so that it covers the removals made below.
    SaveWatch watch(universe);
    {
        // One edit spans the whole loop, and the block ends it before the result is asked for.
        // What each removal returns is dropped, so an id without a record does not stop the rest.
        auto edit = universe.beginEdit();
        for (const Uuid& id : ids)
            (void)universe.remove<Record>(id);
    }
    (void)watch.result();  // waits for the write of these removals, not of later edits
    return watch;
}

}  // namespace

RecordSaveOutcome OverlayEdits::saveRegion(VelmariUniverse& universe, const Region& region) {
    return saveRecord(universe, region);
}

RecordSaveOutcome OverlayEdits::saveLabel(VelmariUniverse& universe, const StarmapLabel& label) {
    return saveRecord(universe, label);
}

RecordSaveOutcome OverlayEdits::saveNebula(VelmariUniverse& universe, const Nebula& nebula) {
    return saveRecord(universe, nebula);
}

SaveWatch OverlayEdits::deleteRegions(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    return removeAll<Region>(universe, ids);
}

SaveWatch OverlayEdits::deleteLabels(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    return removeAll<StarmapLabel>(universe, ids);
}

SaveWatch OverlayEdits::deleteNebulae(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    return removeAll<Nebula>(universe, ids);
}

}  // namespace orv
