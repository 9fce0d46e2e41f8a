#include "ui/systems/SystemsArea.h"

#include "core/app/WindowCatalog.h"
#include "core/systems/SystemListCache.h"
#include "core/universe/OpenUniverseCache.h"
#include "core/util/TaskRunner.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/systems/InformationScreen.h"
#include "ui/systems/ReferenceViews.h"
#include "ui/systems/SystemsTool.h"
#include "ui/systems/WorldInfoView.h"

namespace orv {

namespace {

// Builds the list's index of a universe on a worker as soon as it is open, so the first showing
// of the Systems tool finds it ready instead of indexing every system on the main thread.
struct ListPreparation {
    ScopedConnection connection;
    TaskHandle task;
    std::weak_ptr<SystemListCache> cache;  // the one the task prepares
};

}  // namespace

void registerSystemsArea(AppRegistry& registry) {
    AppContext& context = registry.context();
    // The list's index of every hex and its row shapes outlive the screen, which is built afresh
    // each time the tool is shown: only the first showing of a universe builds them.
    auto& lists = registry.keep(
        std::make_unique<OpenUniverseCache<SystemListCache>>(*context.manager, &SystemListCache::keeping));
    if (context.tasks) {
        auto& preparation = registry.keep(std::make_unique<ListPreparation>());
        preparation.connection =
            context.manager->changed.connect([&context, &lists, &preparation](ManagerField field) {
                // A universe read at start-up becomes current before the opening screen goes.
                if ((field != ManagerField::current && field != ManagerField::opening) ||
                    context.manager->opening())
                    return;
                const std::shared_ptr<SystemListCache> cache = lists.current();
                if (!cache->wantsPreparation() ||
                    (preparation.task.pending() && preparation.cache.lock() == cache))
                    return;
                preparation.cache = cache;
                preparation.task = context.tasks->run(
                    cache->preparation(),
                    [weak = std::weak_ptr<SystemListCache>(cache)](SystemListCache::Prepared prepared) {
                        if (const auto held = weak.lock())
                            held->adopt(std::move(prepared));
                    },
                    context.manager->whileOpen(context.manager->current()));
            });
    }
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
