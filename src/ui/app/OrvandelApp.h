#pragma once
// The application object: creates the long-lived stores once, has every area register its
// screens, windows and commands, opens the main window, and quits when the last window closes.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QObject>
#include <QPointer>

#include "core/app/FocusedActions.h"
#include "core/util/AppPaths.h"
#include "ui/app/AppContext.h"
#include "ui/app/DetailScreens.h"
#include "ui/app/KeyboardConventions.h"
#include "ui/app/WriteWaitDialog.h"
#include "ui/campaign/MimeFileLinks.h"

#include <memory>

namespace orv {

class QtDialogService;
class UniverseManager;
class Gamemastering;
class SavedShipDesignsStore;
class TravellerWikiBrowser;
class ImageLoader;
class WindowRegistry;
class MainWindow;
class Settings;
class Scheduler;
class StoreFailures;
class CommandTable;
class AppRegistry;
namespace TravellerMapImporter {
class SectorNameBackfills;
}

class OrvandelApp : public QObject {
    Q_OBJECT
public:
    // The settings, scheduler, task runner, dialog service and log are the application's
    // (QSettings, QTimer, a thread pool, Qt dialogs and standard output in production;
    // in-memory, manual, stepwise, scripted and captured in tests). They outlive this object.
    OrvandelApp(AppPaths paths, Settings& settings, Scheduler& scheduler, TaskRunner& tasks,
                DialogService& dialogs, Log& log, QObject* parent = nullptr);
    ~OrvandelApp() override;

    // Opens the main window.
    MainWindow* start();
    // Closes every window, writes what is still pending (the event loop goes on meanwhile, with
    // a progress dialog once the wait lasts half a second), then stops the background work and
    // ends the event loop.
    void quit();
    bool quitting() const { return quitting_; }
    // Up while an action has waited half a second for a universe's write.
    WriteWaitDialog* writeWaitDialog() const { return writeWaitDialog_; }

    AppContext& context() { return context_; }
    AppRegistry& registry() { return *registry_; }
    WindowRegistry& windows() { return *windows_; }
    DetailScreens& screens() { return screens_; }
    CommandTable& commands() { return *commands_; }
    UniverseManager& manager() { return *manager_; }
    Gamemastering& gamemastering() { return *gamemastering_; }
    MainWindow* mainWindow() const;

private:
    void showWriteWait();

    KeyboardConventions keyboard_;  // Return presses buttons, Tab passes over scroll areas
    AppContext context_;
    FocusedActions focus_;
    MimeFileLinks fileLinks_;
    DetailScreens screens_;
    std::unique_ptr<CommandTable> commands_;
    std::unique_ptr<StoreFailures> failures_;
    std::unique_ptr<WindowRegistry> windows_;
    std::unique_ptr<TravellerMapImporter::SectorNameBackfills> backfills_;  // the manager's post-load work
    std::unique_ptr<UniverseManager> manager_;
    std::unique_ptr<Gamemastering> gamemastering_;
    std::unique_ptr<SavedShipDesignsStore> shipDesigns_;
    std::unique_ptr<TravellerWikiBrowser> wiki_;
    std::unique_ptr<ImageLoader> images_;
    std::unique_ptr<AppRegistry> registry_;  // last: what the areas keep goes before the stores
    QPointer<WriteWaitDialog> writeWaitDialog_;
    bool quitting_ = false;
};

}  // namespace orv
