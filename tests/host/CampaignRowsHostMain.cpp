// The application with the campaign rows' host window beside its main window, for trying the note
// and player rows by hand: the selected campaign's notes and roster. Run it with a HOME of its
// own: it reads and writes that user's folders.

#include "CampaignRowsHost.h"

#include "core/campaign/Gamemastering.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "ui/app/AppStyle.h"
#include "ui/app/MainWindow.h"
#include "ui/app/OrvandelApp.h"
#include "ui/app/QtDialogService.h"
#include "ui/app/QtScheduler.h"
#include "ui/app/QtSettings.h"
#include "ui/app/QtTaskRunner.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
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

    // The rows of the selected campaign once the campaign files are in.
    QScrollArea window(main);
    window.setWindowFlag(Qt::Window);
    window.setWindowTitle(QStringLiteral("Campaign Rows"));
    window.setWidgetResizable(true);
    window.resize(1000, 800);
    orv::Gamemastering& store = orvandel.gamemastering();
    auto show = [&] {
        const orv::Campaign* selected = store.selectedCampaign();
        if (!selected || window.widget())
            return;
        window.setWidget(new orv::CampaignRowsHost(orvandel.context(), selected->id));
        window.show();
    };
    orv::ScopedConnection loaded = store.changed.connect([&](const orv::CampaignChange&) { show(); });
    show();
    const int code = QApplication::exec();
    settings.sync();
    return code;
}
