#include "ui/systems/SystemsArea.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/systems/InformationScreen.h"
#include "ui/systems/ReferenceViews.h"
#include "ui/systems/SystemsTool.h"
#include "ui/systems/WorldInfoView.h"

namespace orv {

void registerSystemsArea(AppRegistry& registry) {
    AppContext& context = registry.context();
    registry.addScreen(Destination::Kind::systems,
                       [&context](const Destination&) -> QWidget* { return new SystemsTool(context); });
    registry.addScreen(Destination::Kind::information,
                       [&context](const Destination&) -> QWidget* { return new InformationScreen(context); });
    registry.addWindow(windows::worldInfo, [&context](const WorldInfoTarget* target) -> QWidget* {
        return new WorldInfoView(context, target ? std::optional<WorldInfoTarget>(*target) : std::nullopt);
    });
    registry.addWindow(windows::uwpReference,
                       [&context]() -> QWidget* { return new UWPReferenceView(context); });
    registry.addWindow(windows::starReference, []() -> QWidget* { return new StarReferenceView(); });
}

}  // namespace orv
