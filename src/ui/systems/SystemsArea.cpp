#include "ui/systems/SystemsArea.h"

#include "core/app/WindowCatalog.h"
#include "ui/app/AppContext.h"
#include "ui/app/DetailScreens.h"
#include "ui/app/WindowRegistry.h"
#include "ui/systems/InformationScreen.h"
#include "ui/systems/ReferenceViews.h"
#include "ui/systems/SystemsTool.h"
#include "ui/systems/WorldInfoView.h"

namespace orv {

void registerSystemsArea(AppContext& context, DetailScreens& screens, WindowRegistry& windows) {
    screens.registerScreen(Destination::Kind::systems,
                           [&context](const Destination&) -> QWidget* { return new SystemsTool(context); });
    screens.registerScreen(Destination::Kind::information, [&context](const Destination&) -> QWidget* {
        return new InformationScreen(context);
    });
    windows.registerContent(windows::worldInfo, [&context](const WindowValue* value) -> QWidget* {
        std::optional<WorldInfoTarget> target;
        if (value)
            if (const auto* held = value->get<WorldInfoTarget>())
                target = *held;
        return new WorldInfoView(context, target);
    });
    windows.registerContent(windows::uwpReference, [&context](const WindowValue*) -> QWidget* {
        return new UWPReferenceView(context);
    });
    windows.registerContent(windows::starReference,
                            [](const WindowValue*) -> QWidget* { return new StarReferenceView(); });
}

}  // namespace orv
