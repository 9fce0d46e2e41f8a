#include "core/app/CampaignReconciliation.h"

#include "core/campaign/Gamemastering.h"

namespace orv {

void reconcileCampaignWithUniverse(Gamemastering& state, const Uuid& /*oldId*/, const Uuid& newId) {
    std::optional<Uuid> selectedUniverse;
    if (const auto& code = state.selectedCampaignCode()) {
        for (const auto& campaign : state.campaigns()) {
            if (campaign.code == *code) {
                selectedUniverse = campaign.universeID;
                break;
            }
        }
    }
    if (selectedUniverse && *selectedUniverse == newId) return;

    std::optional<std::string> next;
    for (const auto& campaign : state.campaigns()) {
        if (campaign.universeID && *campaign.universeID == newId) {
            next = campaign.code;
            break;
        }
    }
    state.setSelectedCampaignCode(std::move(next));
    if (!state.isInitializing()) state.saveSelectedCampaignCode();
    state.saveCampaigns();
}

}  // namespace orv
