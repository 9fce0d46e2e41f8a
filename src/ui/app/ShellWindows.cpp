/*
 * Registers what the About and referee page windows contain, then equips menus as main windows
 * appear. The constructor makes the update checker first, registers the contents, listens for
 * windows opened later, and last handles a main window that is already open. Both routes end in
 * attachMenus, which marks each AppMenus so that it is equipped once.
 */
#include "ui/app/ShellWindows.h"

#include "core/app/AppInformation.h"
#include "core/app/RefereeScreen.h"
#include "core/app/UpdateChecker.h"
#include "core/app/WindowCatalog.h"
#include "core/util/HttpTransport.h"
#include "ui/app/AboutView.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppMenus.h"
#include "ui/app/RefereeImageView.h"
#include "ui/app/RefereeMenu.h"
#include "ui/app/UpdateCheckController.h"
#include "ui/app/WindowRegistry.h"

#include <QMenu>
#include <QVariant>

namespace orv {

void registerShellWindowContents(WindowRegistry& windows, AppContext& context,
                                 std::vector<std::filesystem::path> pictureFolders) {
    windows.registerContent(windows::about, [](const WindowValue*) { return new AboutView(); });
    Settings* settings = context.settings;
    windows.registerContent(windows::refereeImage, [settings, folders = std::move(pictureFolders)](
                                                       const WindowValue* value) -> QWidget* {
        if (!settings) return nullptr;
        std::optional<RefereeImageReference> reference;
        if (value) {
            // A value that holds no referee reference is treated like no value: the view opens
            // with its placeholder.
            if (const auto* ref = value->get<RefereeImageReference>()) reference = *ref;
        }
        return new RefereeImageView(reference, *settings, folders);
    });
}

ShellWindows::ShellWindows(AppContext& context, QObject* parent,
                           std::optional<std::vector<std::filesystem::path>> pictureFolders)
    : QObject(parent), context_(context) {
    // Made before the check for a window registry, so updateChecker() has its object even when no
    // windows are registered.
    if (context.tasks) {
        checker_ = std::make_unique<UpdateChecker>(buildUpdateFeedUrl(), AppInformation::shortVersion(),
                                                   std::make_shared<CurlHttpTransport>(), *context.tasks);
    }
    if (!context.windows) return;
    registerShellWindowContents(*context.windows, context,
                                pictureFolders ? std::move(*pictureFolders)
                                               : installedRefereePictureFolders(context.paths.applicationData));
    connect(context.windows, &WindowRegistry::windowOpened, this, [this](QWidget* window) {
        // Windows without an AppMenus among their descendants are passed over.
        if (auto* menus = window ? window->findChild<AppMenus*>() : nullptr) attachMenus(*menus);
    });
    // A main window opened before the connection above sent its signal too early to be heard, so
    // its menus are attached directly.
    if (QWidget* main = context.windows->mainWindow()) {
        if (auto* menus = main->findChild<AppMenus*>()) attachMenus(*menus);
    }
}

void ShellWindows::attachMenus(AppMenus& menus) {
    if (menus.property("orvShellWindowsAttached").toBool() || !context_.windows) return;
    // The mark is a property of the menus object itself, so it lasts as long as that object and no
    // list of equipped menus is needed.
    menus.setProperty("orvShellWindowsAttached", true);
    // The new menu gets the same parent widget as the Help menu and is destroyed with it.
    menus.insertMenu(createRefereeMenu(*context_.windows, menus.helpMenu()->parentWidget()));
    if (checker_ && context_.dialogs)
        new UpdateCheckController(menus.checkForUpdatesAction(), *checker_, *context_.dialogs);
}

// Defined here because the unique_ptr needs the complete UpdateChecker to delete it, and the
// header only declares that class.
ShellWindows::~ShellWindows() = default;

}  // namespace orv
