// Edit scopes and save modes: how many notifications and writes one action makes, and when.

#include "core/universe/UniverseStorage.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

using namespace std::chrono_literals;

// A saved universe on a manual clock, counting notifications, writes and save-state reports.
struct Fixture {
    // Members are built top to bottom and destroyed in reverse, so the folder, scheduler and log
    // exist before the storage that receives them.
    testing::TempFolder documents{"orv-edit"};
    ManualScheduler scheduler;
    CapturedLog log;
    std::shared_ptr<UniverseStorage> storage = std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
    std::shared_ptr<VelmariUniverse> u = VelmariUniverse::make();
    int writes = 0;
    std::vector<UniverseChange> changes;
    std::vector<SaveState> states;
    // Counts successful saves only: !o.error adds 1 without an error and 0 with one. The
    // connections come last so that they go before the counters their lambdas reach through this;
    // for the same reason a Fixture must stay at the address where it was built.
    ScopedConnection c1 =
        storage->saved.connect([this](const UniverseSaveOutcome& o) { writes += !o.error; });
    ScopedConnection c2 = u->changed.connect([this](const UniverseChange& c) { changes.push_back(c); });
    ScopedConnection c3 = u->saveStateChanged.connect([this](SaveState s) { states.push_back(s); });

    // The listeners are already connected here and the tests count from zero, so attaching the
    // storage must by itself cause no write, change or state report.
    Fixture() { u->setStorage(storage); }
};

Traveller named(std::string name) {
    Traveller t;
    t.name = std::move(name);
    return t;
}

TEST(UniverseEdit, AScopeWithThreeEditsNotifiesOnceAndSavesOnce) {
    Fixture f;
    const Traveller a = named("A"), b = named("B");
    {
        auto edit = f.u->beginEdit(SaveMode::now);
        f.u->insert(a);
        f.u->insert(b);
        f.u->setName("Renamed");
        EXPECT_TRUE(f.changes.empty());
        EXPECT_EQ(f.writes, 0);
    }
    ASSERT_EQ(f.changes.size(), 1u);
    // The fields do not follow the order of the edits: name was set last but is listed first. The
    // inserted ids below do follow the order of the inserts.
    EXPECT_EQ(f.changes[0].fields(),
              (std::vector<UniverseField>{UniverseField::name, UniverseField::travellers}));
    EXPECT_EQ(f.changes[0].records(UniverseField::travellers).inserted, (std::vector<Uuid>{a.id, b.id}));
    EXPECT_EQ(f.writes, 1);
}

TEST(UniverseEdit, NestedScopesReportWhenTheOutermostCloses) {
    Fixture f;
    auto outer = f.u->beginEdit();
    {
        auto inner = f.u->beginEdit(SaveMode::now);
        f.u->insert(named("A"));
    }
    // The inner scope has closed, but with outer still open that must neither report the change
    // nor end the editing.
    EXPECT_TRUE(f.changes.empty());
    EXPECT_TRUE(f.u->isEditing());
    outer.close();
    outer.close();  // a second close does nothing
    EXPECT_FALSE(f.u->isEditing());
    EXPECT_EQ(f.changes.size(), 1u);
    EXPECT_EQ(f.writes, 1);
}

TEST(UniverseEdit, AScopeWithoutChangesNeitherNotifiesNorSaves) {
    Fixture f;
    f.u->insert(named("A"));
    f.changes.clear();
    const int before = f.writes;
    {
        auto edit = f.u->beginEdit(SaveMode::now);
        // An id that is not in the list and a name equal to the current one change nothing, and
        // SaveMode::now does not force a write for them.
        f.u->remove<Traveller>(Uuid::random());
        f.u->setName(f.u->name());
    }
    EXPECT_TRUE(f.changes.empty());
    EXPECT_EQ(f.writes, before);
}

// When each kind of edit reaches the file.
TEST(UniverseEdit, EachEditSavesAsItsFieldOrItsModeSays) {
    struct Case {
        const char* name;
        std::function<void(VelmariUniverse&)> act;
        // Both counts are totals since the fixture was made: 1, 1 means one write at once and no
        // second one later, while 0, 1 means the only write came with the delay.
        int writesAtOnce;
        int writesAfterDelay;
    };
    const std::vector<Case> cases = {
        {"a record list saves at once", [](VelmariUniverse& u) { u.insert(named("A")); }, 1, 1},
        {"a display setting after 0.4 s", [](VelmariUniverse& u) { u.setMapShowLabels(false); }, 0, 1},
        {"a burst of display settings once",
         [](VelmariUniverse& u) {
             u.setMapViewMode(MapViewMode::player);
             u.setSelectedFactionIDs({Uuid::random()});
             u.setMapFilterTradeClasses({TradeClass::garden});
         },
         0, 1},
        {"the transform never",
         [](VelmariUniverse& u) {
             u.setMapTransform(MapTransform{2, {0, 0}});
         },
         0, 0},
        {"a race from the world panel never", [](VelmariUniverse& u) { u.addCustomRace("Hiver"); }, 0, 0},
        {"an import that adds races at once",
         [](VelmariUniverse& u) {
             auto edit = u.beginEdit(SaveMode::now);
             u.addCustomRace("Hiver");
             u.upsertSector({0, 0, "Reft", ""});
         },
         1, 1},
        {"a Traveller edited in place after 0.4 s",
         [](VelmariUniverse& u) {
             u.edit<Traveller>(
                 u.travellers()[0].id, [](Traveller& t) { t.cash += 100; }, kTravellerEditedInPlace);
         },
         0, 1},
        {"a Traveller replaced by the detail binding after 0.4 s",
         [](VelmariUniverse& u) {
             Traveller t = u.travellers()[0];
             t.notes = "Met the Duke";
             u.replace(t, kTravellerEditedInPlace);
         },
         0, 1},
        {"a Traveller deleted at once", [](VelmariUniverse& u) { u.remove<Traveller>(u.travellers()[0].id); },
         1, 1},
        {"a scope that saves nothing",
         [](VelmariUniverse& u) {
             // The scope's mode covers edits that name none themselves, so it holds back the
             // immediate save of insert as well as the delayed one of the label setting.
             auto edit = u.beginEdit(SaveMode::none);
             u.insert(named("B"));
             u.setMapShowLabels(false);
         },
         0, 0},
        {"an immediate edit inside a quiet scope still saves",
         [](VelmariUniverse& u) {
             auto edit = u.beginEdit(SaveMode::none);
             // The mode passed to the edit itself beats the quiet mode of the scope around it.
             u.insert(named("B"), SaveMode::now);
         },
         1, 1},
        {"a display setting and a record in one action: at once",
         [](VelmariUniverse& u) {
             // The more urgent of the two saves wins and covers both edits, leaving nothing to
             // wait for the delay.
             auto edit = u.beginEdit();
             u.setMapShowLabels(false);
             u.insert(named("B"));
         },
         1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Gives the cases a travellers()[0] to work on; SaveMode::none keeps this setup out of the
        // write count.
        f.u->setTravellers({named("Kept")}, SaveMode::none);
        c.act(*f.u);
        EXPECT_EQ(f.writes, c.writesAtOnce);
        // 399 ms plus 1 ms lands exactly on the 0.4 s delay, so a save that comes early or late
        // fails. The further 10 s show that no extra write follows.
        f.scheduler.advance(399ms);
        EXPECT_EQ(f.writes, c.writesAtOnce);
        f.scheduler.advance(1ms);
        EXPECT_EQ(f.writes, c.writesAfterDelay);
        f.scheduler.advance(10s);
        EXPECT_EQ(f.writes, c.writesAfterDelay);
    }
}

TEST(UniverseEdit, AnImmediateEditTakesTheWaitingDebouncedSaveAlong) {
    Fixture f;
    f.u->setMapShowLabels(false);
    EXPECT_EQ(f.u->saveState(), SaveState::pending);
    f.u->insert(named("A"));
    EXPECT_EQ(f.writes, 1);
    EXPECT_EQ(f.u->saveState(), SaveState::idle);
    // Had the delayed save survived the immediate one, this second would bring the count to 2.
    f.scheduler.advance(1s);
    EXPECT_EQ(f.writes, 1);
}

TEST(UniverseEdit, SaveStateTravelsOnItsOwnSignal) {
    Fixture f;
    f.u->setMapShowLabels(false);
    f.scheduler.advance(400ms);
    EXPECT_EQ(f.states, (std::vector<SaveState>{SaveState::pending, SaveState::idle}));
    ASSERT_EQ(f.changes.size(), 1u);
    EXPECT_EQ(f.changes[0].fields(), std::vector<UniverseField>{UniverseField::mapShowLabels});
}

TEST(UniverseEdit, AUniverseWithoutStorageSavesNothingByItself) {
    auto u = VelmariUniverse::make();
    u->insert(named("A"));
    u->setMapShowLabels(false);
    EXPECT_FALSE(u->hasPendingSave());
    EXPECT_FALSE(u->save().ok());
}

// A listener may open another universe, dropping the last owner of the one that notified.
TEST(UniverseEdit, AListenerMayReleaseTheUniverseThatNotified) {
    Fixture f;
    std::weak_ptr<VelmariUniverse> weak = f.u;
    // Runs in the middle of insert and drops the only shared_ptr the test holds, so insert must
    // keep the universe alive until it is done with it.
    ScopedConnection release = f.u->changed.connect([&](const UniverseChange&) { f.u.reset(); });
    VelmariUniverse* raw = f.u.get();
    raw->insert(named("A"));
    // Once insert has returned, nothing may still own the universe, the storage included; the
    // write must have happened all the same.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(f.writes, 1);
}

}  // namespace
}  // namespace orv
