// The save sheet as the designer shows it: typed into from the keyboard, saved into a real
// ship folder that a fresh store then lists, cancelled with Esc.

#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "support/TempFolder.h"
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

struct SaveShipSheetTest : ::testing::Test {
    testing::TempFolder folder{"orv-save-ship-ui"};
    AppPaths paths{folder / "docs", folder / "data"};
    CapturedLog log;
    QWidget designer;  // the window the sheet is modal over

    std::unique_ptr<SavedShipDesignsStore> store() {
        SavedShipDesignsStore::Options options;
        options.log = &log;
        return std::make_unique<SavedShipDesignsStore>(paths, std::move(options));
    }
    static SaveShipForm newShipForm(std::optional<SavedShipDesign> prefill = std::nullopt,
                                    bool preservesIdentity = false) {
        ShipDesign design;
        design.tonnage = 200;
        return SaveShipForm(design, std::move(prefill), preservesIdentity);
    }
    void show(SaveShipSheet& sheet) {
        designer.show();
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    }
};

TEST_F(SaveShipSheetTest, TypedDetailsAreSavedWithReturnIntoAFolderAFreshStoreLists) {
    auto ships = store();
    std::optional<SavedShipDesign> saved;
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
    for (const char* blank : {"\u00A0", "\u3000"})  // typed as a keyboard layout would send them
        QTest::sendKeyEvent(QTest::Click, sheet.shipNameField(), Qt::Key_unknown, QString::fromUtf8(blank),
                            Qt::NoModifier);
    EXPECT_FALSE(sheet.saveButton()->isEnabled());
    QTest::keyClick(sheet.shipNameField(), Qt::Key_Return);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(sheet.isVisible());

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
    ASSERT_EQ(fresh->headers().size(), 1u);
    EXPECT_EQ(fresh->headers()[0].shipName, "  \u00A0\u3000Beowulf ") << "stored as typed";
    const auto record = fresh->openDesign(saved->id);
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, *saved);
    EXPECT_EQ(record->configurationName, "Free Trader");
    EXPECT_EQ(record->typeLabel, "TYPE: A");
    EXPECT_EQ(record->description, "A **tramp**.");
    EXPECT_EQ(record->design.tonnage, 200);
}

TEST_F(SaveShipSheetTest, EscapeCancelsAndReportsNothing) {
    bool called = false;
    SavedShipDesign prefill;
    prefill.shipName = "Scout";
    SaveShipSheet sheet(newShipForm(prefill, true), 300, [&](const SavedShipDesign&) { called = true; }, &designer);
    ASSERT_NO_FATAL_FAILURE(show(sheet));
    EXPECT_EQ(sheet.windowTitle(), "Edit Ship Details");
    EXPECT_EQ(sheet.shipNameField()->text(), "Scout");
    EXPECT_TRUE(sheet.saveButton()->isEnabled());
    QTest::keyClick(sheet.shipNameField(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_FALSE(called);
}

TEST_F(SaveShipSheetTest, FieldsTakeTheirWidthsFromTheBaseWidthAndShowTheTexts) {
    SaveShipSheet sheet(newShipForm(), 300, {}, &designer);
    ASSERT_NO_FATAL_FAILURE(show(sheet));
    EXPECT_EQ(sheet.configurationField()->width(), 200);
    EXPECT_EQ(sheet.typeField()->width(), 200);
    EXPECT_EQ(sheet.shipNameField()->width(), 300);
    EXPECT_EQ(sheet.descriptionField()->width(), 624);
    EXPECT_EQ(sheet.descriptionField()->height(), 120);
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
