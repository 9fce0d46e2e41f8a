/*
 * Checks how regions, starmap labels and nebulae turn into list rows, and how chosen rows are
 * deleted again. The ordering and deletion tests put records into the fixture's universe with
 * SaveMode::none, so that `saved.writes` counts just what the edits write. Rows built from that
 * universe carry the ids of their records, and deletion goes from row positions to ids to
 * OverlayEdits.
 */
#include "core/regions/editing/OverlayEdits.h"
#include "core/regions/editing/OverlayLists.h"

#include "support/SavedUniverse.h"

#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orv {
namespace {

using testing::SavedUniverse;

Region region(std::string name, std::size_t anchors = 0, bool closed = false) {
    Region r;
    r.name = std::move(name);
    r.anchors.resize(anchors);
    r.closed = closed;
    return r;
}

StarmapLabel label(std::string text) {
    StarmapLabel l;
    l.text = std::move(text);
    return l;
}

std::vector<std::string> titles(const std::vector<RecordListRow>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows)
        out.push_back(r.title);
    return out;
}

class OverlayListsTest : public ::testing::Test {
protected:
    // Row order follows the locale's text comparison, so it is fixed before each test instead of
    // being left to the machine.
    void SetUp() override { TextServices::setLocale("en_US"); }
    SavedUniverse saved;
};

TEST_F(OverlayListsTest, RowTexts) {
    EXPECT_EQ(OverlayLists::anchorLine(region("", 0)), "0 anchors \u00B7 open");
    EXPECT_EQ(OverlayLists::anchorLine(region("", 1, true)), "1 anchor \u00B7 closed");
    EXPECT_EQ(OverlayLists::anchorLine(region("", 6, true)), "6 anchors \u00B7 closed");

    StarmapLabel l = label("Sector");
    // The last two coordinates are column 3 and row 12, padded to two digits each, which gives
    // 0312.
    l.position = {0, 0, 3, 12};
    l.size = 14.6;
    // The size is cut, not rounded: 14.6 reads 14, and 9.99 below reads 9.
    EXPECT_EQ(OverlayLists::positionLine(l), "00-0312 \u00B7 14 pt");
    l.category = "Sector Name";
    EXPECT_EQ(OverlayLists::positionLine(l), "00-0312 \u00B7 14 pt \u00B7 Sector Name");
    l.size = 9.99;
    l.category.clear();
    EXPECT_EQ(OverlayLists::positionLine(l), "00-0312 \u00B7 9 pt");

    Nebula n;
    EXPECT_EQ(OverlayLists::hexLine(n), "0 hexes");
    n.hexes = {{}};
    EXPECT_EQ(OverlayLists::hexLine(n), "1 hex");
    n.hexes = {{}, {}};
    EXPECT_EQ(OverlayLists::hexLine(n), "2 hexes");
}

TEST_F(OverlayListsTest, RowOrdersAndUnnamedRecords) {
    saved.universe->setRegions({region("beta"), region("Alpha"), region(""), region("alpha")},
                               SaveMode::none);
    // The unnamed region sorts by its stored empty name and so comes first; sorted by the title
    // shown, it would follow beta.
    EXPECT_EQ(titles(OverlayLists::regionRows(*saved.universe)),
              (std::vector<std::string>{"Unnamed Region", "Alpha", "alpha", "beta"}));

    saved.universe->setStarmapLabels({label("Zeta"), label("beta"), label("Two\nlines"), label("")},
                                     SaveMode::none);
    // Case is ignored, so beta comes before Two and Zeta although capitals have the lower
    // character codes. A text of several lines shows its first line and an ellipsis.
    EXPECT_EQ(titles(OverlayLists::labelRows(*saved.universe)),
              (std::vector<std::string>{"Unnamed Label", "beta", "Two\u2026", "Zeta"}));

    Nebula named, unnamed;
    named.name = "Veil";
    named.type = NebulaType::supernovaRemnant;
    saved.universe->setNebulae({named, unnamed}, SaveMode::none);
    const auto rows = OverlayLists::nebulaRows(*saved.universe);
    EXPECT_EQ(titles(rows), (std::vector<std::string>{"Veil", "Unnamed Nebula"}));  // as stored
    EXPECT_EQ(rows[0].subtitle, "Supernova Remnant");
    EXPECT_EQ(rows[0].detail, "0 hexes");
    // A nebula whose type was not set reads as Emission.
    EXPECT_EQ(rows[1].subtitle, "Emission");
    EXPECT_EQ(rows[0].swatch, OverlayLists::nebulaSwatch(NebulaType::supernovaRemnant));
}

TEST_F(OverlayListsTest, DeletingRowsRemovesTheRecordsShownThere) {
    const Region beta = region("beta"), alpha = region("Alpha"), gamma = region("gamma"),
                 delta = region("delta");
    saved.universe->setRegions({beta, alpha, gamma, delta}, SaveMode::none);
    // Shown: Alpha, beta, delta, gamma. Rows 1 and 2 are beta and delta, stored first and last.
    const auto rows = OverlayLists::regionRows(*saved.universe);
    // Used directly as storage indexes, 1 and 2 would hit alpha and gamma, the very two that have
    // to stay.
    ASSERT_TRUE(OverlayEdits::deleteRegions(*saved.universe, RecordListModel::idsAt(rows, {1, 2})).result());
    EXPECT_EQ(saved.universe->regions(), (std::vector<Region>{alpha, gamma}));
    // Both regions go in a single write.
    EXPECT_EQ(saved.writes, 1);

    const StarmapLabel z = label("Zeta"), b = label("beta"), a = label("alpha");
    saved.universe->setStarmapLabels({z, b, a}, SaveMode::none);
    const auto labelRows = OverlayLists::labelRows(*saved.universe);
    // Row 0 is alpha, which is stored last, so zeta and beta remain in their stored order.
    ASSERT_TRUE(OverlayEdits::deleteLabels(*saved.universe, RecordListModel::idsAt(labelRows, {0})).result());
    EXPECT_EQ(saved.universe->starmapLabels(), (std::vector<StarmapLabel>{z, b}));

    // A record that is gone already removes nothing, and nothing is written.
    const int writes = saved.writes;
    ASSERT_TRUE(OverlayEdits::deleteNebulae(*saved.universe, {Uuid::random()}).result());
    EXPECT_EQ(saved.writes, writes);
}

}  // namespace
}  // namespace orv
