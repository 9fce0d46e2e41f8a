// The application with the campaign sheets' host window beside its main window, for trying the
// sheets by hand. Run it with a HOME of its own: it reads and writes that user's folders.

#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "ui/app/AppStyle.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtDialogService.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtSettings.h"
#include "ui/app/QtTaskRunner.h"
#include "ui/campaign/CampaignSheetHost.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(new orv::AppStyle);
    QApplication::setApplicationName(QStringLiteral("Orvandel"));
    QApplication::setOrganizationName(QStringLiteral("Orvandel"));
    QApplication::setQuitOnLastWindowClosed(false);

    orv::AppPaths paths;
    paths.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    paths.applicationData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    paths.caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
    QDir().mkpath(QString::fromStdString(paths.applicationData.string()));

    orv::QtSettings settings;
    orv::QtScheduler scheduler;
    orv::QtDialogService dialogs;
    orv::StandardOutputLog log;
    orv::QtTaskRunner tasks(scheduler, log);
    orv::OrvandelApp orvandel(paths, settings, scheduler, tasks, dialogs, log);
    orv::MainWindow* main = orvandel.start();
    orv::CampaignSheetHost host(orvandel.context(), main);
    host.setWindowFlag(Qt::Window);
    host.show();
    const int code = QApplication::exec();
    settings.sync();
    return code;
}
