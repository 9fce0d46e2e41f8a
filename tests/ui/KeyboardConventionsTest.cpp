/*
 * Checks the application-wide keyboard rules by sending real key events to small pages of plain Qt
 * widgets and seeing who gets pressed, who gets the focus and what is painted. The rules work as
 * an event filter on the application object, so the pages need no code of their own, but the
 * filter must be installed before the first key is sent. Each page must be shown and active before
 * focus is given. Where a result may arrive after the key event, the checks run the event loop
 * before they look.
 */
#include "ui/app/KeyboardConventions.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {
namespace {

// The filter is a member, so each test gets a fresh one, and Qt drops it from the application when
// the fixture is destroyed.
struct KeyboardFixture : ::testing::Test {
    KeyboardConventions conventions;
    void SetUp() override { QCoreApplication::instance()->installEventFilter(&conventions); }

    // Focus moves are tested against the active window, so showing the page is not enough; this
    // waits until it is active.
    static void showActive(QWidget& window) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Sends the key to the given widget, lets pending events run, then returns the widget that now
    // has the focus, or null if none has. Callers can therefore chain one press from the result of
    // the last.
    static QWidget* press(QWidget* from, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(from, key, modifiers);
        QCoreApplication::processEvents();
        return QApplication::focusWidget();
    }
};

TEST_F(KeyboardFixture, ReturnAndEnterPressTheFocusedButtonButToggleNoCheckBox) {
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* push = new QPushButton("Choose File…");
    auto* tool = new QToolButton;
    tool->setText("Sector: Deneb");
    auto* check = new QCheckBox("Overwrite");
    for (QWidget* w :
         {static_cast<QWidget*>(push), static_cast<QWidget*>(tool), static_cast<QWidget*>(check)})
        layout->addWidget(w);
    showActive(page);

    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(push), static_cast<QAbstractButton*>(tool)}) {
        SCOPED_TRACE(button->text().toStdString());
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        // A spy's wait counts only signals that come after it starts, so this also requires that
        // the press arrives after the key event has returned.
        EXPECT_TRUE(clicked.wait(1000));
        // Enter on the number pad carries the keypad modifier. It must not be mistaken for a
        // shortcut modifier such as Ctrl.
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        // The second click may already be in, in which case waiting for another one would fail.
        EXPECT_TRUE(clicked.count() == 2 || clicked.wait(1000));
        // With a modifier Return is someone else's shortcut.
        QTest::keyClick(button, Qt::Key_Return, Qt::ControlModifier);
        // A wrongly made press could come late, as the right ones do, so time is given before
        // counting.
        QTest::qWait(150);
        EXPECT_EQ(clicked.count(), 2);
    }
    check->setFocus(Qt::TabFocusReason);
    QTest::keyClick(check, Qt::Key_Return);
    QTest::qWait(150);
    EXPECT_FALSE(check->isChecked());
}

TEST_F(KeyboardFixture, InADialogReturnStaysWithTheDefaultButton) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* tool = new QToolButton;
    auto* ok = new QPushButton("OK");
    // The default button takes Return in a dialog wherever the focus is. If the rule for focused
    // buttons applied here too, the tool button would be pressed instead.
    ok->setDefault(true);
    layout->addWidget(tool);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QSignalSpy toolClicked(tool, &QToolButton::clicked);
    showActive(dialog);
    tool->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tool, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The dialog's result is there at once, but a stray click on the tool button could still be on
    // its way.
    QTest::qWait(150);
    EXPECT_EQ(toolClicked.count(), 0);
}

TEST_F(KeyboardFixture, TabPassesOverAScrollAreaToTheControlsItHoldsButStopsOnAPageOfText) {
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* before = new QLineEdit;
    auto* form = new QScrollArea;
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(new QLabel("Sector name"));
    auto* inside = new QLineEdit;
    contentLayout->addWidget(inside);
    form->setWidget(content);
    auto* text = new QScrollArea;
    // A label takes no focus, so this area holds nothing that Tab could reach and must be a stop
    // itself, or the keyboard could not scroll it.
    text->setWidget(new QLabel("A star's spectral classes, one per line."));
    auto* after = new QLineEdit;
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(form),
                       static_cast<QWidget*>(text), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    showActive(page);

    before->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(press(before, Qt::Key_Tab), inside);
    EXPECT_EQ(press(inside, Qt::Key_Tab), text);  // nothing inside to take the keys: it scrolls
    EXPECT_EQ(press(text, Qt::Key_Tab), after);
    EXPECT_EQ(press(after, Qt::Key_Backtab), text);
    // Going backwards must pass over the form as well; landing on it would make the way back one
    // stop longer than the way there.
    EXPECT_EQ(press(text, Qt::Key_Backtab), inside);
    EXPECT_EQ(press(inside, Qt::Key_Backtab), before);

    // A control hidden inside (a collapsed section) does not count.
    inside->hide();
    before->setFocus(Qt::OtherFocusReason);
    // With its one field hidden the form holds just a label, so it becomes a stop like the page of
    // text.
    EXPECT_EQ(press(before, Qt::Key_Tab), form);
}


// Pixels of the highlight colour in the band of `width` just outside `inner` on `page`.
int ringPixelsAround(QWidget& page, const QWidget* inner, int width = 2) {
    // The position of the inner widget is used directly as a place in the picture, so it must be a
    // direct child of the page.
    const QImage image = page.grab().toImage();
    const QColor ring = page.palette().color(QPalette::Highlight);
    // For an area of 100 by 50 and a width of 2 the outer rectangle is 104 by 54, which leaves a
    // band of 5616 - 5000 = 616 pixels to look at.
    const QRect outer = inner->geometry().adjusted(-width, -width, width, width);
    int count = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (inner->geometry().contains(x, y) || !image.rect().contains(x, y))
                continue;
            const QColor c = image.pixelColor(x, y);
            // Blended edges are never exactly the highlight colour, so the three channel
            // differences are added up and allowed to reach 59: 19 off in each channel counts, 20
            // does not.
            if (qAbs(c.red() - ring.red()) + qAbs(c.green() - ring.green()) + qAbs(c.blue() - ring.blue()) < 60)
                ++count;
        }
    }
    return count;
}

TEST_F(KeyboardFixture, ATextAreaReachedByTheKeyboardShowsTheRingAroundItUntilTheFocusMovesOn) {
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    // Leaves room between the fields, so the two-pixel band around one does not touch its
    // neighbour.
    layout->setSpacing(12);
    auto* before = new QLineEdit;
    // As the notes and description fields are: no frame, a transparent or rounded background.
    auto* description = new QPlainTextEdit;
    description->setFrameShape(QFrame::NoFrame);
    // Otherwise Tab would type a tab character into the text and the focus would stay.
    description->setTabChangesFocus(true);
    auto* notes = new QTextEdit;
    notes->setTabChangesFocus(true);
    notes->setStyleSheet("QTextEdit { border: 1px solid gray; border-radius: 6px; background: transparent; }");
    auto* after = new QLineEdit;
    for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(description),
                       static_cast<QWidget*>(notes), static_cast<QWidget*>(after)})
        layout->addWidget(w);
    showActive(page);

    for (QWidget* area : {static_cast<QWidget*>(description), static_cast<QWidget*>(notes)}) {
        SCOPED_TRACE(area->metaObject()->className());
        // Clicked into: no ring, as for every other control.
        before->setFocus(Qt::MouseFocusReason);
        // Qt sets this on a window once focus has moved by keyboard. It is cleared so that the Tab
        // presses of the previous round do not make this click look like keyboard use.
        page.setAttribute(Qt::WA_KeyboardFocusChange, false);
        area->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        // Some pixels may match the highlight colour without a ring, so this count is the base for
        // the comparison below.
        const int byMouse = ringPixelsAround(page, area);

        before->setFocus(Qt::MouseFocusReason);
        // Presses Tab until the area is reached, since the second one lies behind the first. It
        // gives up at the last field or when nothing has the focus, so a broken tab order fails
        // the check below instead of looping forever.
        for (QWidget* at = before; at && at != area && at != after;)
            at = press(at, Qt::Key_Tab);
        ASSERT_TRUE(area->hasFocus());
        const int byKeyboard = ringPixelsAround(page, area);
        // A full ring two pixels wide adds about four times width plus height. Asking for more
        // than one times that sum allows for rounded corners and blending, yet a single lit edge
        // is not enough.
        EXPECT_GT(byKeyboard - byMouse, area->width() + area->height()) << byMouse << " " << byKeyboard;

        press(area, Qt::Key_Tab);
        EXPECT_FALSE(area->hasFocus());
        EXPECT_LE(ringPixelsAround(page, area), byMouse);
    }
}

}  // namespace
}  // namespace orv
