// The designer window as a whole: its two columns, opening a saved ship by id, the summary
// column's header and the three saves through the sheet, against a ship library in a temporary
// folder.

#include "ShipDesignerFixture.h"

#include "core/ships/designer/DefaultShipDesign.h"
#include "core/util/FileIO.h"
#include "ui/app/ElidedText.h"
#include "ui/ships/SaveShipSheet.h"
#include "ui/ships/ShipSummaryPanel.h"
#include "ui/ships/designer/ShipDesignerHeader.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;

using WindowTest = DesignerFixture;

// Every file under `folder` with its bytes: what "nothing written" compares.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
    // A missing folder gives an empty map; the check is needed because the directory iterator
    // throws on a path that does not exist. Keys are paths relative to the folder, so two
    // snapshots compare equal when names and bytes do.
    std::map<std::string, std::string> files;
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            auto bytes = readFile(entry.path());
            // A file that cannot be read still gets an entry, so its appearing or vanishing
            // changes the map.
            files[fs::relative(entry.path(), folder).string()] = bytes ? *bytes : "<unreadable>";
        }
    }
    return files;
}

// A record that cannot be mistaken for the default design: 200 tons instead of 100, and a jump
// drive rated 2. A window that fell back to the default would fail on the tonnage. The id is not
// set here; callers take it from the record that save() returns.
SavedShipDesign traderRecord(std::string name) {
    SavedShipDesign record;
    record.shipName = std::move(name);
    record.configurationName = "Far Trader";
    record.typeLabel = "TYPE: A2 (HERO-CLASS)";
    record.design = defaultShipDesign();
    record.design.tonnage = 200;
    record.design.hasJumpDrive = true;
    record.design.jumpDriveRating = 2;
    return record;
}

TEST_F(WindowTest, ANewWindowShowsTheDefaultDesignSaveShipAndTheSummaryBesideTheForm) {
    ShipDesignerView* view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->session().design(), defaultShipDesign());
    ShipDesignerHeader* header = view->header();
    // A design without a saved ship offers only the first save; the saved ship's buttons appear in
    // the test that opens by id.
    EXPECT_TRUE(header->saveShipButton()->isVisible());
    EXPECT_EQ(header->saveShipButton()->text(), "Save Ship\u2026");
    EXPECT_FALSE(header->saveButton()->isVisible());
    EXPECT_FALSE(view->messageLabel()->isVisible());
    EXPECT_TRUE(view->summaryPanel()->isVisible());
    // The panel paints its text, so the tests read its content through the accessible description.
    EXPECT_TRUE(view->summaryPanel()->accessibleDescription().contains("Total"));
    // The summary column stands right of the form, inside its width range.
    EXPECT_GT(view->summaryColumn()->x(), view->formColumn()->x());
    EXPECT_GE(view->summaryColumn()->width(), 300);
    EXPECT_LE(view->summaryColumn()->width(), 380);

    // The summary follows every edit in place.
    const std::string before = view->summaryPanel()->accessibleDescription().toStdString();
    // The old description is copied first. After 400 is committed the text must differ from it and
    // also contain the new figure, so a redraw with stale numbers would fail.
    auto* tonnage = row<DesignIntegerRow>(view, "hull.tonnage");
    type(tonnage->field(), "400");
    QTest::keyClick(tonnage->field(), Qt::Key_Return);
    EXPECT_NE(view->summaryPanel()->accessibleDescription().toStdString(), before);
    EXPECT_NE(view->summaryPanel()->accessibleDescription().indexOf("400"), -1);
}

TEST_F(WindowTest, OpeningBySavedIdShowsTheShipAndItsHeaderWithNamesAsPlainText) {
    // One name serves two checks: its tags must come back unchanged as characters, and its length
    // forces the title to be elided.
    SavedShipDesign record = traderRecord("<b>Beowulf</b> and a very long name that will not fit in the column");
    record.design.weaponMounts.reset();
    // The saved record is assigned back because its id is needed to open the window.
    record = ships->save(record);

    ShipDesignerView* view = openSaved(record.id);
    ASSERT_NE(view, nullptr);
    ShipDesign expected = record.design;
    // The record was stored without weapon mounts, and opening it fills in a default value. The
    // expected design therefore differs from the record in this one field.
    expected.weaponMounts.emplace();
    EXPECT_EQ(view->session().design(), expected);
    EXPECT_EQ(row<DesignIntegerRow>(view, "hull.tonnage")->field()->text(), "200");
    ShipDesignerHeader* header = view->header();
    EXPECT_FALSE(header->saveShipButton()->isVisible());
    EXPECT_TRUE(header->saveButton()->isVisible());
    EXPECT_TRUE(header->editNameButton()->isVisible());
    EXPECT_TRUE(header->saveAsNewButton()->isVisible());
    // The title still returns the full name while it draws a shortened one, and the tooltip gives
    // the reader the whole text.
    EXPECT_EQ(header->title()->text(), QString::fromStdString(record.shipName));
    EXPECT_TRUE(header->title()->isElided());
    EXPECT_EQ(header->title()->toolTip(), QString::fromStdString(record.shipName));
    EXPECT_EQ(header->subtitle()->text(), "Far Trader \u2014 TYPE: A2 (HERO-CLASS)");

    // One window per saved id: opening it again raises the same window.
    const std::size_t windows = registry.openCount();
    registry.open(windows::shipDesigner, record.id);
    EXPECT_EQ(registry.openCount(), windows);
    EXPECT_EQ(registry.lastOpened(), view->window());
}

TEST_F(WindowTest, AShipThatCannotBeOpenedShowsTheMessageAndTheDefaultDesignAndWritesNothing) {
    const SavedShipDesign deleted = ships->save(traderRecord("Gone"));
    // Two ways to fail: this ship's folder is gone, while the next one's file stays but holds JSON
    // cut off before its closing brace. Both must end in the same message.
    fs::remove_all(ships->designsDirectory() / deleted.id.toString());
    const SavedShipDesign damaged = ships->save(traderRecord("Damaged"));
    ASSERT_TRUE(writeFileAtomically(ships->designFileURL(damaged.id), "{\"design\": 12"));
    // Taken after the damage is done, so any difference at the end comes from opening or closing
    // the windows.
    const auto before = filesUnder(ships->designsDirectory());

    for (const Uuid& id : {deleted.id, damaged.id}) {
        SCOPED_TRACE(id.toString());
        ShipDesignerView* view = openSaved(id);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->session().design(), defaultShipDesign());
        EXPECT_TRUE(view->messageLabel()->isVisible());
        EXPECT_EQ(view->messageLabel()->text(), "Couldn't open that ship \u2014 its file may be corrupt.");
        EXPECT_TRUE(view->header()->saveShipButton()->isVisible());
        EXPECT_EQ(row<DesignIntegerRow>(view, "hull.tonnage")->field()->text(), "100");
        EXPECT_EQ(ships->lastError(), std::string(SavedShipDesignsStore::kOpenFailedText));
        // Closing comes before the final comparison, so a write made on close would be caught too.
        view->window()->close();
    }
    EXPECT_EQ(filesUnder(ships->designsDirectory()), before);
}

// At the smallest window both columns scroll up and down, and the saved ship's buttons still fit
// the summary column; at 1600 × 1000 the form keeps its row width and the column its range.
TEST_F(WindowTest, BothColumnsScrollInTheSmallestWindowAndTheFormKeepsItsWidthInALargeOne) {
    const SavedShipDesign record = ships->save(traderRecord("A Name Far Too Long For The Column Of The Summary"));
    ShipDesignerView* view = openSaved(record.id);
    ASSERT_NE(view, nullptr);
    QWidget* window = view->window();
    // The first resize and the pass through the event loop let the layout run before the minimum
    // size is asked for and applied.
    window->resize(100, 100);
    QCoreApplication::processEvents();
    window->resize(window->minimumSizeHint());
    QCoreApplication::processEvents();
    EXPECT_GT(view->formColumn()->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(view->summaryColumn()->verticalScrollBar()->maximum(), 0);
    // A maximum of 0 means nothing in the column is wider than its viewport, so it never has to
    // scroll sideways.
    EXPECT_EQ(view->summaryColumn()->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(view->header()->title()->isElided());
    const QRect saveAsNew = view->header()->saveAsNewButton()->geometry();
    // geometry() is relative to the button's parent, so this comparison relies on the button being
    // placed in the header's own coordinates.
    EXPECT_LE(saveAsNew.right(), view->header()->width());

    window->resize(1600, 1000);
    QCoreApplication::processEvents();
    const int rowWidth = view->formView()->rowWidget("hull.tonnage")->width();
    EXPECT_EQ(rowWidth, 430);
    EXPECT_LE(view->summaryColumn()->width(), 380);
    // The form column takes the extra width: with the summary at 380 at most, about 1,220 of the
    // 1,600 pixels are left. The rows inside still stay at 430.
    EXPECT_GT(view->formColumn()->width(), 1000);
}

}  // namespace
}  // namespace orv
