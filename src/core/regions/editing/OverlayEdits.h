#pragma once
// What the overlay editors and list screens do to the universe: a save puts a whole record in
// place of the stored one with its id (or appends it); a deletion removes records by id, all in
// one action. The universe writes its file at once after either, and the outcome says whether
// that write failed (or, for a write still to land on a worker, tells when it lands).

#include "core/regions/Nebula.h"
#include "core/regions/Region.h"
#include "core/regions/StarmapLabel.h"
#include "core/universe/RecordSaveOutcome.h"
#include "core/universe/SaveWatch.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <vector>

namespace orv {

class VelmariUniverse;

struct OverlayEdits {
    static RecordSaveOutcome saveRegion(VelmariUniverse& universe, const Region& region);
    static RecordSaveOutcome saveLabel(VelmariUniverse& universe, const StarmapLabel& label);
    static RecordSaveOutcome saveNebula(VelmariUniverse& universe, const Nebula& nebula);

    // Every record whose id is listed goes; the others keep their order. Nothing is written when
    // no record matched. The watch holds the deletion's write: result() now, whenLanded() later.
    static SaveWatch deleteRegions(VelmariUniverse& universe, const std::vector<Uuid>& ids);
    static SaveWatch deleteLabels(VelmariUniverse& universe, const std::vector<Uuid>& ids);
    static SaveWatch deleteNebulae(VelmariUniverse& universe, const std::vector<Uuid>& ids);
};

}  // namespace orv
