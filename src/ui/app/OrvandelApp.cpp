#include "ui/app/OrvandelApp.h"

#include "core/app/StoreFailures.h"
#include "core/app/WindowCatalog.h"
#include "core/campaign/Gamemastering.h"
#include "core/sectors/SectorNameBackfill.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/universe/UniverseManager.h"
#include "core/util/HttpTransport.h"
#include "core/util/TaskRunner.h"
#include "core/wiki/TravellerWikiBrowser.h"
#include "ui/app/MainWindow.h"
#include "ui/app/ShellWindows.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WindowRegistry.h"
#include "ui/regions/RegionScreens.h"
#include "ui/sectors/SectorsScreens.h"

#include <QApplication>

namespace orv {

OrvandelApp::OrvandelApp(AppPaths paths, Settings& settings, Scheduler& scheduler, TaskRunner& tasks,
                         DialogService& dialogs, Log& log, QObject* parent)
    : QObject(parent), windows_(std::make_unique<WindowRegistry>()) {
    // The four stores, once each and in this order, before any window uses them.
    // After each load, sector-name labels without a record get their names from the service.
    backfills_ = std::make_unique<TravellerMapImporter::SectorNameBackfills>(tasks, [&settings] {
        return TravellerMapImporter::TravellerMapClient(std::make_shared<CurlHttpTransport>(),
                                                        {TravellerMapImporter::baseAddress(settings)});
    });
    manager_ = std::make_unique<UniverseManager>(paths, settings, scheduler, log, backfills_->postLoadTask());
    gamemastering_ = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{}, paths, log);
    shipDesigns_ = std::make_unique<SavedShipDesignsStore>(paths);
    shipDesigns_->createDesignsDirectory();
    shipDesigns_->reloadHeaders();
    wiki_ = std::make_unique<TravellerWikiBrowser>();
    failures_ = std::make_unique<StoreFailures>();
    failures_->add(failuresOf(*manager_));
    failures_->add(failuresOf(*gamemastering_));
    failures_->add(failuresOf(*shipDesigns_));

    context_.manager = manager_.get();
    context_.gamemastering = gamemastering_.get();
    context_.shipDesigns = shipDesigns_.get();
    context_.wiki = wiki_.get();
    context_.windows = windows_.get();
    context_.dialogs = &dialogs;
    context_.settings = &settings;
    context_.scheduler = &scheduler;
    context_.tasks = &tasks;
    context_.log = &log;
    context_.failures = failures_.get();
    context_.focus = &focus_;
    context_.screens = &screens_;
    context_.paths = std::move(paths);

    windows_->setLastWindowClosedHandler([this] { quit(); });
    // Every window that shows the open universe follows its replacement.
    connectSignal(windows_.get(), manager_->changed, [this](ManagerField field) {
        if (field == ManagerField::current) windows_->rebuildUniverseContents();
    });
    registerWindows();
}

OrvandelApp::~OrvandelApp() {
    // No result may arrive for a store that is going: stop the work first. Windows hold
    // references into the stores: close them before the stores go.
    context_.tasks->shutdown();
    windows_->closeAll();
    if (manager_) manager_->flushPendingSaves();
}

void OrvandelApp::registerWindows() {
    windows_->registerContent(windows::main, [this](const WindowValue*) -> QWidget* {
        return new MainWindow(context_, [this] { quit(); });
    });
    new ShellWindows(context_, this);  // About, referee pages and their menu, the update check
    registerSectorsScreens(screens_, context_);
    RegionScreens::registerWith(screens_, context_);
}

MainWindow* OrvandelApp::start() { return qobject_cast<MainWindow*>(windows_->open(windows::main)); }

MainWindow* OrvandelApp::mainWindow() const { return qobject_cast<MainWindow*>(windows_->mainWindow()); }

void OrvandelApp::quit() {
    manager_->flushPendingSaves();
    context_.tasks->shutdown();
    QCoreApplication::quit();
}

}  // namespace orv
