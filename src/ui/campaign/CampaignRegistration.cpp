#include "ui/campaign/CampaignRegistration.h"

#include "core/app/Destination.h"
#include "ui/app/AppRegistry.h"
#include "ui/campaign/CampaignView.h"

namespace orv {

void registerCampaign(AppRegistry& registry) {
    const AppContext& context = registry.context();
    // What fills the screen's roster, notes and controls slots, one line each.
    const CampaignViewParts parts = {};
    registry.addScreen(Destination::Kind::campaign,
                       [&context, parts](const Destination&) -> QWidget* { return new CampaignView(context, parts); });
}

}  // namespace orv
