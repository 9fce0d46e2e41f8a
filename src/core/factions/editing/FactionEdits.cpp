#include "core/factions/editing/FactionEdits.h"

#include "core/universe/SaveWatch.h"
#include "core/universe/VelmariUniverse.h"

namespace orv {

namespace {

template <class Record>
RecordSaveOutcome put(VelmariUniverse& universe, const Record& record) {
    SaveWatch watch(universe);
    const Record* stored = universe.find<Record>(record.id);
    const bool replaced = stored != nullptr;
    if (stored && *stored == record)
        // An unchanged record makes no edit; the save still writes, so that it also finishes
        // an earlier save whose write failed.
        return {replaced, universe.save()};
    universe.upsert(record, SaveMode::now);
    return {replaced, watch.result()};
}

}  // namespace

RecordSaveOutcome FactionEdits::saveFaction(VelmariUniverse& universe, const Faction& faction) {
    return put(universe, faction);
}

RecordSaveOutcome FactionEdits::saveFactionList(VelmariUniverse& universe, const FactionList& list) {
    return put(universe, list);
}

Status FactionEdits::deleteFactionLists(VelmariUniverse& universe, const std::vector<Uuid>& ids) {
    SaveWatch watch(universe);
    {
        auto edit = universe.beginEdit(SaveMode::now);
        for (const Uuid& id : ids)
            (void)universe.remove<FactionList>(id);
    }
    return watch.result();
}

}  // namespace orv
