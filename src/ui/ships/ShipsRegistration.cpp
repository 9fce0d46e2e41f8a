/*
 * Gives the registry two factories, one for the starships screen and one for the ship image
 * window, each building a new widget per call.
 */
#include "ui/ships/ShipsRegistration.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/ships/ShipImageWindow.h"
#include "ui/ships/StarshipsView.h"

namespace orv {

void registerShips(AppRegistry& registry) {
    AppContext& context = registry.context();
    // Both factories hold the context by reference, so it must outlive them.
    registry.addScreen(Destination::Kind::starships, [&context](const Destination&) { return new StarshipsView(context); });
    registry.addWindow(windows::shipImage, [&context](const ShipImageReference* reference) -> QWidget* {
        return new ShipImageWindow(context, reference);
    });
}

}  // namespace orv
