#include "core/universe/RecordListModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace orv {
namespace {

using Selection = RecordListSelection;

// A screen's detail pane: rebuilt whenever the model says the editor it holds is stale.
struct DetailPane {
    std::optional<Selection> shown;
    int builds = 0;
    void refresh(const RecordListModel& model) {
        // The first refresh builds without asking: an empty shown is also the legitimate state of
        // nothing chosen, so it can't mark a pane that was never built.
        if (builds > 0 && !model.detailIsStale(shown))
            return;
        shown = model.selection();
        ++builds;
    }
};

TEST(RecordListModelTest, TheEditorIsRebuiltOnlyWhenNewOrTheIdChanges) {
    const Uuid a = Uuid::random(), b = Uuid::random();
    RecordListModel model;
    DetailPane pane;
    pane.refresh(model);
    EXPECT_EQ(pane.shown, Selection::newRecord());  // a screen opens on the new record's editor

    struct Step {
        const char* what;
        std::optional<Selection> choose;
        // When true, choose is ignored and the step calls recordsDeleted() instead.
        bool deletion;
        int builds;
        std::optional<Selection> shown;
    };
    // The steps share one model and pane, so their order matters and builds is a running total
    // that starts at 1 from the refresh above. Choosing a makes it 2, choosing a again leaves it
    // at 2, and choosing b makes it 3.
    const std::vector<Step> steps = {
        {"choose a record", Selection::record(a), false, 2, Selection::record(a)},
        {"choose it again after it changed", Selection::record(a), false, 2, Selection::record(a)},
        {"choose another", Selection::record(b), false, 3, Selection::record(b)},
        {"delete some record", std::nullopt, true, 4, Selection::newRecord()},
        {"delete again while on New: the new editor and its input stay", std::nullopt, true, 4,
         Selection::newRecord()},
        {"choose the New row again", Selection::newRecord(), false, 4, Selection::newRecord()},
        {"clear the choice", std::nullopt, false, 5, std::nullopt},
        {"delete with nothing chosen", std::nullopt, true, 6, Selection::newRecord()},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.deletion)
            model.recordsDeleted();
        else
            model.choose(s.choose);
        pane.refresh(model);
        EXPECT_EQ(pane.builds, s.builds);
        EXPECT_EQ(pane.shown, s.shown);
    }
}

TEST(RecordListModelTest, RowsAndTheirSelections) {
    const std::vector<RecordListRow> rows = {{Uuid::random(), "Alpha", "", "", std::nullopt, {}, false},
                                             {Uuid::random(), "beta", "", "", std::nullopt, {}, false}};
    RecordListModel model;
    EXPECT_EQ(model.chosenRow(rows), 2u);  // the new-record row follows the records
    model.choose(RecordListModel::selectionOfRow(rows, 1));
    EXPECT_EQ(model.selection(), Selection::record(rows[1].id));
    EXPECT_EQ(model.chosenRow(rows), 1u);
    // The chosen record gone (deleted elsewhere): no row shows as chosen.
    EXPECT_EQ(model.chosenRow({rows[0]}), std::nullopt);
    // Index 2 equals rows.size(), one past the last record, which is the new-record row.
    model.choose(RecordListModel::selectionOfRow(rows, 2));
    EXPECT_TRUE(model.selection()->isNew());
    model.choose(std::nullopt);
    EXPECT_EQ(model.chosenRow(rows), std::nullopt);

    // Index 2 has no record and is skipped; the ids come back in the order asked for, row 1 before
    // row 0.
    EXPECT_EQ(RecordListModel::idsAt(rows, {1, 2, 0}), (std::vector<Uuid>{rows[1].id, rows[0].id}));
}

}  // namespace
}  // namespace orv
