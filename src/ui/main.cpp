#include "core/app/LeftoverFiles.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "ui/app/AppStyle.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtDialogService.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtSettings.h"
#include "ui/app/QtTaskRunner.h"
#include "ui/app/SingleInstance.h"
#include "ui/app/TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(new orv::AppStyle);
    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setOrganizationName(QStringLiteral("Orvandel"));
    QApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));
    // The registry decides when the last window has closed; Qt's rule ignores floating windows.
    QApplication::setQuitOnLastWindowClosed(false);

    orv::AppPaths paths;
    paths.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    paths.applicationData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    paths.caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
    QDir().mkpath(QString::fromStdString(paths.applicationData.string()));

    // One copy at a time: a second start brings the running one forward and ends.
    orv::SingleInstance instance(QString::fromStdString(paths.applicationData.string()));
    const orv::SingleInstance::Claim claim = instance.claim();
    if (claim == orv::SingleInstance::Claim::handedOver)
        return 0;
    if (claim == orv::SingleInstance::Claim::alreadyRunning) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Orvandel"),
                        QStringLiteral("Orvandel is already running."));
        box.setInformativeText(
            QStringLiteral("The running copy didn\u2019t answer. Switch to it, or quit it and "
                           "start Orvandel again."));
        box.exec();
        return 1;
    }

    // From here on a SIGTERM (logging out) quits as the menu does, once the event loop runs.
    orv::TerminationSignals termination;
    orv::QtSettings settings;
    orv::QtScheduler scheduler;
    orv::QtDialogService dialogs;
    orv::StandardOutputLog log;
    orv::QtTaskRunner tasks(scheduler, log);
    // No other copy can be writing: what interrupted saves left behind goes.
    if (instance.isSole())
        orv::removeLeftoverSaveFiles(paths, scheduler, log);
    orv::OrvandelApp orvandel(paths, settings, scheduler, tasks, dialogs, log);
    instance.setActivationHandler([&orvandel, &log] {
        log.write("Brought forward by another start of Orvandel");
        if (QWidget* window = orvandel.mainWindow()) {
            window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
            window->show();
            window->raise();
            window->activateWindow();
        }
    });
    termination.setHandler([&orvandel] { orvandel.quit(); });
    orvandel.start();
    const int code = QApplication::exec();
    settings.sync();
    return code;
}
