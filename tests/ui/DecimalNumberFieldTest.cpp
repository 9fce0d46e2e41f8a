/*
 * Types into a DecimalNumberField with real key events and checks when the text turns into a
 * value. Each case presets 1.5, types under one locale and presses Return, then compares value,
 * shown text and the number of valueEdited signals. The second half commits by moving the focus
 * away instead.
 */
#include "ui/app/DecimalNumberField.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <string>

namespace orv {
namespace {

struct DecimalFieldWindow {
    QWidget window;
    // Both children are owned by the window as their parent, so the window has to be declared
    // before them.
    DecimalNumberField* field = new DecimalNumberField(3, &window);
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &window);

    DecimalFieldWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void type(const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }
};

TEST(DecimalNumberField, CommitsWhatReadsInTheLocaleAndKeepsTheValueOtherwise) {
    struct Case {
        const char* locale;
        const char* typed;
        double value;  // after Return; 1.5 is the value before
        const char* shown;
    };
    const Case cases[] = {
        {"en_US", "2.25", 2.25, "2.25"},
        {"en_US", "1,234.5", 1234.5, "1,234.5"},
        {"de_DE", "2,5", 2.5, "2,5"},
        {"de_DE", "1.234,5", 1234.5, "1.234,5"},
        {"en_US", "0.1234", 0.1234, "0.123"},  // kept exactly, shown with three decimals
        {"en_US", "-0", -0.0, "-0"},
        {"en_US", "2,5", 1.5, "1.5"},  // not a number in English
        {"de_DE", "2.5", 1.5, "1,5"},  // nor this in German
        {"en_US", "abc", 1.5, "1.5"},
        {"en_US", "", 1.5, "1.5"},
    };
    DecimalFieldWindow w;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " \"" + c.typed + "\"");
        TextServices::setLocale(c.locale);
        // After a refused case the field already holds 1.5, so passing through 0 makes the next
        // call a real change under the new locale.
        w.field->setValue(0);
        w.field->setValue(1.5);
        // Created after the presets, so only signals caused by the typing are counted.
        QSignalSpy edits(w.field, &DecimalNumberField::valueEdited);
        w.type(QString::fromUtf8(c.typed));
        EXPECT_EQ(edits.count(), 0);  // never per keystroke
        QTest::keyClick(w.field, Qt::Key_Return);
        // For "-0" this comparison would also accept 0.0, since the two compare equal; the text
        // check below tells the sign apart.
        EXPECT_EQ(w.field->value(), c.value);
        EXPECT_EQ(w.field->text().toStdString(), c.shown);
        EXPECT_EQ(edits.count(), c.value == 1.5 ? 0 : 1);
    }
    // The rest types "7.5" with a point, which needs the English locale.
    TextServices::setLocale("en_US");

    // Leaving the field commits too; a value set from outside emits nothing.
    QSignalSpy edits(w.field, &DecimalNumberField::valueEdited);
    w.type(QStringLiteral("7.5"));
    w.other->setFocus();
    ASSERT_EQ(edits.count(), 1);
    EXPECT_EQ(edits.at(0).at(0).toDouble(), 7.5);
    w.field->setValue(3);
    EXPECT_EQ(w.field->text(), QStringLiteral("3"));
    EXPECT_EQ(edits.count(), 1);
}

}  // namespace
}  // namespace orv
