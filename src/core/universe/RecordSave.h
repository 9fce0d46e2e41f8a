#pragma once
// The save of a record editor (regions, labels, nebulae, factions, faction lists): the record goes
// in place of the stored one with its id, or is appended when no record has that id (so two records
// never share one id), and the file is written at once. An unchanged record makes no edit but is
// still written, so pressing Save again after a failed write tries the write again.

#include "core/universe/RecordSaveOutcome.h"
#include "core/universe/SaveWatch.h"
#include "core/universe/VelmariUniverse.h"

#include <optional>
#include <utility>

namespace orv {

template <class Record>
RecordSaveOutcome saveRecord(VelmariUniverse& universe, const Record& record) {
    SaveWatch watch(universe);
    const bool replaced = universe.find<Record>(record.id) != nullptr;
    universe.upsert(record, SaveMode::now);
    RecordSaveOutcome outcome{replaced, watch.writtenResult(universe), std::nullopt};
    if (watch.waiting())
        outcome.landing = std::move(watch);
    return outcome;
}

}  // namespace orv
