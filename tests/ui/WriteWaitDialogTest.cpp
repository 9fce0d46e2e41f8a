/*
 * Checks what the user sees while a universe's write is still waiting, first when switching to
 * another universe and then when quitting. Time and background work stand still until a test moves
 * them: scheduler.advance passes the half second before the dialog appears, and settle() lets the
 * waiting write run. A test therefore changes a name, starts the switch or the quit without
 * settling, looks at the dialog, and only then settles.
 */
#include "support/AppTestBase.h"
#include "ui/app/ControlView.h"
#include "ui/app/WriteWaitDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace orv {
namespace {

using namespace std::chrono_literals;

struct WriteWaitFixture : testing::AppTestBase {
    WriteWaitFixture() : AppTestBase("orv-write-wait-ui") {}
    void SetUp() override {
        // A fatal failure inside startApp returns only from that function. The macro passes it on,
        // so that settle() does not run on an application that failed to start.
        ASSERT_NO_FATAL_FAILURE(startApp());
        settle();
    }
    UniverseManager& manager() { return app->manager(); }
    std::filesystem::path fileOf(const Uuid& id) const {
        return root / "docs" / "Universes" / (id.toString() + ".json");
    }
};

TEST_F(WriteWaitFixture, ASwitchWaitingHalfASecondShowsTheSavingDialogUntilTheWriteIsDone) {
    dialogs.typeText("Outer Veil");
    main->controlView()->universeMenu().newUniverse();
    settle();
    // There are two universes now and the new one is current. The order of the headers is not
    // relied upon: if the front one is current, the other is at the back.
    const Uuid first = manager().headers().front().id == manager().current()->id() ? manager().headers().back().id
                                                                                   : manager().headers().front().id;
    manager().current()->setName("Outer Veil, edited");  // its write is left waiting in the runner
    main->controlView()->universeMenu().switchTo(first);
    // 499 ms is just short of the half second, and the next millisecond reaches it.
    scheduler.advance(499ms);
    EXPECT_EQ(app->writeWaitDialog(), nullptr);
    scheduler.advance(1ms);
    WriteWaitDialog* dialog = app->writeWaitDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(dialog->parentWidget(), main);
    EXPECT_EQ(dialog->text(), QString::fromUtf8("Saving \u201cOuter Veil, edited\u201d\u2026"));
    EXPECT_EQ(dialog->progressBar()->maximum(), 0);  // busy: its length is not known
    EXPECT_TRUE(dialog->findChildren<QAbstractButton*>().isEmpty()) << "nothing cancels a write";
    // The two ways to dismiss a dialog, Esc and closing its window, must both leave it open.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog, &escape);
    dialog->close();
    EXPECT_TRUE(dialog->isVisible());

    const QPointer<WriteWaitDialog> watch = dialog;
    // Running the write removes the dialog and lets the switch finish.
    settle();
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(manager().current()->id(), first);
}

TEST_F(WriteWaitFixture, QuittingWaitsForTheWriteWithTheWindowsClosedThenEnds) {
    // Otherwise Qt could end the event loop when the main window closes, before the write is done.
    // The setting is global to the process, so it is put back after the loop.
    QApplication::setQuitOnLastWindowClosed(false);  // as the application runs
    const Uuid id = manager().current()->id();
    manager().current()->setName("Last words");  // its write is left waiting in the runner
    bool closedWhileWriting = false;
    bool shownWithoutParent = false;
    QPointer<WriteWaitDialog> watch;
    // A timer of zero length fires once exec() is running, so the quit begins inside the event
    // loop.
    QTimer::singleShot(0, main, [this] { main->close(); });
    QTimer during;
    during.setSingleShot(true);
    QObject::connect(&during, &QTimer::timeout, [&] {
        // The window is gone while the runner still accepts work, which is the state between
        // closing and ending.
        closedWhileWriting = app->mainWindow() == nullptr && !tasks.isShutDown();
        scheduler.advance(500ms);
        if (WriteWaitDialog* dialog = app->writeWaitDialog()) {
            // The main window no longer exists, so the dialog has to stand without a parent.
            shownWithoutParent = dialog->isVisible() && !dialog->parentWidget();
            watch = dialog;
        }
        settle();  // the write ends, and with it the application
    });
    // These are 50 real milliseconds, leaving the close time to happen first; the half second
    // above is the scheduler's own time.
    during.start(50);
    QTimer timeOut;
    timeOut.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timeOut, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    // If the application never ends, this stops the loop after five seconds with code 1, and the
    // test fails instead of hanging.
    timeOut.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(timedOut);
    QApplication::setQuitOnLastWindowClosed(true);

    EXPECT_TRUE(closedWhileWriting);
    EXPECT_TRUE(shownWithoutParent);
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(tasks.isShutDown());
    // The file on disk holds the new name, so the write was finished and not dropped by the quit.
    EXPECT_NE(testing::TempFolder::read(fileOf(id)).find("Last words"), std::string::npos);
}

}  // namespace
}  // namespace orv
