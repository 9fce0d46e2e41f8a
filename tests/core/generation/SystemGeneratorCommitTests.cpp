// Committing the shown system into a saved universe: where the hex record goes, what it holds,
// and that one commit is one change and one write.

#include "core/generation/SystemGenerator.h"
#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "core/util/Scheduler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace orv {
namespace {

// The random id and the name "Old" make the record recognisable, so a test can tell whether it was
// kept or replaced.
HexData hexAt(std::int64_t column, std::int64_t row) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = {0, 0, column, row};
    hex.starSystem.id = Uuid::random();
    hex.starSystem.name = "Old";
    return hex;
}

// A saved universe in a temporary folder, with counters for writes and changes. The order of the
// members matters: storage is built from documents, scheduler and log, and the connections need
// storage, universe and the counters. Members are destroyed in reverse, so the connections go
// before what their callbacks use.
struct Fixture {
    testing::TempFolder documents{"orv-generator"};
    ManualScheduler scheduler;
    CapturedLog log;
    std::shared_ptr<UniverseStorage> storage =
        std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
    std::shared_ptr<VelmariUniverse> universe = VelmariUniverse::make();
    const HexData first = hexAt(1, 1);
    const HexData second = hexAt(2, 2);
    int writes = 0;
    int changes = 0;
    // Adds 1 only for a save that reports no error, so the write counts below also say that the
    // saves succeeded.
    ScopedConnection onSave =
        storage->saved.connect([this](const UniverseSaveOutcome& o) { writes += !o.error; });
    ScopedConnection onChange = universe->changed.connect([this](const UniverseChange&) { ++changes; });
    SystemGenerator generator;

    Fixture() {
        universe->setStorage(storage);
        universe->setData({first, second});
        // Attaching the storage and filling the universe may already have raised the counters.
        // Resetting them here lets a test count its own commits from zero.
        writes = 0;
        changes = 0;
    }

    void target(std::int64_t column, std::int64_t row) {
        generator.options().homeworldColumn = column;
        generator.options().homeworldRow = row;
    }
};

// Gathers the ids of the system, its stars and their worlds. Being a set, it would swallow a
// duplicate, and the size checks below rely on that.
std::set<Uuid> idsOf(const StarSystem& system) {
    std::set<Uuid> ids{system.id};
    for (const Star& star : system.stars) {
        ids.insert(star.id);
        for (const WorldData& world : star.worlds)
            ids.insert(world.id);
    }
    return ids;
}

TEST(SystemGeneratorCommit, ReplacesTheOccupiedHexInPlaceAndSavesOnce) {
    Fixture f;
    f.target(2, 2);
    EXPECT_EQ(f.generator.commitButtonLabel(*f.universe), "Replace");
    SystemGenerator::Options& o = f.generator.options();
    o.systemName = "New Hope";
    o.systemNotes = "Rolled at the table";
    o.velmarisAware = false;
    o.satharAware = true;
    o.otherAware = true;
    o.surveyed = true;
    // A copy, taken before the commit, so that the later comparison can show that the generator's
    // own system was not altered.
    const StarSystem shown = f.generator.starSystem();

    f.generator.commitSystem(*f.universe);
    EXPECT_EQ(f.changes, 1);
    EXPECT_EQ(f.writes, 1);
    const auto& data = f.universe->data();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0], f.first);
    const HexData& stored = data[1];
    // Replacing keeps the position in the list and the coordinates, but the hex record itself gets
    // a new id.
    EXPECT_NE(stored.id, f.second.id);
    EXPECT_EQ(stored.coordinates, f.second.coordinates);
    EXPECT_EQ(stored.notes, "Rolled at the table");

    // The name and the four flags come from the options and go only into the stored copy;
    // everything else, ids included, must equal the shown system.
    StarSystem expected = shown;
    expected.name = "New Hope";
    expected.velmaris = false;
    expected.sathar = expected.other = expected.surveyed = true;
    EXPECT_EQ(stored.starSystem, expected);
    EXPECT_EQ(f.generator.starSystem(), shown);  // the state's own system stays
}

TEST(SystemGeneratorCommit, AnEmptyHexGetsTheRecordAppended) {
    Fixture f;
    f.target(3, 3);
    EXPECT_EQ(f.generator.commitButtonLabel(*f.universe), "Save");
    f.generator.commitSystem(*f.universe);
    ASSERT_EQ(f.universe->data().size(), 3u);
    EXPECT_EQ(f.universe->data()[2].coordinates, (GalacticCoordinates{0, 0, 3, 3}));
    EXPECT_EQ(f.universe->data()[2].starSystem.name, "");
    EXPECT_EQ(f.universe->data()[2].starSystem.id, f.generator.starSystem().id);
    // The test never runs the scheduler, so the write has to be finished when commitSystem
    // returns.
    EXPECT_EQ(f.writes, 1);
    EXPECT_EQ(f.generator.commitButtonLabel(*f.universe), "Replace");
}

TEST(SystemGeneratorCommit, CommittingTheSameSystemTwiceGivesTheSecondCopyFreshIds) {
    Fixture f;
    f.target(5, 5);
    f.generator.commitSystem(*f.universe);
    f.target(6, 6);
    f.generator.commitSystem(*f.universe);
    ASSERT_EQ(f.universe->data().size(), 4u);
    const StarSystem& one = f.universe->data()[2].starSystem;
    const StarSystem& two = f.universe->data()[3].starSystem;
    // The first commit stores the system under the generator's own ids; only a repeat commit of
    // the same system needs new ones.
    EXPECT_EQ(idsOf(one), idsOf(f.generator.starSystem()));
    std::set<Uuid> both = idsOf(one);
    // merge moves over just the ids that are not yet present. A single shared id would leave the
    // set smaller than twice the size of one system.
    both.merge(idsOf(two));
    EXPECT_EQ(both.size(), 2 * idsOf(one).size()) << "an id names two things";
    // Apart from the ids, the copies are the same system.
    EXPECT_EQ(two.allWorlds().size(), one.allWorlds().size());
    EXPECT_EQ(two.mainWorld()->uwp, one.mainWorld()->uwp);

    // Once more at the same hex: the second copy is replaced, nothing is added.
    f.generator.commitSystem(*f.universe);
    ASSERT_EQ(f.universe->data().size(), 4u);
    EXPECT_EQ(f.universe->data()[3].coordinates, (GalacticCoordinates{0, 0, 6, 6}));

    // A newly generated system goes in under its own ids again.
    f.generator.generateSystem();
    f.target(7, 7);
    f.generator.commitSystem(*f.universe);
    // Committing the old system repeatedly must not affect the new one: generateSystem starts
    // over, and the first commit after it keeps the generator's ids.
    EXPECT_EQ(f.universe->data().back().starSystem.id, f.generator.starSystem().id);
}

TEST(SystemGeneratorCommit, MainWorldEditsAreCommitted) {
    Fixture f;
    WorldData edited = *f.generator.mainWorld();
    edited.uwp.starport = Starport::typeE;
    edited.name = "Edited";
    ASSERT_TRUE(f.generator.setMainWorld(edited));
    f.target(9, 9);
    f.generator.commitSystem(*f.universe);
    // Compares the whole world, so the id must survive the commit along with the edited starport
    // and name.
    EXPECT_EQ(f.universe->data().back().starSystem.mainWorld(), edited);
}

}  // namespace
}  // namespace orv
