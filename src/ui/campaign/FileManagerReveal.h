#pragma once
// Shows a file selected in the desktop's file manager: the freedesktop FileManager1 ShowItems
// call over the session bus, or, when no file manager answers it, the file's folder opened with
// the default application. The call does not wait for the answer.

#include <QDBusConnection>
#include <QString>

#include <functional>

namespace orv {

// `openFolder` is told the folder when the call fails (no bus, no file manager); by default the
// desktop's default application opens it.
void revealInFileManager(const QString& file, const QDBusConnection& bus = QDBusConnection::sessionBus(),
                         std::function<void(const QString& folder)> openFolder = {});

}  // namespace orv
