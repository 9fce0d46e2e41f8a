/*
 * Registers factories for the travel screens and windows with the application's registry. Nothing
 * is built here: each factory creates its widget when it is called and takes the universe that is
 * current at that moment.
 */
#include "ui/travel/TravelRegistration.h"

#include "core/app/WindowCatalog.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/travel/InterplanetaryTravelWindow.h"
#include "ui/travel/RoutePlanWindow.h"
#include "ui/travel/RoutePlannerView.h"
#include "ui/travel/RuttersView.h"
#include "ui/travel/SystemTravelWindow.h"

namespace orv {

// The factories capture the context by reference, so it has to outlive them.
void registerTravel(AppRegistry& registry) {
    AppContext& context = registry.context();
    registry.addScreen(Destination::Kind::rutters, [&context](const Destination&) -> QWidget* {
        // Asking the manager inside the lambda matters: a universe fetched during registration
        // would be handed out even after another became current.
        return new RuttersView(context.manager->current());
    });
    registry.addScreen(Destination::Kind::routePlanner, [&context](const Destination&) -> QWidget* {
        return new RoutePlannerView(context, context.manager->current());
    });
    registry.addWindow(windows::interplanetaryTravel, [&context](const InterplanetaryTravelTarget* target) -> QWidget* {
        // The target comes as a pointer that may be null; it is copied into an optional, so the
        // window does not depend on the caller's object.
        return new InterplanetaryTravelWindow(
            context.manager->current(), *context.gamemastering,
            target ? std::optional<InterplanetaryTravelTarget>(*target) : std::nullopt);
    });
    registry.addWindow(windows::systemTravel, [&context](const GalacticCoordinates* coordinates) -> QWidget* {
        return new SystemTravelWindow(context.manager->current(), *context.gamemastering,
                                      coordinates ? std::optional<GalacticCoordinates>(*coordinates) : std::nullopt);
    });
    registry.addWindow(windows::routePlan,
                       [&context]() -> QWidget* { return new RoutePlanWindow(context.manager->current()); });
}

}  // namespace orv
