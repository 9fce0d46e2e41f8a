/*
 * Registers a factory that builds a new, parentless designer view on each call; it holds the
 * context by reference, so the context must outlive those calls.
 */
#include "ui/ships/designer/ShipDesignerRegistration.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/ships/designer/ShipDesignerView.h"

namespace orv {

void registerShipDesigner(AppRegistry& registry) {
    AppContext& context = registry.context();
    registry.addWindow(windows::shipDesigner, [&context](const Uuid* savedDesignId) -> QWidget* {
        return new ShipDesignerView(context, savedDesignId);
    });
}

}  // namespace orv
