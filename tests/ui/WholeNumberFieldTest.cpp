/*
 * Types into a real WholeNumberField and checks when the text becomes its value, when valueEdited
 * is emitted and how the number is shown again. Typing alone changes neither value nor signal: a
 * commit comes from Return, from losing the focus or from a call of commit(). Text that doesn't
 * read as a 64-bit whole number in the current locale brings the old value back. The locale is
 * shared by the whole process, and the windows must be active for the focus to move.
 */
#include "ui/app/WholeNumberField.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cstdint>
#include <limits>
#include <string>

namespace orv {
namespace {

// The table below switches to de_DE, so the locale is set back after each test as well as before
// it.
class WholeNumberFieldTest : public ::testing::Test {
protected:
    void SetUp() override { TextServices::setLocale("en_US"); }
    void TearDown() override { TextServices::setLocale("en_US"); }
};

// A field in a window of its own with a second control to move the focus to.
struct FieldWindow {
    // Must stay the first member, since the two below are created with it as their parent. It also
    // deletes them, which is why they are plain pointers.
    QWidget window;
    WholeNumberField* field = new WholeNumberField(&window);
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &window);

    FieldWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        // EXPECT and not ASSERT, because ASSERT contains a return that a constructor doesn't
        // allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    void type(const QString& text) {
        // With the text selected, the first key replaces it.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

TEST_F(WholeNumberFieldTest, ReturnCommitsWhatReadsAndKeepsTheValueOtherwise) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        const char* locale;
        const char* typed;
        std::int64_t value;  // after Return; 7 is the value before
        const char* shown;
    };
    const Case cases[] = {
        {"en_US", "1,500", 1500, "1,500"},
        {"en_US", "1500", 1500, "1,500"},
        {"de_DE", "1.500", 1500, "1.500"},
        {"en_US", "-5", -5, "-5"},
        {"en_US", "9223372036854775807", kMax, "9,223,372,036,854,775,807"},
        {"en_US", "-9,223,372,036,854,775,808", kMin, "-9,223,372,036,854,775,808"},
        {"en_US", "9223372036854775808", 7, "7"},  // beyond 64 bits: refused, not clamped
        {"en_US", "abc", 7, "7"},
        {"en_US", "", 7, "7"},
        {"de_DE", "1,5", 7, "7"},
    };
    FieldWindow w;
    // The locale decides what a mark means. In de_DE "1.500" is 1500, since the point groups
    // thousands, while "1,5" is a fraction and is refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.typed + "\"");
        TextServices::setLocale(c.locale);
        // Setting the value the field already has leaves its text alone. Going through 0 makes 7 a
        // real change, so its text is written afresh in the case's locale.
        w.field->setValue(0);
        w.field->setValue(7);
        QSignalSpy edits(w.field, &WholeNumberField::valueEdited);
        w.type(QString::fromUtf8(c.typed));
        EXPECT_EQ(edits.count(), 0);  // never per keystroke
        EXPECT_EQ(w.field->value(), 7);
        QTest::keyClick(w.field, Qt::Key_Return);
        EXPECT_EQ(w.field->value(), c.value);
        EXPECT_EQ(w.field->text().toStdString(), c.shown);
        // Fatal, because the signal's argument is read below. A refused text leaves 7 and must
        // emit nothing.
        ASSERT_EQ(edits.count(), c.value == 7 ? 0 : 1);
        if (c.value != 7) {
            EXPECT_EQ(edits.at(0).at(0).toLongLong(), c.value);
        }
    }
}

TEST_F(WholeNumberFieldTest, LeavingTheFieldCommitsAndSettingFromOutsideEmitsNothing) {
    FieldWindow w;
    QSignalSpy edits(w.field, &WholeNumberField::valueEdited);
    w.field->setValue(250);
    EXPECT_EQ(w.field->text(), QStringLiteral("250"));
    EXPECT_EQ(edits.count(), 0);

    w.type(QStringLiteral("12000"));
    // A form refreshing itself with the value it has leaves what is being typed alone.
    w.field->setValue(250);
    // 250 is still the value, because the typed text hasn't been committed yet, so setting it
    // again changes nothing.
    EXPECT_EQ(w.field->text(), QStringLiteral("12000"));
    w.other->setFocus();
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).toLongLong(), 12000);
    EXPECT_EQ(w.field->text(), QStringLiteral("12,000"));

    // Focus back and away with nothing typed, and typing the value it has: nothing to report.
    w.field->setFocus();
    w.other->setFocus();
    w.field->setFocus();
    w.type(QStringLiteral("12000"));
    w.other->setFocus();
    // Still the one signal from before. The text "12000" reads as the present value, so the commit
    // only puts its separator back.
    EXPECT_EQ(edits.count(), 1);
    EXPECT_EQ(w.field->text(), QStringLiteral("12,000"));
}

TEST_F(WholeNumberFieldTest, ReturnCommitsBeforeTheDialogsDefaultButtonActs) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new WholeNumberField(&dialog);
    auto* ok = new QPushButton(QStringLiteral("Buy"), &dialog);
    layout->addWidget(field);
    layout->addWidget(ok);
    ok->setDefault(true);
    // Stays -1 if the button is never clicked, which tells that case from a click that came too
    // early and read an old value.
    std::int64_t seenByButton = -1;
    QObject::connect(ok, &QPushButton::clicked, [&] { seenByButton = field->value(); });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("40"));
    // The one key has to do two things in order: commit the field, then go on to the dialog, which
    // clicks its default button.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(seenByButton, 40);
}

TEST_F(WholeNumberFieldTest, CommitFromAButtonReadsTheTypedText) {
    // A button that acts on the form without taking the focus commits the field first.
    FieldWindow w;
    w.type(QStringLiteral("-3"));
    // The typed text isn't read yet, so the value is still the one the field started with.
    EXPECT_EQ(w.field->value(), 0);
    w.field->commit();
    EXPECT_EQ(w.field->value(), -3);
    // The commit came from the call and not from a loss of focus.
    EXPECT_TRUE(w.field->hasFocus());
}

}  // namespace
}  // namespace orv
