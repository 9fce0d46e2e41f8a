#include "ui/app/SingleInstance.h"

#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// Runs the event loop until `done` or the time is up; whether it came true.
bool waitFor(const std::function<bool()>& done, int milliseconds = 15000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

QString qt(const fs::path& path) {
    return QString::fromStdString(path.string());
}

// A running copy that does not answer (here it cannot: it shares this thread) or does not listen
// at all is reported, never taken for brought forward; the application then tells the user.
TEST(SingleInstance, ACopyThatDoesNotAnswerIsReportedAsRunning) {
    TempFolder data;
    {
        SingleInstance first(qt(data.path()));
        ASSERT_EQ(first.claim(), SingleInstance::Claim::sole);
        SingleInstance second(qt(data.path()));
        EXPECT_EQ(second.claim(), SingleInstance::Claim::alreadyRunning);
        EXPECT_FALSE(second.isSole());
        EXPECT_TRUE(first.isSole());
    }
    QLockFile other(qt(data / SingleInstance::kLockFileName));
    ASSERT_TRUE(other.tryLock(0));  // holds the lock, listens nowhere
    SingleInstance later(qt(data.path()));
    EXPECT_EQ(later.claim(), SingleInstance::Claim::alreadyRunning);
    other.unlock();
    EXPECT_EQ(later.claim(), SingleInstance::Claim::sole);
}

// The application itself, started twice with one home folder, then killed and started again.
class RunningCopies : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(runtime_.path());
        fs::permissions(runtime_.path(), fs::perms::owner_all);
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("HOME"), qt(home_.path()));
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), qt(runtime_.path()));
        environment_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"})
            environment_.remove(QString::fromLatin1(name));
    }
    void TearDown() override {
        for (QProcess* copy : copies_) {
            copy->kill();
            copy->waitForFinished(5000);
            delete copy;
        }
    }

    QProcess& start() {
        auto* copy = new QProcess;
        copies_.push_back(copy);
        copy->setProcessEnvironment(environment_);
        copy->setProcessChannelMode(QProcess::MergedChannels);
        copy->start(QStringLiteral(ORV_APP_PATH), {});
        EXPECT_TRUE(copy->waitForStarted(10000));
        return *copy;
    }

    fs::path universes() const { return home_ / "Documents" / "Universes"; }
    fs::path lockFile() const {
        return home_ / ".local/share/Orvandel/Orvandel" / SingleInstance::kLockFileName;
    }
    // What a save cut short by kill -9 leaves: a hidden temporary file beside the universe file.
    fs::path leaveTemporaryFile(const std::string& digits) const {
        const fs::path file = universes() / (".0F8FAD5B-D9CB-469F-A165-70867728950E.json." + digits + ".tmp");
        TempFolder::write(file, "{\"name\": \"half writ");
        return file;
    }

    TempFolder home_{"orv-home"};
    TempFolder runtime_{"orv-runtime"};
    QProcessEnvironment environment_;
    std::vector<QProcess*> copies_;
};

TEST_F(RunningCopies, OneCopyRunsAtATimeAndAKilledCopyLeavesNothingInTheWay) {
    const fs::path leftover = leaveTemporaryFile("0123456789abcdef");
    QProcess& first = start();
    ASSERT_TRUE(waitFor([&] { return fs::exists(lockFile()) && !fs::exists(leftover); }))
        << first.readAll().toStdString();

    QProcess& second = start();
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    QByteArray said;
    EXPECT_TRUE(waitFor([&] {
        said += first.readAll();
        return said.contains("Brought forward by another start of Orvandel");
    })) << said.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);

    // Killed mid-run: its lock stays behind, and so may a save's temporary file.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));
    ASSERT_TRUE(fs::exists(lockFile()));
    const fs::path another = leaveTemporaryFile("fedcba9876543210");
    QProcess& third = start();
    EXPECT_TRUE(waitFor([&] { return !fs::exists(another); })) << third.readAll().toStdString();
    EXPECT_EQ(third.state(), QProcess::Running);
}

}  // namespace
}  // namespace orv
