/*
 * Moves the selected campaign along when the open universe changes. CampaignReconciler applies the
 * rule at once if the store has loaded, and otherwise holds the change until the store's signal
 * reports the load.
 */
#include "core/app/CampaignReconciliation.h"

#include "core/campaign/Gamemastering.h"

namespace orv {

void reconcileCampaignWithUniverse(Gamemastering& store, const Uuid& /*oldId*/, const Uuid& newId) {
    if (const Campaign* selected = store.selectedCampaign(); selected && selected->universeID == newId)
        return;
    // Stays empty when no campaign belongs to the new universe, which clears the selection below.
    std::optional<std::string> next;
    for (const Campaign& campaign : store.campaigns()) {
        if (campaign.universeID == newId) {
            next = campaign.code;
            break;
        }
    }
    auto scope = store.beginEdit();
    store.setSelectedCampaignCode(std::move(next));
    (void)store.saveCampaigns();  // a refusal is the store's last error
}

CampaignReconciler::CampaignReconciler(Gamemastering& store) : store_(&store) {
    loaded_ = store.changed.connect([this](const CampaignChange& change) {
        if (!change.loaded || !waiting_)
            return;
        // Emptied before acting, so a later load signal cannot carry out the same change twice.
        const auto [oldId, newId] = *std::exchange(waiting_, std::nullopt);
        if (oldId != newId)
            reconcileCampaignWithUniverse(*store_, oldId, newId);
    });
}

void CampaignReconciler::universeChanged(const Uuid& oldId, const Uuid& newId) {
    if (store_->loaded()) {
        reconcileCampaignWithUniverse(*store_, oldId, newId);
        return;
    }
    // Keeps the first old id: A to B, then B to C waits as A to C, and a return to A cancels out.
    waiting_ = std::pair{waiting_ ? waiting_->first : oldId, newId};
}

}  // namespace orv
