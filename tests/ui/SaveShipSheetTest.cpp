// The save sheet as the designer shows it: typed into from the keyboard, saved into a real
// ship folder that a fresh store then lists, cancelled with Esc.

#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "support/TempFolder.h"
#include "ui/app/KeyboardConventions.h"
#include "ui/ships/SaveShipSheet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace orv {
namespace {

// Both folders the store uses lie inside one temporary folder, so a test writes real files there
// and nowhere else. The log and the paths are members because the stores made below use them and
// are gone before the fixture is.
struct SaveShipSheetTest : ::testing::Test {
    testing::TempFolder folder{"orv-save-ship-ui"};
    AppPaths paths{folder / "docs", folder / "data"};
    CapturedLog log;
    QWidget designer;  // the window the sheet is modal over

    // Each call makes a separate store over the same folders. A second store knows nothing of what
    // the first holds in memory, so what it lists must have come from the files.
    std::unique_ptr<SavedShipDesignsStore> store() {
        SavedShipDesignsStore::Options options;
        options.log = &log;
        return std::make_unique<SavedShipDesignsStore>(paths, std::move(options));
    }
    // With no arguments this is the form for a new ship. With a prefill and true it is the form
    // for a saved ship's details, which changes the sheet's title. The tonnage of 200 is there to
    // be found again in the saved record.
    static SaveShipForm newShipForm(std::optional<SavedShipDesign> prefill = std::nullopt,
                                    bool preservesIdentity = false) {
        ShipDesign design;
        design.tonnage = 200;
        return SaveShipForm(design, std::move(prefill), preservesIdentity);
    }
    // Shows the designer window first, since the sheet is modal over it. It returns void so that
    // ASSERT can be used, and callers wrap it in ASSERT_NO_FATAL_FAILURE to stop when the sheet
    // never appears.
    void show(SaveShipSheet& sheet) {
        designer.show();
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    }
};

TEST_F(SaveShipSheetTest, TypedDetailsAreSavedWithReturnIntoAFolderAFreshStoreLists) {
    auto ships = store();
    // Stays empty until the sheet calls back, so it also tells whether anything was saved.
    std::optional<SavedShipDesign> saved;
    // The sheet hands the finished record to this callback, and the callback does the saving. What
    // save() returns is kept for comparison with what a second store reads.
    SaveShipSheet sheet(newShipForm(), 300, [&](const SavedShipDesign& record) { saved = ships->save(record); },
                        &designer);
    ASSERT_NO_FATAL_FAILURE(show(sheet));
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet.windowTitle(), "Save Ship");
    EXPECT_FALSE(sheet.saveButton()->isEnabled());

    // The ship name has the keyboard first; blanks alone do not enable Save, and Return then
    // does nothing.
    EXPECT_EQ(QApplication::focusWidget(), sheet.shipNameField());
    QTest::keyClicks(sheet.shipNameField(), "  ");
    // keyClicks() turns each character into Latin-1, which has no U+3000, so these two blanks are
    // sent as key events that carry their text.
    for (const char* blank : {"\u00A0", "\u3000"})  // typed as a keyboard layout would send them
        QTest::sendKeyEvent(QTest::Click, sheet.shipNameField(), Qt::Key_unknown, QString::fromUtf8(blank),
                            Qt::NoModifier);
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    QTest::keyClick(sheet.shipNameField(), Qt::Key_Return);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(sheet.isVisible());

    // The blanks typed before stay in the field. The name is now two spaces, a no-break space, an
    // ideographic space, Beowulf and a final space: blanks count as nothing when Save is enabled,
    // but they are not trimmed from the stored name.
    QTest::keyClicks(sheet.shipNameField(), "Beowulf ");
    EXPECT_TRUE(sheet.saveButton()->isEnabled());
    QTest::keyClicks(sheet.configurationField(), "Free Trader");
    QTest::keyClicks(sheet.typeField(), "TYPE: A");
    QTest::keyClicks(sheet.descriptionField(), "A **tramp**.");
    QTest::keyClick(sheet.shipNameField(), Qt::Key_Return);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(ships->lastError());

    auto fresh = store();
    // An ASSERT, because the next check indexes the first header.
    ASSERT_EQ(fresh->headers().size(), 1u);
    EXPECT_EQ(fresh->headers()[0].shipName, "  \u00A0\u3000Beowulf ") << "stored as typed";
    const auto record = fresh->openDesign(saved->id);
    ASSERT_TRUE(record);
    // Compares the whole record, so a field that is lost or changed on its way through the file
    // shows up even if it has no check of its own below.
    EXPECT_EQ(*record, *saved);
    EXPECT_EQ(record->configurationName, "Free Trader");
    EXPECT_EQ(record->typeLabel, "TYPE: A");
    EXPECT_EQ(record->description, "A **tramp**.");
    EXPECT_EQ(record->design.tonnage, 200);
}

TEST_F(SaveShipSheetTest, TabGoesRoundTheFieldsSoTypedSpacesNeverPressAButton) {
    KeyboardConventions conventions;  // as the application has them
    // Installed on the application object, the filter sees the events of the sheets made below. It
    // is declared before them and so outlives them.
    QCoreApplication::instance()->installEventFilter(&conventions);
    SavedShipDesign filled;
    filled.shipName = "Scout";
    filled.description = "A courier.";
    // One round of the loop: the form to start from and the description expected after typing.
    struct Case {
        const char* name;
        std::optional<SavedShipDesign> prefill;
        const char* description;  // after the typing below
    };
    // The new ship starts with an empty description, so it ends as the typed text. The saved
    // ship's text stays and the typing follows it: "A courier." and "Runs mail" give "A
    // courier.Runs mail".
    const Case cases[] = {{"new ship", std::nullopt, "Runs mail"},
                          {"saved ship's details", filled, "A courier.Runs mail"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int saves = 0;
        // The counter and the sheet are new in each round, so a save in one case cannot be counted
        // in the next.
        SaveShipSheet sheet(newShipForm(c.prefill, c.prefill.has_value()), 300, [&](const SavedShipDesign&) { ++saves; },
                            &designer);
        ASSERT_NO_FATAL_FAILURE(show(sheet));
        sheet.activateWindow();
        // Without an active window QApplication::focusWidget() is null and the typing below would
        // have nowhere to go.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        // Key by key to whatever has the keyboard, as a user types.
        const auto typeThenTab = [](const QString& text) -> QWidget* {
            for (const QChar key : text + QChar(u'\t')) {
                // Asked again for each key, because a key may move the focus or close the sheet.
                // Sending everything to a fixed field would hide a space that lands on a button
                // and presses it.
                QWidget* focus = QApplication::focusWidget();
                if (!focus)
                    return nullptr;  // the sheet has closed
                if (key == u'\t')
                    QTest::keyClick(focus, Qt::Key_Tab);
                else
                    QTest::keyClick(focus, key.toLatin1());
            }
            return QApplication::focusWidget();
        };
        ASSERT_EQ(QApplication::focusWidget(), sheet.shipNameField());
        // End puts the cursor behind a prefilled name and drops a selection, so "Scout" becomes
        // "Scout Beowulf" instead of being replaced.
        QTest::keyClick(sheet.shipNameField(), Qt::Key_End);
        // The ring is name, description, configuration, type and back to the name. The typed texts
        // contain spaces, so a stop on a button along the way would press it.
        EXPECT_EQ(typeThenTab(" Beowulf"), sheet.descriptionField()) << "Tab from the name skips the description";
        EXPECT_EQ(typeThenTab("Runs mail"), sheet.configurationField()) << "Tab from the description reached a button";
        EXPECT_EQ(typeThenTab(" Far Trader"), sheet.typeField());
        EXPECT_EQ(typeThenTab(" TYPE: A2"), sheet.shipNameField());
        EXPECT_EQ(saves, 0) << "a typed space pressed Save";
        EXPECT_TRUE(sheet.isVisible()) << "a typed space pressed a button";
        EXPECT_EQ(sheet.descriptionField()->toPlainText(), c.description) << "typed where the text does not end";
        EXPECT_EQ(sheet.configurationField()->text(), " Far Trader");
        EXPECT_EQ(sheet.typeField()->text(), " TYPE: A2");
        EXPECT_TRUE(sheet.shipNameField()->text().endsWith(" Beowulf"));
        // The checks above do not end the test. A sheet that has closed gets no further keys, and
        // the next case still runs.
        if (!sheet.isVisible())
            continue;

        // Shift+Tab goes back the same way; Return in the description starts a new line.
        QTest::keyClick(sheet.shipNameField(), Qt::Key_Tab);
        QTest::keyClick(sheet.descriptionField(), Qt::Key_Return);
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.descriptionField()->toPlainText(), QString(c.description) + "\n");
        QTest::keyClick(sheet.descriptionField(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), sheet.shipNameField());
        QTest::keyClick(sheet.shipNameField(), Qt::Key_Return);
        // Exactly one: neither the typed spaces nor Return in the description may have saved
        // before this.
        EXPECT_EQ(saves, 1) << "Return in a field saves";
        EXPECT_FALSE(sheet.isVisible());
    }
}

TEST_F(SaveShipSheetTest, EscapeCancelsAndReportsNothing) {
    bool called = false;
    SavedShipDesign prefill;
    prefill.shipName = "Scout";
    SaveShipSheet sheet(newShipForm(prefill, true), 300, [&](const SavedShipDesign&) { called = true; }, &designer);
    ASSERT_NO_FATAL_FAILURE(show(sheet));
    EXPECT_EQ(sheet.windowTitle(), "Edit Ship Details");
    EXPECT_EQ(sheet.shipNameField()->text(), "Scout");
    // The prefilled name is not blank, so Save is enabled before anything is typed.
    EXPECT_TRUE(sheet.saveButton()->isEnabled());
    QTest::keyClick(sheet.shipNameField(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    // The sheet starts with a name that could be saved, so it is Escape that keeps the callback
    // from being called, not a disabled Save.
    EXPECT_FALSE(called);
}

TEST_F(SaveShipSheetTest, FieldsTakeTheirWidthsFromTheBaseWidthAndShowTheTexts) {
    // The callback is empty because this test never saves. The widths checked below belong to the
    // base width of 300 given here.
    SaveShipSheet sheet(newShipForm(), 300, {}, &designer);
    ASSERT_NO_FATAL_FAILURE(show(sheet));
    EXPECT_EQ(sheet.configurationField()->width(), 200);
    EXPECT_EQ(sheet.typeField()->width(), 200);
    EXPECT_EQ(sheet.shipNameField()->width(), 300);
    EXPECT_EQ(sheet.descriptionField()->width(), 624);
    EXPECT_EQ(sheet.descriptionField()->height(), 120);
    // The texts are gathered from the labels and looked up one by one, so their order and place in
    // the layout do not matter but their wording must match exactly.
    std::vector<QString> texts;
    for (const QLabel* label : sheet.findChildren<QLabel*>())
        texts.push_back(label->text());
    for (const char* text : {"Save Ship", "Configuration Name", "e.g. Far Trader", "Type", "e.g. TYPE: A2 (HERO-CLASS)",
                             "Ship Name", "e.g. The Wandering Star", "Description"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(text)), texts.end()) << text;
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        QString::fromUtf8("Supports Markdown (**bold**, *italic*, etc.) \u2014 rendered wherever this "
                                          "ship's summary is shown.")),
              texts.end());
    EXPECT_EQ(sheet.cancelButton()->text(), "Cancel");
    EXPECT_EQ(sheet.saveButton()->text(), "Save");
}

}  // namespace
}  // namespace orv
