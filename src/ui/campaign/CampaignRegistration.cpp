/*
 * Hooks the campaign screen into the app: fills one setup with part functions and a migration
 * object, then registers a factory that builds a CampaignView from it.
 */
#include "ui/campaign/CampaignRegistration.h"

#include "core/app/Destination.h"
#include "core/campaign/screen/LegacyPlayerMigration.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/campaign/CampaignControlsPanel.h"
#include "ui/campaign/CampaignScreenParts.h"
#include "ui/campaign/CampaignTravelRows.h"
#include "ui/campaign/CampaignView.h"

namespace orv {

void registerCampaign(AppRegistry& registry) {
    AppContext& context = registry.context();
    CampaignViewSetup setup;
    // What fills the screen's roster, notes and controls slots, one line each:
    //     setup.parts.push_back(&addCampaignRoster);
    setup.parts.push_back(&addCampaignCreditsAndActions);
    setup.parts.push_back(&addCampaignControls);
    setup.parts.push_back(&addCampaignTravelRows);
    setup.parts.push_back(&addCampaignRoster);
    setup.parts.push_back(&addCampaignNotes);
    setup.parts.push_back(&connectCampaignButtons);
    setup.migration = std::make_shared<LegacyPlayerMigration>(*context.gamemastering);
    // The factory can run after this function has returned, so it keeps its own copy of setup; the
    // context is held by reference and must outlive the factory.
    registry.addScreen(Destination::Kind::campaign,
                       [&context, setup](const Destination&) -> QWidget* { return new CampaignView(context, setup); });
}

}  // namespace orv
