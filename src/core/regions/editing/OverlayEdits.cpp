#include "core/regions/editing/OverlayEdits.h"

#include "core/universe/VelmariUniverse.h"

#include <algorithm>

namespace orv {

namespace {

// Replaces the first record with the same id in place, else appends; true when replaced.
template <class Record>
bool putById(std::vector<Record>& records, const Record& record) {
    const auto it =
        std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.id == record.id; });
    if (it == records.end()) {
        records.push_back(record);
        return false;
    }
    *it = record;
    return true;
}

template <class Record>
void eraseIds(std::vector<Record>& records, const std::vector<Uuid>& ids) {
    std::erase_if(records,
                  [&](const Record& r) { return std::find(ids.begin(), ids.end(), r.id) != ids.end(); });
}

}  // namespace

RecordSaveOutcome OverlayEdits::saveRegion(VelmariUniverse& universe, const Region& region) {
    bool replaced = false;
    universe.editRegions([&](std::vector<Region>& regions) { replaced = putById(regions, region); });
    return {replaced, universe.save()};
}

RecordSaveOutcome OverlayEdits::saveLabel(VelmariUniverse& universe, const StarmapLabel& label) {
    bool replaced = false;
    universe.editStarmapLabels([&](std::vector<StarmapLabel>& labels) { replaced = putById(labels, label); });
    return {replaced, universe.save()};
}

RecordSaveOutcome OverlayEdits::saveNebula(VelmariUniverse& universe, const Nebula& nebula) {
    bool replaced = false;
    universe.editNebulae([&](std::vector<Nebula>& nebulae) { replaced = putById(nebulae, nebula); });
    return {replaced, universe.save()};
}

Status OverlayEdits::deleteRegions(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    universe.editRegions([&](std::vector<Region>& regions) { eraseIds(regions, ids); });
    return universe.save();
}

Status OverlayEdits::deleteLabels(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    universe.editStarmapLabels([&](std::vector<StarmapLabel>& labels) { eraseIds(labels, ids); });
    return universe.save();
}

Status OverlayEdits::deleteNebulae(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    universe.editNebulae([&](std::vector<Nebula>& nebulae) { eraseIds(nebulae, ids); });
    return universe.save();
}

}  // namespace orv
