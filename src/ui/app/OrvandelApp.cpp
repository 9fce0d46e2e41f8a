#include "ui/app/OrvandelApp.h"

#include "core/app/CommandTable.h"
#include "core/app/StoreFailures.h"
#include "core/app/WindowCatalog.h"
#include "core/campaign/Gamemastering.h"
#include "core/sectors/SectorNameBackfill.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/universe/UniverseManager.h"
#include "core/util/HttpTransport.h"
#include "core/util/TaskRunner.h"
#include "core/wiki/TravellerWikiBrowser.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/Areas.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/KeyboardConventions.h"
#include "ui/app/MainWindow.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/WindowRegistry.h"
#include "ui/app/WriteWaitDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace orv {

OrvandelApp::OrvandelApp(AppPaths paths, Settings& settings, Scheduler& scheduler, TaskRunner& tasks,
                         DialogService& dialogs, Log& log, QObject* parent)
    : QObject(parent),
      commands_(std::make_unique<CommandTable>(focus_)),
      failures_(std::make_unique<StoreFailures>()),
      windows_(std::make_unique<WindowRegistry>()) {
    // The four stores, once each and in this order, before any window uses them.
    // After each load, sector-name labels without a record get their names from the service.
    backfills_ = std::make_unique<TravellerMapImporter::SectorNameBackfills>(tasks, [&settings] {
        return TravellerMapImporter::TravellerMapClient(std::make_shared<CurlHttpTransport>(),
                                                        {TravellerMapImporter::baseAddress(settings)});
    });
    manager_ = std::make_unique<UniverseManager>(paths, settings, scheduler, log, backfills_->postLoadTask(), &tasks);
    // The campaign files are read beside the universe, and written by the manager's writer, so
    // that switching and quitting wait for their writes too.
    gamemastering_ = std::make_unique<Gamemastering>(Uuid::random(), std::vector<Campaign>{}, paths, log,
                                                     Gamemastering::Threads{&tasks, manager_->writer()});
    // Its writes share the universe's writer, so that quitting and switching wait for them too.
    SavedShipDesignsStore::Options shipOptions;
    shipOptions.writer = manager_->writer();
    shipOptions.log = &log;
    shipDesigns_ = std::make_unique<SavedShipDesignsStore>(paths, std::move(shipOptions));
    TravellerWikiService::Options wikiOptions;
    wikiOptions.baseAddress = wikiBaseAddress(settings);
    wiki_ = std::make_unique<TravellerWikiBrowser>(
        tasks, TravellerWikiService(std::make_shared<CurlHttpTransport>(), std::move(wikiOptions)));
    images_ = std::make_unique<ImageLoader>(log);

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
    context_.commands = commands_.get();
    context_.screens = &screens_;
    context_.fileLinks = &fileLinks_;
    context_.images = images_.get();
    context_.paths = std::move(paths);
    context_.quit = [this] { quit(); };
    context_.openAddress = [](const std::string& address) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    };

    windows_->setLastWindowClosedHandler([this] { quit(); });
    QCoreApplication::instance()->installEventFilter(&keyboard_);
    // Every window that shows the open universe follows its replacement.
    connectSignal(windows_.get(), manager_->changed, [this](ManagerField field) {
        if (field == ManagerField::current) windows_->rebuildUniverseContents();
        if (field == ManagerField::writeWait) showWriteWait();
    });

    // The session manager asks for the data before logging out, and the event loop may end
    // without our quit (the session ends it): what waits is written, and the writes waited for.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { manager_->flushPendingSaves(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { manager_->flushPendingSaves(); });

    registry_ = std::make_unique<AppRegistry>(context_, screens_, *windows_, *commands_, *failures_);
    registry_->addFailures(failuresOf(*manager_));
    registry_->addFailures(failuresOf(*gamemastering_));
    registry_->addFailures(failuresOf(*shipDesigns_));
    windows_->setContent(windows::main, [this] { return new MainWindow(context_); });
    registerAreas(*registry_);
}

OrvandelApp::~OrvandelApp() {
    // No result may arrive for a store that is going: stop the work first. Windows hold
    // references into the stores: close them before the stores go.
    context_.tasks->shutdown();
    windows_->closeAll();
    delete writeWaitDialog_.data();
    if (manager_) manager_->flushPendingSaves();
}

MainWindow* OrvandelApp::start() {
    windows_->open(windows::main);
    return mainWindow();
}

MainWindow* OrvandelApp::mainWindow() const { return qobject_cast<MainWindow*>(windows_->mainWindow()); }

void OrvandelApp::quit() {
    if (quitting_) return;
    quitting_ = true;
    // Later, not now: quitting may be asked from inside a window that closes here.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Nothing is edited while the last writes are done, and what the windows save as
            // they close (the star map's place) is among the writes waited for.
            windows_->closeAll();
            manager_->saveThenQuit([this] {
                // First: Qt's quit asks every window to close, and this dialog refuses.
                if (writeWaitDialog_) writeWaitDialog_->finish();
                delete writeWaitDialog_.data();
                context_.tasks->shutdown();
                QCoreApplication::quit();
            });
        },
        Qt::QueuedConnection);
}

void OrvandelApp::showWriteWait() {
    const auto& shown = manager_->writeWait().shown();
    if (!shown) {
        if (writeWaitDialog_) writeWaitDialog_->finish();
        delete writeWaitDialog_.data();
        return;
    }
    if (writeWaitDialog_) return;
    writeWaitDialog_ = new WriteWaitDialog(*shown, quitting_ ? nullptr : mainWindow());
    // Every window waits, floating ones too: the write in progress must end first.
    writeWaitDialog_->setWindowModality(Qt::ApplicationModal);
    writeWaitDialog_->show();
}

}  // namespace orv
