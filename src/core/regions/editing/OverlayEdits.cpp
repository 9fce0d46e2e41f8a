#include "core/regions/editing/OverlayEdits.h"

#include "core/universe/SaveWatch.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

namespace {

template <class Record>
RecordSaveOutcome put(VelmariUniverse& universe, const Record& record) {
    SaveWatch watch(universe);
    const bool replaced = universe.find<Record>(record.id) != nullptr;
    universe.upsert(record);
    return {replaced, watch.result()};
}

template <class Record>
Status removeAll(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    SaveWatch watch(universe);
    {
        auto edit = universe.beginEdit();
        for (const Uuid& id : ids)
            (void)universe.remove<Record>(id);
    }
    return watch.result();
}

}  // namespace

RecordSaveOutcome OverlayEdits::saveRegion(VelmariUniverse& universe, const Region& region) {
    return put(universe, region);
}

RecordSaveOutcome OverlayEdits::saveLabel(VelmariUniverse& universe, const StarmapLabel& label) {
    return put(universe, label);
}

RecordSaveOutcome OverlayEdits::saveNebula(VelmariUniverse& universe, const Nebula& nebula) {
    return put(universe, nebula);
}

Status OverlayEdits::deleteRegions(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    return removeAll<Region>(universe, ids);
}

Status OverlayEdits::deleteLabels(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    return removeAll<StarmapLabel>(universe, ids);
}

Status OverlayEdits::deleteNebulae(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    return removeAll<Nebula>(universe, ids);
}

}  // namespace orv
