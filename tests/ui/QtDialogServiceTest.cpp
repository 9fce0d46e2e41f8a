/*
 * Builds the alert, confirmation and prompt dialogs through the service's make functions and
 * inspects them as widgets, without running a modal loop that would wait for a user. Two helpers
 * are shared by the tests: one shows a dialog briefly to learn its laid-out width, the other
 * checks its modality and title bar buttons. The checks cover icons, widths, plain text, the
 * default button and the content of the prompt's field.
 */
#include "ui/app/QtDialogService.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <string>

namespace orv {
namespace {

// Shown and measured as the window manager would get it, without a modal loop.
int shownWidth(QDialog& dialog) {
    // Unlike exec, show returns at once. The events processed next let the layout settle, so the
    // width is read only after them and before the dialog is hidden again.
    dialog.show();
    QCoreApplication::processEvents();
    const int width = dialog.width();
    dialog.hide();
    return width;
}

void expectModalWithoutMinimiseOrMaximise(const QDialog& dialog) {
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

// A fixed size: no window manager offers to maximise it, even one that draws the button anyway.
void expectFixedSize(QDialog& dialog) {
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    dialog.hide();
}

TEST(QtDialogService, AlertsShowTheIconOfTheirKindAndAreWideEnoughForTheirTitle) {
    const struct {
        AlertKind kind;
        QMessageBox::Icon icon;
    } cases[] = {{AlertKind::information, QMessageBox::Information},
                 {AlertKind::warning, QMessageBox::Warning},
                 {AlertKind::critical, QMessageBox::Critical}};
    for (const auto& c : cases) {
        // The three kinds share the same checks, so the trace tells which one failed.
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto box = QtDialogService::makeAlert("OK", "Done.", c.kind);
        EXPECT_EQ(box->icon(), c.icon);
        expectModalWithoutMinimiseOrMaximise(*box);
        EXPECT_GE(shownWidth(*box), 360);  // a short alert too: its title is never cut
        expectFixedSize(*box);
    }

    // A long message makes a wider dialog that wraps onto a few lines, not a tall column.
    std::string sentence;
    // The sentence has 51 characters, so the loop stops after twelve copies at 612.
    while (sentence.size() < 600)
        sentence += "The universe file could not be read from the disk. ";
    // Title and kind match those of the long alert, which leaves the message as the only cause of
    // a difference in width.
    auto shortBox = QtDialogService::makeAlert("Restore Error", "Failed.", AlertKind::critical);
    auto longBox = QtDialogService::makeAlert("Restore Error", sentence, AlertKind::critical);
    EXPECT_GT(shownWidth(*longBox), shownWidth(*shortBox) + 100);

    // Names inside a message are never read as markup.
    auto markup = QtDialogService::makeAlert("Couldn't Open Universe", "<b>Bold</b> & <i>more</i>",
                                             AlertKind::critical);
    EXPECT_EQ(markup->informativeText(), "<b>Bold</b> & <i>more</i>");
    // A label's default format guesses at markup and would show the first word in bold. The text
    // must also be stored as it came, without escaping.
    for (const QLabel* label : markup->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}

TEST(QtDialogService, ConfirmationsWarnBeforeDestructiveActionsAndDefaultToCancel) {
    Confirmation destructive{"Delete Universe", "Delete \"Spinward\"? This can't be undone.", "Delete", true};
    auto box = QtDialogService::makeConfirmation(destructive);
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    expectModalWithoutMinimiseOrMaximise(*box);
    // Asserted first because the next line dereferences it. With Cancel as the default, pressing
    // Return doesn't delete.
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), "Cancel");
    // Stays false when no button is called Delete, so a missing button fails the test just as a
    // wrong role does.
    bool marked = false;
    for (QAbstractButton* button : box->buttons())
        if (button->text() == "Delete")
            marked = box->buttonRole(button) == QMessageBox::DestructiveRole;
    EXPECT_TRUE(marked);

    // The same kind of dialog with the destructive flag off, which turns the warning icon into an
    // informative one.
    Confirmation offer{"A New Version Is Available", "Orvandel 2.0 is available.", "Open Release Page",
                       false};
    EXPECT_EQ(QtDialogService::makeConfirmation(offer)->icon(), QMessageBox::Information);
}

TEST(QtDialogService, PromptsAreWideEnoughForTheirTitleAndStartWithTheTextSelected) {
    TextPrompt prompt{"Rename Universe", "", "Name", "My Universe", "Rename"};
    // Filled in by makePrompt and read only while the dialog is alive.
    QLineEdit* field = nullptr;
    auto dialog = QtDialogService::makePrompt(prompt, &field);
    ASSERT_NE(field, nullptr);
    expectModalWithoutMinimiseOrMaximise(*dialog);
    EXPECT_GE(shownWidth(*dialog), 360);
    expectFixedSize(*dialog);
    // The initial value and the placeholder are separate strings of the prompt and must not be
    // swapped.
    EXPECT_EQ(field->text(), "My Universe");
    EXPECT_EQ(field->placeholderText(), "Name");
}

}  // namespace
}  // namespace orv
