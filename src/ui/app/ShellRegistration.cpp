/*
 * Registers the shell's windows, long-lived services and commands with the AppRegistry in one
 * pass. The services come before the commands, because the commands are given a plain pointer to
 * the update checker. A context without a task runner leaves that pointer null, while the window
 * registry is required.
 */
#include "ui/app/ShellRegistration.h"

#include "core/app/AppInformation.h"
#include "core/app/RefereeScreen.h"
#include "core/app/ShellCommands.h"
#include "core/app/UniverseRetirement.h"
#include "core/app/UpdateChecker.h"
#include "core/app/WindowCatalog.h"
#include "core/util/HttpTransport.h"
#include "ui/app/AboutView.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/RefereeImageView.h"

#include <memory>
#include <utility>

namespace orv {

void registerShell(AppRegistry& registry, std::optional<std::vector<std::filesystem::path>> pictureFolders) {
    AppContext& context = registry.context();
    registry.addWindow(windows::about, [] { return new AboutView(); });
    Settings* settings = context.settings;
    std::vector<std::filesystem::path> folders =
        pictureFolders ? std::move(*pictureFolders) : installedRefereePictureFolders(context.paths.applicationData);
    // The factory holds its own copy of the folders but only a pointer to the settings, which must
    // outlive it. A null value gives a view without a reference, which shows the placeholder.
    registry.addWindow(windows::refereeImage, [settings, folders](const RefereeImageReference* value) -> QWidget* {
        if (!settings) return nullptr;
        std::optional<RefereeImageReference> reference;
        if (value) reference = *value;
        return new RefereeImageView(reference, *settings, folders);
    });

    UpdateChecker* checker = nullptr;
    if (context.tasks) {
        // The registry takes ownership; checker only borrows the object for the commands below.
        checker = &registry.keep(std::make_unique<UpdateChecker>(buildUpdateFeedUrl(), buildInstalledVersion(),
                                                                 std::make_shared<CurlHttpTransport>(), *context.tasks));
    }
    // Needs all three services; nothing here refers to it afterwards, so the registry alone holds
    // it.
    if (context.manager && context.scheduler && context.tasks)
        registry.keep(std::make_unique<UniverseRetirement>(*context.manager, *context.scheduler, *context.tasks));
    ShellCommandActions actions;
    actions.windows = context.windows;
    actions.quit = context.quit;
    actions.openAddress = context.openAddress;
    actions.updates = checker;
    actions.dialogs = context.dialogs;
    addShellCommands(registry.commands(), actions);
    addRefereeCommands(registry.commands(), *context.windows);
}

}  // namespace orv
