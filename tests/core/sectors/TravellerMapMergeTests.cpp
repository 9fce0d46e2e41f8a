/*
 * Merges hand-built import payloads into a universe held in a temporary folder and checks the
 * summary line, the resulting model and how often the universe notifies and saves. Small builders
 * make worlds, cell sets, regions, labels and routes in sector 0,0, and the fixture joins them
 * into one payload or a test fills in just the kind it needs. mergeImport then gets that payload
 * with options whose first four positional flags switch worlds, routes, labels and regions, in
 * that order. What the universe already holds decides what is added, skipped, overwritten or
 * joined, so the tests seed it before merging or merge twice.
 */
#include "core/sectors/TravellerMapMerge.h"

#include "SectorFixtures.h"

#include "support/TempFolder.h"

#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {
namespace {

// Goes through importedWorld, so a test world carries whatever the real conversion derives from a
// row. The dereference counts on a world coming back, so the fixed fields must stay ones the
// conversion accepts.
ImportedWorld world(int column, int row, const std::string& name, const std::string& allegiance,
                    const std::string& remarks = "") {
    SectorRow fields{{"Hex", GalacticCoordinates::hexCode(column, row)},
                     {"Name", name},
                     {"UWP", "A788899-C"},
                     {"Allegiance", allegiance},
                     {"Remarks", remarks},
                     {"PBG", "101"}};
    return *importedWorld(fields, 0, 0, {});
}

// Both rows are included: column(1, 1, 4) gives the four cells of column 1, rows 1 to 4. A first
// row past the last gives an empty set.
CellSet column(int hexColumn, int firstRow, int lastRow) {
    CellSet cells;
    for (int row = firstRow; row <= lastRow; ++row)
        cells.insert(cellOf({0, 0, hexColumn, row}));
    return cells;
}

// The anchors hold just the first outline, while cells keeps the whole set, so for cells in
// separate areas the two differ. The outline is taken from r.cells because the parameter has been
// moved from by then, and at(0) needs cells that yield at least one outline.
ImportedRegion region(const std::string& name, const std::string& allegiance, CellSet cells,
                      const std::string& colorHint = "") {
    ImportedRegion r;
    r.name = name;
    r.allegiance = allegiance;
    r.cells = std::move(cells);
    r.anchors = outlineRegions(r.cells, {}).at(0);
    r.colorHint = colorHint;
    // A fixed spot away from the cells used here, so a test can recognise a label position that
    // came with the import.
    r.labelCoordinates = GalacticCoordinates{0, 0, 5, 5};
    return r;
}

// Stands for a region the universe already has, with an id of its own. Unlike an imported region
// it keeps no cells, so a merge has to work them out from the anchors. Pass connected cells, since
// only the first outline is used.
Region existingRegion(const std::string& name, const CellSet& cells) {
    Region r;
    r.id = Uuid::random();
    r.name = name;
    r.anchors = outlineRegions(cells, {}).at(0);
    r.closed = true;
    return r;
}

StarmapLabel labelAt(const std::string& text, int column, int row) {
    StarmapLabel l;
    l.text = text;
    l.position = {0, 0, column, row};
    return l;
}

// Both ends lie in row 1, so the two column numbers are enough to tell routes apart. An empty
// allegiance is a case of its own: the merge gives such a route to the trade-routes faction.
ImportedRoute route(int fromColumn, int toColumn, const std::string& allegiance = "", bool main = false) {
    return {{0, 0, fromColumn, 1}, {0, 0, toColumn, 1}, allegiance, main};
}

// A universe saved in a fresh folder, counting its notifications and saves.
class TravellerMapMergeTest : public ::testing::Test {
protected:
    // The locale comes first because the tests compare whole English sentences, plurals included.
    // The counters are connected last, so nothing that attaching the storage might emit is
    // counted.
    void SetUp() override {
        TextServices::setLocale("en_US");
        storage_ = std::make_shared<UniverseStorage>(folder_.path(), scheduler_, log_);
        universe_->setStorage(storage_);
        changes_ = universe_->changed.connect([this](const UniverseChange&) { ++notifications_; });
        saves_ = storage_->saved.connect([this](const UniverseSaveOutcome&) { ++saveCount_; });
    }

    // Builds a new payload on each call. A test that compares ids with the imported ones must
    // therefore hold on to the payload it merged, as the overwrite test does.
    ImportPayload payload() const {
        ImportPayload p;
        // Zh is left without a long name here on purpose of coverage: its world still has to get a
        // faction.
        p.allegiances = {{"Im", "Third Imperium"}};
        p.worlds = {world(1, 1, "Regina", "Im"), world(1, 2, "Jewell", "Im"), world(2, 1, "Efate", "Zh")};
        // One route with an allegiance and one without, so both ways of choosing a route's faction
        // are exercised.
        p.routes = {route(1, 2, "Im", true), route(2, 3)};
        p.regions = {region("Third Imperium", "Im", column(1, 1, 4)),
                     region("Aslan", "", column(9, 1, 3), "yellow")};
        p.labels = {labelAt("Great Rift", 10, 10), labelAt("Regina", 4, 5)};
        p.sector = SectorInfo{0, 0, "Fixture Marches", "Fixm"};
        return p;
    }

    // The order of these members matters. The storage is constructed from the folder, scheduler
    // and log, so they are declared before it and outlive it; the connections come last and are
    // released before the universe and storage they listen to.
    testing::TempFolder folder_{"orv-merge"};
    ManualScheduler scheduler_;
    CapturedLog log_;
    std::shared_ptr<UniverseStorage> storage_;
    std::shared_ptr<VelmariUniverse> universe_ = VelmariUniverse::make();
    int notifications_ = 0;
    int saveCount_ = 0;
    ScopedConnection changes_;
    ScopedConnection saves_;
};

TEST_F(TravellerMapMergeTest, AFirstImportAddsEverythingInOneNotificationAndOneSave) {
    const MergeResult result = mergeImport(*universe_, payload(), MergeOptions{});
    // The Im route and the Im region reuse the faction made for the Im worlds. That leaves Im, Zh
    // and the trade-routes faction, hence three.
    EXPECT_EQ(result.line, "3 worlds, 2 routes, 2 regions, 2 labels; created 3 factions.");
    EXPECT_EQ(result.saveError, std::nullopt);
    // Four kinds of data, the new factions and the sector all change, yet listeners hear of it
    // once. Nothing runs scheduler_ in this test, so the save must have happened inside
    // mergeImport.
    EXPECT_EQ(notifications_, 1);
    EXPECT_EQ(saveCount_, 1);
    EXPECT_FALSE(universe_->hasPendingSave());

    EXPECT_EQ(universe_->data().size(), 3u);
    EXPECT_EQ(universe_->sectors(), (std::vector<SectorInfo>{{0, 0, "Fixture Marches", "Fixm"}}));
    // Im and Zh for the worlds, the trade-routes faction for the route without allegiance.
    ASSERT_EQ(universe_->factions().size(), 3u);
    const Faction& imperium = universe_->factions()[0];
    EXPECT_EQ(imperium.short_, "Im");
    const WorldData& regina = universe_->data()[0].starSystem.stars[0].worlds[0];
    EXPECT_EQ(regina.factionIDs, std::vector<Uuid>{imperium.id});

    ASSERT_EQ(universe_->rutters().size(), 2u);
    EXPECT_EQ(universe_->rutters()[0].factionID, imperium.id);
    EXPECT_TRUE(universe_->rutters()[0].mainTradeRoute);
    EXPECT_EQ(universe_->rutters()[0].age, RutterAge::lessThanOne);
    // Factions are appended as they are needed: the worlds bring indexes 0 and 1, and the route
    // without allegiance brings index 2.
    EXPECT_EQ(universe_->rutters()[1].factionID, universe_->factions()[2].id);
    EXPECT_EQ(universe_->factions()[2].name, "Trade Routes");
    EXPECT_FALSE(universe_->rutters()[1].mainTradeRoute);

    ASSERT_EQ(universe_->regions().size(), 2u);
    EXPECT_EQ(universe_->regions()[0].color, imperium.color);  // the faction's colour
    EXPECT_EQ(universe_->regions()[1].color,
              nearestToColorText("yellow"));  // no allegiance: the service's colour
    EXPECT_TRUE(universe_->regions()[1].closed);
    EXPECT_EQ(universe_->regions()[1].labelCoordinates, (GalacticCoordinates{0, 0, 5, 5}));
}

TEST_F(TravellerMapMergeTest, ASecondImportOfTheSameSectorAddsNothingButReoutlinesTheRegions) {
    (void)mergeImport(*universe_, payload(), MergeOptions{});
    // A copy, not a reference, because the second merge replaces the regions it is compared with.
    const auto regionsBefore = universe_->regions();
    universe_->upsertSector({0, 0, "Renamed meanwhile", ""});
    // Reset after the sector is renamed, so that neither the first merge nor the rename is counted
    // below.
    notifications_ = saveCount_ = 0;

    const MergeResult again = mergeImport(*universe_, payload(), MergeOptions{});
    // Regions are counted by how many more there are afterwards: two were replaced by two, so the
    // line says 0. The single notification and save still come, since the regions and the sector
    // name did change.
    EXPECT_EQ(again.line, "0 worlds (3 existing skipped), 0 routes, 0 regions, 0 labels.");
    EXPECT_EQ(notifications_, 1);
    EXPECT_EQ(saveCount_, 1);
    EXPECT_EQ(universe_->data().size(), 3u);
    EXPECT_EQ(universe_->rutters().size(), 2u);
    EXPECT_EQ(universe_->starmapLabels().size(), 2u);
    EXPECT_EQ(universe_->factions().size(), 3u);
    EXPECT_EQ(universe_->sectors(), (std::vector<SectorInfo>{{0, 0, "Fixture Marches", "Fixm"}}));
    ASSERT_EQ(universe_->regions().size(), 2u);
    // New ids with equal anchors show that the old regions were removed and outlined again from
    // the same cells, rather than left alone.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(universe_->regions()[i].id, regionsBefore[i].id);
        EXPECT_EQ(universe_->regions()[i].anchors, regionsBefore[i].anchors);
    }
}

TEST_F(TravellerMapMergeTest, OverwriteReplacesTakenHexesWholeAndLeavesTheOthers) {
    // The notes exist in the universe but not in the import, so they show whether a hex was kept
    // or replaced.
    HexData taken = world(1, 1, "Old Regina", "").hexData;
    taken.notes = "the referee's notes";
    const HexData elsewhere = world(20, 20, "Elsewhere", "").hexData;
    universe_->setData({taken, elsewhere});

    MergeOptions skip;
    // The first 28 characters end just before the closing bracket. The other kinds follow in the
    // line and are checked elsewhere.
    EXPECT_EQ(mergeImport(*universe_, payload(), skip).line.substr(0, 28), "2 worlds (1 existing skipped");
    EXPECT_EQ(universe_->hexDataAt({0, 0, 1, 1})->notes, "the referee's notes");

    // By now the first merge has added Jewell and Efate, so all three imported hexes are taken.
    // The count of 3 is therefore of worlds written, not of hexes gained: the universe holds those
    // three and Elsewhere, four in all.
    MergeOptions overwrite;
    overwrite.overwriteExisting = true;
    const ImportPayload p = payload();
    EXPECT_EQ(mergeImport(*universe_, p, overwrite).line.substr(0, 9), "3 worlds,");
    ASSERT_EQ(universe_->data().size(), 4u);
    // The replacement keeps the place of the old hex in the list, while its name, notes and id all
    // come from the import. Nothing of the old hex is blended in, not even the referee's notes.
    EXPECT_EQ(universe_->data()[0].starSystem.name, "Regina");
    EXPECT_EQ(universe_->data()[0].notes, "Allegiance: Third Imperium (Im)");
    EXPECT_EQ(universe_->data()[0].id, p.worlds[0].hexData.id);
    EXPECT_EQ(universe_->data()[1].starSystem.name, "Elsewhere");
}

// The universe starts empty, so the skipped world is the second row meeting the first one. A merge
// must test each row against what it has added so far, not just against what was there before it.
TEST_F(TravellerMapMergeTest, TwoRowsForOneHexMeetTheSameTest) {
    ImportPayload p;
    p.worlds = {world(3, 3, "First", ""), world(3, 3, "Second", "")};
    // Kinds that are switched off do not appear in the line at all, which is why it ends after the
    // worlds.
    MergeOptions worlds{true, false, false, false};
    EXPECT_EQ(mergeImport(*universe_, p, worlds).line, "1 world (1 existing skipped).");
    EXPECT_EQ(universe_->hexDataAt({0, 0, 3, 3})->starSystem.name, "First");
}

// Factions and custom races are gathered before or apart from the skip test. Moving that work
// behind the test would lose Zh and Droyne-kin here, because the only imported world falls on a
// taken hex.
TEST_F(TravellerMapMergeTest, FactionsAndCustomRacesComeEvenForSkippedWorlds) {
    universe_->setData({world(1, 1, "Taken", "").hexData});
    ImportPayload p;
    // The race name is the text inside the brackets; the digit after them is not part of it.
    p.worlds = {world(1, 1, "Regina", "Zh", "(Droyne-kin)8")};
    MergeOptions worlds{true, false, false, false};
    EXPECT_EQ(mergeImport(*universe_, p, worlds).line, "0 worlds (1 existing skipped); created 1 faction.");
    ASSERT_EQ(universe_->factions().size(), 1u);
    EXPECT_EQ(universe_->factions()[0].short_, "Zh");
    EXPECT_EQ(universe_->customRaces(), std::vector<std::string>{"Droyne-kin"});
}

// Expected order of creation: As for the first world's allegiance, Aslan for its race, then Im for
// the second world. The second world has no race in its remarks and so gets its allegiance faction
// alone.
TEST_F(TravellerMapMergeTest, RaceFactionsFollowTheAllegianceFactionForNonHumanWorlds) {
    ImportPayload p;
    p.worlds = {world(1, 1, "Kusyu", "As", "(Aslan)9"), world(1, 2, "Regina", "Im")};
    MergeOptions races{true, false, false, false};
    races.createRaceFactions = true;
    EXPECT_EQ(mergeImport(*universe_, p, races).line, "2 worlds; created 3 factions.");
    const auto& factions = universe_->factions();
    ASSERT_EQ(factions.size(), 3u);
    EXPECT_EQ(factions[1].name, "Aslan");
    EXPECT_EQ(factions[1].category, FactionCategory::race);
    // The order inside the list is checked too: allegiance first, race second.
    EXPECT_EQ(universe_->data()[0].starSystem.stars[0].worlds[0].factionIDs,
              (std::vector<Uuid>{factions[0].id, factions[1].id}));
    EXPECT_EQ(universe_->data()[1].starSystem.stars[0].worlds[0].factionIDs,
              std::vector<Uuid>{factions[2].id});
}

TEST_F(TravellerMapMergeTest, GeneratedWorldsFillTheSystemAroundTheKeptMainWorld) {
    ImportPayload p;
    ImportedWorld regina = world(1, 1, "Regina", "Im");
    // These totals go beyond the single world the row brings, which leaves the generator something
    // to fill in.
    regina.hexData.starSystem.gasGiant = 2;
    regina.hexData.starSystem.planetoidBelts = 1;
    regina.hexData.starSystem.totalNumberOfWorlds = 8;
    // Copied before the merge, to have the main world as the service gave it for comparison.
    const WorldData mainWorld = regina.hexData.starSystem.stars[0].worlds[0];
    p.worlds = {regina};
    MergeOptions generate{true, false, false, false};
    generate.generateAdditionalWorlds = true;
    EXPECT_EQ(mergeImport(*universe_, p, generate).line, "1 world; created 1 faction.");
    const StarSystem& system = universe_->data()[0].starSystem;
    EXPECT_GT(system.allWorlds().size(), 1u);
    // Generation may place other worlds around the main one, so it is looked up by its index
    // instead of being assumed to be the first world of the first star.
    const auto index = system.mainWorldIndex();
    ASSERT_TRUE(index);
    WorldData kept = system.stars[index->star].worlds[index->world];
    EXPECT_EQ(kept.uwp, mainWorld.uwp);
    EXPECT_EQ(kept.name, "Regina");
    EXPECT_EQ(kept.factionIDs, std::vector<Uuid>{universe_->factions()[0].id});

    // Off, the system keeps the one world the service gave.
    universe_->setData({});
    // Clearing the hexes leaves the factions in place, so Im is found again and the line names no
    // created faction.
    EXPECT_EQ(mergeImport(*universe_, p, MergeOptions{true, false, false, false}).line, "1 world.");
    EXPECT_EQ(universe_->data()[0].starSystem.allWorlds().size(), 1u);
}

TEST_F(TravellerMapMergeTest, RoutesAreKnownByTheirEndsWhateverTheDirection) {
    Rutter existing;
    existing.start = {0, 0, 2, 1};
    existing.end = {0, 0, 1, 1};
    universe_->setRutters({existing});
    ImportPayload p;
    // Route 1 to 2 is the existing one reversed and is skipped. Route 5 to 6 is new, and 6 to 5
    // then matches it although its allegiance differs. Route 7 to 7 is new as well, so two are
    // added and three are held.
    p.routes = {route(1, 2), route(5, 6), route(6, 5, "Im"), route(7, 7)};
    MergeOptions routes{false, true, false, false};
    // The one faction is the trade-routes one, shared by the two added routes. The skipped route's
    // Im is not created, unlike the allegiance of a skipped world.
    EXPECT_EQ(mergeImport(*universe_, p, routes).line, "2 routes; created 1 faction.");
    ASSERT_EQ(universe_->rutters().size(), 3u);
    EXPECT_EQ(universe_->rutters()[2].start, universe_->rutters()[2].end);  // a route onto itself is one end
}

TEST_F(TravellerMapMergeTest, LabelsAreKnownByTextAndHex) {
    universe_->setStarmapLabels({labelAt("Great Rift", 10, 10)});
    ImportPayload p;
    // The first is already there and the fourth repeats the second. The second differs by hex and
    // the third by letter case, so those two are added to the one existing label.
    p.labels = {labelAt("Great Rift", 10, 10), labelAt("Great Rift", 11, 10), labelAt("great rift", 10, 10),
                labelAt("Great Rift", 11, 10)};
    MergeOptions labels{false, false, true, false};
    EXPECT_EQ(mergeImport(*universe_, p, labels).line, "2 labels.");
    ASSERT_EQ(universe_->starmapLabels().size(), 3u);
    EXPECT_EQ(universe_->starmapLabels()[1].id, p.labels[1].id);  // added as imported
}

TEST_F(TravellerMapMergeTest, RegionsJoinTheRegionsOfTheirName) {
    // Two regions of the name that the import bridges, and one of another name.
    universe_->setRegions({existingRegion("Third Imperium", column(1, 1, 3)),
                           existingRegion("Third Imperium", column(1, 7, 9)),
                           existingRegion("Zhodani", column(1, 4, 6))});
    ImportPayload p;
    // Rows 3 to 7 share row 3 with the first region and row 7 with the second, so the union runs
    // from row 1 to row 9.
    p.regions = {region("Third Imperium", "", column(1, 3, 7))};
    MergeOptions borders{false, false, false, true};
    // Two regions of the name became one, and the count stays at 0 instead of going negative.
    EXPECT_EQ(mergeImport(*universe_, p, borders).line, "0 regions.");
    ASSERT_EQ(universe_->regions().size(), 2u);
    // Joined regions are taken out and the new outline is appended, so Zhodani moves to the front.
    // It keeps its place on the map although the import covers its rows 4 to 6: overlap alone
    // joins nothing.
    EXPECT_EQ(universe_->regions()[0].name, "Zhodani");
    EXPECT_EQ(cellsInsideRegion(universe_->regions()[1]), column(1, 1, 9));

    // A border of two separate areas gives one imported region and two regions here.
    CellSet islands = column(20, 1, 3);
    const CellSet second = column(20, 10, 12);
    islands.insert(second.begin(), second.end());
    // region() gives anchors for one area only, so getting two regions shows that the merge
    // outlines the cells and not the imported anchors.
    p.regions = {region("Sword Worlds", "", islands)};
    EXPECT_EQ(mergeImport(*universe_, p, borders).line, "2 regions.");
    EXPECT_EQ(universe_->regions().size(), 4u);
}

// Borders of one name are joined once: the last one's label and colour go to the outlines.
TEST_F(TravellerMapMergeTest, BordersOfOneNameBecomeTheRegionsOfTheirUnion) {
    ImportPayload p;
    // Rows 1 to 3 and 4 to 6 touch and become one area, while column 9 stays apart: three borders
    // give two regions.
    p.regions = {region("Third Imperium", "Im", column(1, 1, 3)),
                 region("Third Imperium", "", column(1, 4, 6)),
                 region("Third Imperium", "", column(9, 1, 3), "#0000ff")};
    // Differs from the position region() sets, so the check below can tell the last border's label
    // from the others'.
    p.regions[2].labelCoordinates = GalacticCoordinates{0, 0, 9, 2};
    MergeOptions borders{false, false, false, true};
    // The first border's allegiance still creates its faction, even though the colour is decided
    // by the last border.
    EXPECT_EQ(mergeImport(*universe_, p, borders).line, "2 regions; created 1 faction.");
    ASSERT_EQ(universe_->regions().size(), 2u);
    EXPECT_EQ(cellsInsideRegion(universe_->regions()[0]), column(1, 1, 6));
    EXPECT_EQ(cellsInsideRegion(universe_->regions()[1]), column(9, 1, 3));
    for (const Region& r : universe_->regions()) {
        EXPECT_EQ(r.labelCoordinates, (GalacticCoordinates{0, 0, 9, 2}));
        EXPECT_EQ(r.color, nearestToColorText("#0000ff"));  // the last border has no faction
    }
}

// A region whose cells cannot be computed is never removed for it: the import is outlined
// beside it, and the line says so.
TEST_F(TravellerMapMergeTest, ARegionTooLargeToJoinIsKeptAsItWas) {
    const Region huge = test::regionTooLargeToCompute("Third Imperium");
    const Region ordinary = existingRegion("Third Imperium", column(1, 1, 3));
    universe_->setRegions({huge, ordinary});
    ImportPayload p;
    p.regions = {region("Third Imperium", "", column(1, 4, 5))};
    MergeOptions borders{false, false, false, true};
    // The ordinary region is replaced by one outline and the huge one stays, so the number of
    // regions does not grow and the count is 0.
    EXPECT_EQ(mergeImport(*universe_, p, borders).line, "0 regions (1 too large to join, kept as it was).");
    ASSERT_EQ(universe_->regions().size(), 2u);
    // Compares the whole region, id included, so it must not have been rebuilt.
    EXPECT_EQ(universe_->regions()[0], huge);
    EXPECT_EQ(cellsInsideRegion(universe_->regions()[1]), column(1, 1, 5));  // the ordinary one joined
}

TEST_F(TravellerMapMergeTest, AValidPlanIsAppliedAndAStaleOneIsMadeAgain) {
    universe_->setRegions({existingRegion("Third Imperium", column(1, 1, 3))});
    ImportPayload p;
    p.regions = {region("Third Imperium", "", column(1, 4, 5))};
    MergeOptions borders{false, false, false, true};

    // A plan whose input matches is taken as it is (here a deliberately different outline).
    RegionPlan plan = planRegions(p.regions, universe_->regions());
    // Column 30 has nothing to do with the input. A region there can only come from the plan,
    // which proves it was used and not worked out again.
    plan.names.at(0).outlines = {outlineRegions(column(30, 30, 30), {}).at(0)};
    (void)mergeImport(*universe_, p, borders, &plan);
    ASSERT_EQ(universe_->regions().size(), 1u);
    EXPECT_EQ(cellsInsideRegion(universe_->regions()[0]), column(30, 30, 30));

    // The regions of that name changed after planning: the merge plans again from what is there.
    universe_->setRegions({existingRegion("Third Imperium", column(1, 1, 3))});
    // Made while the region covered rows 1 to 3, so this plan stands for a union of rows 1 to 5.
    const RegionPlan stale = planRegions(p.regions, universe_->regions());
    universe_->setRegions({existingRegion("Third Imperium", column(1, 6, 8))});
    (void)mergeImport(*universe_, p, borders, &stale);
    ASSERT_EQ(universe_->regions().size(), 1u);
    // Rows 4 to 5 from the import and 6 to 8 from the current region. Using the stale plan would
    // have given rows 1 to 5 and lost the newer region.
    EXPECT_EQ(cellsInsideRegion(universe_->regions()[0]), column(1, 4, 8));
}

// A zero is printed for a kind that was asked for, and nothing for a kind that was not, so the
// line also tells which kinds took part.
TEST_F(TravellerMapMergeTest, EmptyInputsCountZeroInEveryKindSwitchedOn) {
    EXPECT_EQ(mergeImport(*universe_, ImportPayload{}, MergeOptions{}).line,
              "0 worlds, 0 routes, 0 regions, 0 labels.");
    EXPECT_EQ(mergeImport(*universe_, ImportPayload{}, MergeOptions{false, true, true, false}).line,
              "0 routes, 0 labels.");
    // The payload carries no sector, and the merge must not make up an entry for it.
    EXPECT_TRUE(universe_->sectors().empty());
}

TEST_F(TravellerMapMergeTest, AFailedSaveStillGivesTheLineAndItsReason) {
    // A file where the universes folder should be: the save cannot write.
    std::filesystem::remove_all(storage_->universesFolder());
    testing::TempFolder::write(storage_->universesFolder(), "not a folder");
    const MergeResult result = mergeImport(*universe_, payload(), MergeOptions{});
    EXPECT_EQ(result.line, "3 worlds, 2 routes, 2 regions, 2 labels; created 3 factions.");
    ASSERT_TRUE(result.saveError);
    // Only the opening is compared, because the reason after it depends on the error met while
    // writing.
    EXPECT_TRUE(result.saveError->starts_with("Couldn't save the universe")) << *result.saveError;
    EXPECT_EQ(universe_->data().size(), 3u);  // kept in memory
}

}  // namespace
}  // namespace orv::TravellerMapImporter
