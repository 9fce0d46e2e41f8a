/*
 * Gives the list screen a single row with a title of five million characters and checks that the
 * model hands out only a short beginning of it, both for display and as the tooltip.
 */
#include "core/universe/VelmariUniverse.h"
#include "core/util/DisplayText.h"
#include "ui/app/RecordListScreen.h"

#include <gtest/gtest.h>
#include <QAbstractItemModel>
#include <QLabel>
#include <QListView>

namespace orv {
namespace {

TEST(RecordListScreen, ARecordWithAHugeNameShowsAndTellsOnlyItsFirstCharacters) {
    RecordListRow row;
    row.id = Uuid::random();
    row.title = std::string(5'000'000, 'n');
    row.subtitle = "2 anchors · open";
    RecordListScreen::Source source;
    source.texts = {"Regions", "No regions", "New Region", "No Region", "square", ""};
    source.rows = [row] { return std::vector<RecordListRow>{row}; };
    source.deleteRecords = [](const std::vector<Uuid>&) { return SaveWatch(*VelmariUniverse::make()); };
    source.buildEditor = [](const std::optional<Uuid>&) { return new QLabel("editor"); };
    RecordListScreen screen(source);
    screen.resize(800, 400);
    screen.show();

    const QModelIndex first = screen.list()->model()->index(0, 0);
    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
        SCOPED_TRACE(role);
        const QString shown = first.data(role).toString();
        // One more than the limit because the ellipsis, a single character, follows the part that
        // is kept.
        EXPECT_EQ(shown.size(), static_cast<qsizetype>(kMeasuredCharacters) + 1);
        EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    }
    // Unlike update, repaint paints before it returns, so the drawing of the row really happens
    // within the test.
    screen.list()->viewport()->repaint();  // elides the shown part only
}

}  // namespace
}  // namespace orv
