// SIGTERM (the session ending at logout) quits as the menu does: the writes under way and the
// saves still waiting reach the disk before the application ends.

#include "core/universe/UniverseFile.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/FileIO.h"
#include "support/TempFolder.h"
#include "support/TemporaryFiles.h"
#include "ui/app/TerminationSignals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::temporaryFilesIn;

// Runs the event loop between checks, so queued calls and process notifications can make the
// condition true. The condition is tested before the deadline, so one that already holds succeeds
// even with no time left.
bool waitFor(const std::function<bool()>& done, int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

TEST(TerminationSignals, ASignalIsHandledOnTheMainThreadOnceTheHandlerIsThere) {
    // Must exist before the first raise(): by default SIGTERM would end the test process.
    TerminationSignals signals;
    int handled = 0;
    ASSERT_EQ(::raise(SIGTERM), 0);  // before the handler: kept
    QCoreApplication::processEvents();
    signals.setHandler([&] { ++handled; });
    // The kept signal is delivered by setHandler() itself, without another turn of the event loop.
    EXPECT_EQ(handled, 1);
    ASSERT_EQ(::raise(SIGTERM), 0);
    // raise() returns after the signal handler has run, so an unchanged count shows that the call
    // was put off to the event loop.
    EXPECT_EQ(handled, 1) << "not inside the signal handler";
    EXPECT_TRUE(waitFor([&] { return handled == 2; }, 5000));
}

// The application itself, given a universe of 20,000 systems in the older single-file layout:
// it moves it into the universes folder as it starts, which writes all of it, and is sent
// SIGTERM while that write is under way.
TEST(Termination, SigtermDuringASaveOfALargeUniverseEndsWithTheFileWritten) {
    testing::TempFolder home{"orv-sigterm-home"};
    testing::TempFolder runtime{"orv-sigterm-runtime"};
    fs::permissions(runtime.path(), fs::perms::owner_all);
    const fs::path documents = home / "Documents";
    fs::create_directories(documents);
    auto universe = VelmariUniverse::make();
    universe->setName("Charted, last edit");
    std::vector<HexData> systems(20000);
    // A sector holds 32 by 40 hexes, 1280 in all, so each system gets a place of its own. System
    // 1313 lands in sector 1, column 2, row 2.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        HexData& hex = systems[i];
        hex.id = Uuid::random();
        hex.coordinates =
            GalacticCoordinates{static_cast<std::int64_t>(i / 1280), 0, static_cast<std::int64_t>(i % 32 + 1),
                                static_cast<std::int64_t>(i / 32 % 40 + 1)};
        hex.starSystem.id = Uuid::random();
        hex.starSystem.name = "System " + std::to_string(i);
        Star star;
        star.id = Uuid::random();
        hex.starSystem.stars.push_back(star);
        // The padding adds 200 bytes a system, 4 MB in all, which lengthens the write the signal
        // has to interrupt.
        hex.notes = "Notes of system " + std::to_string(i) + std::string(200, '.');
    }
    universe->setData(std::move(systems));
    ASSERT_TRUE(writeUniverseFile(documents / "VelmariUniverse.json", *universe).ok());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(home.path().string()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.path().string()));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Values inherited from the session could lead the application to folders outside the
    // temporary home.
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR", "XDG_CACHE_HOME"})
        environment.remove(QString::fromLatin1(name));
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(ORV_APP_PATH), {});
    ASSERT_TRUE(app.waitForStarted(10000));

    const fs::path universes = documents / "Universes";
    // A temporary file in the folder is the sign that a write has begun and not yet finished, the
    // moment the signal is meant to hit.
    const bool writing = waitFor([&] { return temporaryFilesIn(universes) > 0; }, 60000);
    ASSERT_TRUE(writing) << app.readAll().toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), SIGTERM), 0);
    ASSERT_TRUE(app.waitForFinished(60000)) << app.readAll().toStdString();
    // A process killed by the signal would report a crash exit, so this tells a handled SIGTERM
    // from the default one.
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << app.readAll().toStdString();
    EXPECT_EQ(app.exitCode(), 0);

    auto written = loadUniverseFile(universes / (universe->id().toString() + ".json"));
    ASSERT_TRUE(written.ok()) << written.error();
    // The universe built above is still in memory and serves as the reference for the whole
    // content, last system included.
    EXPECT_EQ(firstStoredDifference(**written, *universe), std::nullopt);
    // The finished write must also leave no temporary file behind.
    EXPECT_EQ(temporaryFilesIn(universes), 0u);
}

}  // namespace
}  // namespace orv
