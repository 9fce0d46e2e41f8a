#include "ui/app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace orv {

namespace {

constexpr int kReachTimeoutMs = 2000;
const QByteArray kActivate = QByteArrayLiteral("activate\n");
const QByteArray kCameForward = QByteArrayLiteral("ok\n");

QString serverNameFor(const QString& dataFolder) {
    const QByteArray digest =
        QCryptographicHash::hash(QDir(dataFolder).absolutePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex();
    const QString name =
        QStringLiteral("orvandel-") + QString::fromLatin1(digest.left(16)) + QStringLiteral(".socket");
    // The runtime folder is the user's own; a plain name sits in the shared temporary folder,
    // which is where it goes when the session has no runtime folder.
    const QString runtime = qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")
                                ? QString()
                                : QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        const QString path = QDir(runtime).filePath(name);
        if (path.toUtf8().size() < 100)  // the limit of a local socket's path
            return path;
    }
    return name;
}

}  // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent),
      lock_(QDir(dataFolder).filePath(QString::fromLatin1(kLockFileName))),
      serverName_(serverNameFor(dataFolder)) {
    // Held for the whole run: only a dead owner makes the lock stale, never its age.
    lock_.setStaleLockTime(0);
    QDir().mkpath(dataFolder);
}

SingleInstance::~SingleInstance() {
    if (server_)
        server_->close();
    if (sole_)
        lock_.unlock();
}

SingleInstance::Claim SingleInstance::claim() {
    if (sole_)
        return Claim::sole;
    if (lock_.tryLock(0)) {
        sole_ = true;
        listen();
        return Claim::sole;
    }
    if (lock_.error() != QLockFile::LockFailedError)
        return Claim::unguarded;
    QLocalSocket socket;
    socket.connectToServer(serverName_);
    if (!socket.waitForConnected(kReachTimeoutMs))
        return Claim::alreadyRunning;
    // Only an answer shows that the running copy heard: one that hangs is not brought forward.
    socket.write(kActivate);
    QByteArray answer;
    if (socket.waitForBytesWritten(kReachTimeoutMs)) {
        while (!answer.contains('\n') && socket.waitForReadyRead(kReachTimeoutMs))
            answer += socket.readAll();
    }
    socket.disconnectFromServer();
    return answer == kCameForward ? Claim::handedOver : Claim::alreadyRunning;
}

void SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket left under this name belongs to a copy that died.
    QLocalServer::removeServer(serverName_);
    if (!server_->listen(serverName_))
        return;  // later starts then say that Orvandel is already running
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            const auto read = [this, socket] {
                if (!socket->canReadLine())
                    return;
                const bool asked = socket->readLine() == kActivate;
                if (asked) {
                    socket->write(kCameForward);
                    socket->flush();
                }
                socket->disconnectFromServer();
                if (asked && activate_)
                    activate_();
            };
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, read);
            read();  // what arrived with the connection
        }
    });
}

}  // namespace orv
