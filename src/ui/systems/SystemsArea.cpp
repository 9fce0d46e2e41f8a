#include "ui/systems/SystemsArea.h"

#include "core/app/WindowCatalog.h"
#include "core/systems/SystemListCache.h"
#include "core/universe/OpenUniverseCache.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/systems/InformationScreen.h"
#include "ui/systems/ReferenceViews.h"
#include "ui/systems/SystemsTool.h"
#include "ui/systems/WorldInfoView.h"

namespace orv {

void registerSystemsArea(AppRegistry& registry) {
    AppContext& context = registry.context();
    // The list's index of every hex and its row shapes outlive the screen, which is built afresh
    // each time the tool is shown: only the first showing of a universe builds them.
    auto& lists = registry.keep(
        std::make_unique<OpenUniverseCache<SystemListCache>>(*context.manager, &SystemListCache::keeping));
    registry.addScreen(Destination::Kind::systems, [&context, &lists](const Destination&) -> QWidget* {
        return new SystemsTool(context, lists.current());
    });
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
