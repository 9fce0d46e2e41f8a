#include "ui/wiki/WikiRegistration.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/wiki/TravellerWikiWindow.h"

namespace orv {

void registerWiki(AppRegistry& registry) {
    AppContext& context = registry.context();
    registry.addWindow(windows::travellerWiki, [&context]() -> QWidget* {
        if (!context.wiki)
            return nullptr;
        return new TravellerWikiWindow(context, {});
    });
}

}  // namespace orv
