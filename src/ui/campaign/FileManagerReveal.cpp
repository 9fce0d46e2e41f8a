/*
 * Asks the file manager over D-Bus to show a file, and opens the file's folder instead if there is
 * no bus or the call ends in an error.
 */
#include "ui/campaign/FileManagerReveal.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace orv {

void revealInFileManager(const QString& file, const QDBusConnection& bus,
                         std::function<void(const QString& folder)> openFolder) {
    const QString folder = QFileInfo(file).absolutePath();
    if (!openFolder)
        openFolder = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    // Without a bus there is no reply to wait for, so the fallback runs before the function
    // returns.
    if (!bus.isConnected()) {
        openFolder(folder);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
                                       QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
    // The watcher has no parent and deletes itself once the reply is in. The handler holds its own
    // copies of the folder and the fallback, since this function has returned by then.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [watcher, folder, openFolder = std::move(openFolder)] {
                         if (QDBusPendingReply<>(*watcher).isError())
                             openFolder(folder);
                         watcher->deleteLater();
                     });
}

}  // namespace orv
