/*
 * Checks the small widgets that many screens share, each test building its own widget with no
 * application behind it. The common theme is the line between what the program sets and what the
 * user does: a stepper reports just the user's edits, a roller rolls on its first show and on
 * clicks, a section opens from its header. Other tests check that wrapped text gets the height it
 * needs and that a signal connection ends with its widget. Signal spies and a scripted random
 * source make the effects countable.
 */
#include "ui/app/CollapsibleSection.h"
#include "ui/app/LayoutButton.h"
#include "core/util/RandomSource.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/ParameterView.h"
#include "ui/app/RollerView.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"
#include "ui/app/WrappingText.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

TEST(NumberStepper, ShowsAnOutOfRangeValueAndWritesOnlyOnUserInput) {
    NumberStepper stepper(BoundedNumber{0, 10, 1});
    QSignalSpy edits(&stepper, &NumberStepper::valueEdited);
    // A value set by the program is neither brought into range nor reported as an edit.
    stepper.setValue(25);
    stepper.show();
    EXPECT_EQ(stepper.value(), 25);
    EXPECT_EQ(stepper.findChild<QLineEdit*>()->text(), "25");
    // Focus loss without typing keeps the stored value as it is.
    Q_EMIT stepper.editingFinished();
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(stepper.value(), 25);

    // One step down from 25 is 24, still above the top of 10, so the value becomes 10 and one edit
    // is reported.
    stepper.stepBy(-1);  // the user steps: the value comes into range
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).toLongLong(), 10);

    QLineEdit* edit = stepper.findChild<QLineEdit*>();
    // Setting the text does not finish the edit, so the signal is emitted by hand after it. This
    // time the text differs from the stored value, which is what makes it count as an edit.
    edit->setText("7");
    Q_EMIT stepper.editingFinished();
    ASSERT_EQ(edits.count(), 2);
    EXPECT_EQ(edits.at(1).at(0).toLongLong(), 7);
    EXPECT_EQ(stepper.value(), 7);
}

TEST(NumberStepper, TheWheelStepsOnlyAFocusedStepper) {
    QWidget page;
    auto* stepper = new NumberStepper(BoundedNumber{0, 10, 1}, &page);
    // Something else that can take the focus, so the stepper can be tested without it.
    auto* other = new QLineEdit(&page);
    other->move(0, 40);
    stepper->setValue(5);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QSignalSpy edits(stepper, &NumberStepper::valueEdited);
    const auto wheelUp = [stepper] {
        const QPointF at(stepper->width() / 2.0, stepper->height() / 2.0);
        // An angle of 120 is one notch of an ordinary wheel, since Qt counts in eighths of a
        // degree. That is one step, from 5 to 6.
        QWheelEvent wheel(at, stepper->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(stepper, &wheel);
    };
    other->setFocus();
    wheelUp();  // passing over the stepper while scrolling the page
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(stepper->value(), 5);
    stepper->setFocus();
    ASSERT_TRUE(stepper->hasFocus());
    wheelUp();
    EXPECT_EQ(stepper->value(), 6);
}

TEST(RollerView, RollsOnFirstShowAndOnEveryClickShowingTheTotal) {
    ScriptedRandom script;
    // Two numbers for the first show and two for the click. If the second show rolled as well, it
    // would ask for numbers that are not there.
    script.ints({2, 5, 6, 6});
    RollerView roller(DiceRoll{3, 3});
    roller.setSoundEnabled(false);
    // Before it is shown, the roller displays the dice it was made with: 3 and 3.
    EXPECT_EQ(roller.button()->text(), "6");
    roller.show();  // the first show rolls, silently
    EXPECT_EQ(roller.dice(), (DiceRoll{2, 5}));
    EXPECT_EQ(roller.button()->text(), "7");
    roller.button()->click();
    EXPECT_EQ(roller.dice(), (DiceRoll{6, 6}));
    EXPECT_EQ(roller.button()->text(), "12");
    EXPECT_EQ(roller.total()->text(), "12");
    roller.hide();
    roller.show();  // only the first show rolls
    EXPECT_EQ(script.remainingInts(), 0u);
    // The total is drawn in the system sans-serif, bold: the display face's "7" reads as a corner.
    EXPECT_TRUE(roller.total()->font().bold());
    EXPECT_FALSE(roller.total()->font().families().contains(Theme::titleFontFamily()));
}

TEST(LayoutButton, TakesItsSizeFromItsFaceSoAWrappedTextIsNeverCut) {
    LayoutButton button;
    auto* layout = new QVBoxLayout(&button);
    auto* credit = new WrappingText;
    credit->setText("By the makers of the finest referee tools in Charted Space");
    layout->addWidget(credit);
    layout->addWidget(new QLabel("Version 1.4.57"));
    EXPECT_TRUE(button.hasHeightForWidth());
    // A narrower face breaks the credit into more lines, so the height must grow as the width
    // shrinks.
    EXPECT_GT(button.heightForWidth(120), button.heightForWidth(1200));  // the credit takes more lines
    button.resize(120, button.heightForWidth(120));
    button.show();
    // Lets the layout place the labels before their heights are measured.
    QCoreApplication::processEvents();
    EXPECT_GE(credit->height(), credit->heightForWidth(credit->width()));
    // Every click lands on the button, wherever on its face.
    EXPECT_TRUE(credit->testAttribute(Qt::WA_TransparentForMouseEvents));
    QSignalSpy clicks(&button, &QPushButton::clicked);
    // The click is sent straight to the button, so it is the attribute checked above that lets a
    // real click on the credit pass through to it.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, credit->geometry().center());
    EXPECT_EQ(clicks.count(), 1);
}

TEST(ParameterView, LongValuesWrapAndTheCellGrows) {
    ParameterView shortCell("Size", "7", 200);
    ParameterView longCell("Notes", QString("word ").repeated(60), 200);
    // Both layouts are asked at the same width, so the difference comes from the 300 characters of
    // the long value wrapping.
    EXPECT_GT(longCell.layout()->heightForWidth(210), shortCell.layout()->heightForWidth(210));
    EXPECT_EQ(longCell.findChildren<QLabel*>().front()->text(), "Notes:");
    ParametersView row({"A", "B", "C"}, {"1", "2"}, 300);  // a missing value shows empty
    // Three titles and three values: the third value is missing but still gets an empty label,
    // which keeps the columns aligned.
    EXPECT_EQ(row.findChildren<QLabel*>().size(), 6);
}

TEST(CollapsibleSection, HeaderTogglesTheContent) {
    CollapsibleSection section("FACTIONS");
    auto* content = new QLabel("x");
    section.setContent(content);
    section.show();
    // The section itself is shown, so a hidden content means that it starts collapsed.
    EXPECT_FALSE(content->isVisible());
    QSignalSpy changes(&section, &CollapsibleSection::expandedChanged);
    section.header()->click();
    EXPECT_TRUE(section.isExpanded());
    EXPECT_TRUE(content->isVisible());
    EXPECT_EQ(changes.count(), 1);
}

TEST(SignalBridge, StopsWhenTheWidgetIsDestroyed) {
    Signal<int> signal;
    int seen = 0;
    auto widget = std::make_unique<QLabel>();
    // The widget stands for the lifetime of the connection. Once it is destroyed the slot is gone,
    // so emitting 5 leaves the sum at 2 instead of 7.
    connectSignal(widget.get(), signal, [&](int v) { seen += v; });
    signal.emit(2);
    EXPECT_EQ(seen, 2);
    widget.reset();
    EXPECT_EQ(signal.slotCount(), 0u);
    signal.emit(5);
    EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace orv
