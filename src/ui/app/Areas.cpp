/*
 * Passes one registry through the areas' registration functions, one after another, so the order
 * of the calls is the only logic here.
 */
#include "ui/app/Areas.h"

#include "ui/app/AppRegistry.h"
#include "ui/app/ShellRegistration.h"
#include "ui/campaign/CampaignRegistration.h"
#include "ui/factions/FactionScreens.h"
#include "ui/generation/SystemGeneratorView.h"
#include "ui/map/StarMapView.h"
#include "ui/regions/RegionScreens.h"
#include "ui/sectors/SectorsScreens.h"
#include "ui/ships/ShipsRegistration.h"
#include "ui/ships/designer/ShipDesignerRegistration.h"
#include "ui/systems/SystemsArea.h"
#include "ui/trade/TradeRegistration.h"
#include "ui/travel/TravelRegistration.h"
#include "ui/travellers/TravellersRegistration.h"
#include "ui/wiki/WikiRegistration.h"

namespace orv {

// One line per area, in menu order: an area's own menu comes after those of the lines above it.
void registerAreas(AppRegistry& registry) {
    // Besides the menus, the order settles clashes: addCommand and defineWindow return false for
    // an identifier already taken, so the area registered earlier keeps it. Moving a line can
    // therefore change more than where a menu stands.
    registerShell(registry);
    registerMap(registry);
    registerSectorsScreens(registry);
    registerSystemsArea(registry);
    registerGeneration(registry);
    registerRegionScreens(registry);
    registerFactions(registry);
    registerTravellers(registry);
    registerWiki(registry);
    registerShips(registry);
    registerShipDesigner(registry);
    registerTravel(registry);
    registerTrade(registry);
    registerCampaign(registry);
}

}  // namespace orv
