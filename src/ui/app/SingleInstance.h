#pragma once
// One running copy per data folder: each copy rewrites whole files from its own memory, so two at
// once would lose each other's edits. The first start holds a lock in the data folder and listens
// for later starts; a later start asks it to come forward and ends.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace orv {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        sole,            // this is the one copy: the lock is held until this object goes
        handedOver,      // another copy runs and was asked to come forward: end this one
        alreadyRunning,  // another copy runs but could not be reached: tell the user, then end
        unguarded,       // the lock could not be made (an unwritable folder): run, but clean nothing up
    };

    static constexpr const char* kLockFileName = "instance.lock";

    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or reaches the copy that holds it. A lock left by a copy that died (kill -9,
    // a crash) is taken over.
    Claim claim();
    bool isSole() const { return sole_; }

    // Called on the main thread when a later start asks this copy to come forward.
    void setActivationHandler(std::function<void()> handler) { activate_ = std::move(handler); }

    QString lockPath() const { return lock_.fileName(); }
    // The local socket later starts connect to: per data folder, in the user's runtime folder.
    QString serverName() const { return serverName_; }

private:
    void listen();

    QLockFile lock_;
    QString serverName_;
    QLocalServer* server_ = nullptr;
    std::function<void()> activate_;
    bool sole_ = false;
};

}  // namespace orv
