#pragma once
// The selected campaign follows a change of the open universe.

#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <optional>
#include <utility>

namespace orv {

class Gamemastering;

// Run after the open universe's id changed (never at start-up), once the store has read its
// files: keeps the selection when its campaign is set in the new universe (nothing written);
// otherwise selects the first campaign set there, or none, and rewrites both campaign files in
// one write. A campaign whose universe is gone is never chosen: no universe has its id.
void reconcileCampaignWithUniverse(Gamemastering& store, const Uuid& oldId, const Uuid& newId);

// The shell's hold on that rule: changes of the open universe told before the store has read its
// files wait for them, and are carried out then as one change from the first id to the last.
class CampaignReconciler {
public:
    explicit CampaignReconciler(Gamemastering& store);
    CampaignReconciler(const CampaignReconciler&) = delete;
    CampaignReconciler& operator=(const CampaignReconciler&) = delete;

    void universeChanged(const Uuid& oldId, const Uuid& newId);

private:
    Gamemastering* store_;
    std::optional<std::pair<Uuid, Uuid>> waiting_;
    ScopedConnection loaded_;
};

}  // namespace orv
