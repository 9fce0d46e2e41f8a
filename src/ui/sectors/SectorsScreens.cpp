/*
 * Hands the registry two factories that build the sector tool screens. The SEC one also passes a
 * form from one screen to the next, through a slot that its lambdas share.
 */
#include "ui/sectors/SectorsScreens.h"

#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/sectors/SecFilesView.h"
#include "ui/sectors/TravellerMapImportView.h"

#include <memory>
#include <optional>
#include <utility>

namespace orv {

void registerSectorsScreens(AppRegistry& registry) {
    // Both factories capture this by reference, so the context must outlive them.
    const AppContext& context = registry.context();
    // The form of a screen whose import opened a new universe, for the screen built on that universe.
    auto carried = std::make_shared<std::optional<SecFilesForm>>();
    registry.addScreen(
        Destination::Kind::importExportSEC, [&context, carried](const Destination&) -> QWidget* {
            // Taking the form empties the slot, so a carried form starts one screen only.
            SecFilesForm form = std::exchange(*carried, std::nullopt).value_or(SecFilesForm{});
            return new SecFilesView(*context.manager, *context.dialogs, std::move(form),
                                    [carried](const SecFilesForm& state) { *carried = state; });
        });
    registry.addScreen(Destination::Kind::importTravellerMap, [&context](const Destination&) -> QWidget* {
        return new TravellerMapImportView(context);
    });
}

}  // namespace orv
