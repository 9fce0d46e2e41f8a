/*
 * Checks the job that runs after a universe is loaded: it asks a metadata service about sectors
 * that have a name label but no sector record, adds the records it gets and saves the universe. A
 * test sets the service's answers and writes universe files first, then calls start, which loads a
 * universe and sets the backfill going. Nothing moves on by itself after that: requests wait in
 * tasks_ and their results in scheduler_ until drain or a single step runs them. Results are
 * judged by the requests the server logged, the current universe's sectors, the number of saves
 * and the file text.
 */
#include "core/sectors/SectorNameBackfill.h"

#include "support/LocalHttpServer.h"
#include "support/RefusingPort.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"

#include "core/sectors/ImportedWorld.h"
#include "core/universe/UniverseFile.h"
#include "core/util/FileIO.h"
#include "core/util/HttpTransport.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orv::TravellerMapImporter {
namespace {

namespace fs = std::filesystem;
using orv::testing::LocalHttpServer;
using std::chrono::milliseconds;

// Only the sector of the position varies between labels; the hex within it is the same throughout.
StarmapLabel label(std::string text, std::string category, std::int64_t sectorX, std::int64_t sectorY) {
    StarmapLabel l;
    l.text = std::move(text);
    l.category = std::move(category);
    l.position = {sectorX, sectorY, 16, 1};
    return l;
}

// Universe files in a Documents folder, a manager over them that runs the backfill after each
// load, and a local service that answers the metadata of the sectors it knows.
class SectorNameBackfillTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextServices::setLocale("en_US");
        // The server calls this handler while a test may be changing the answers, so both sides
        // take the same mutex. A sector without an answer gets a 404.
        server_.on("/api/metadata", [this](const httplib::Request& request) {
            const std::string sector = request.get_param_value("sector");
            std::lock_guard lock(mutex_);
            const auto it = answers_.find(sector);
            return it != answers_.end() ? it->second : LocalHttpServer::Answer{404, "unknown"};
        });
    }

    void answer(const std::string& sector, LocalHttpServer::Answer reply) {
        std::lock_guard lock(mutex_);
        answers_[sector] = std::move(reply);
    }

    // A universe on the Traveller scale (a "TL" main world first) unless `traveller` is false.
    Uuid writeUniverse(const std::string& name, std::vector<StarmapLabel> labels,
                       std::vector<SectorInfo> sectors = {}, bool traveller = true) {
        auto u = VelmariUniverse::make();
        u->setName(name);
        if (traveller) {
            // Running one row through the importer gives a main world just as a real import would
            // make it, which is what puts the universe on the Traveller scale.
            auto worlds = parseSectorWorlds("Hex\tName\tUWP\n0101\tRegina\tA788899-C\n", 0, 0);
            u->setData({worlds.at(0).hexData});
        }
        u->setStarmapLabels(std::move(labels));
        u->setSectors(std::move(sectors));
        fs::create_directories(documents_.path() / "Universes");
        EXPECT_TRUE(writeFileAtomically(fileOf(u->id()), *encodeUniverse(*u)).ok());
        return u->id();
    }
    fs::path fileOf(const Uuid& id) const {
        return documents_.path() / "Universes" / (id.toString() + ".json");
    }
    std::string fileText(const Uuid& id) const { return *readFile(fileOf(id)); }

    // The order matters here. The save counter is connected before the manager exists, so no save
    // can be missed, and the manager receives the backfill as its post-load task. The closing
    // runPosted carries out the posted work of loading. The base address is captured by value
    // because the client factory is called after this method has returned.
    void start(const std::string& base) {
        backfills_ = std::make_unique<SectorNameBackfills>(tasks_, [base] {
            return TravellerMapClient(std::make_shared<CurlHttpTransport>(), {base, milliseconds(5000)});
        });
        auto storage = std::make_shared<UniverseStorage>(documents_.path(), scheduler_, log_);
        saves_ = storage->saved.connect(
            [this](const UniverseSaveOutcome& outcome) { ++saves_by_[outcome.universeID]; });
        manager_ = std::make_unique<UniverseManager>(storage, settings_, backfills_->postLoadTask());
        scheduler_.runPosted();
    }
    void start() { start(server_.baseAddress()); }

    // Runs every request and delivers every answer until the backfills are done.
    void drain() { testing::runUntilIdle(scheduler_, tasks_); }

    // Takes whatever follows the first "=" as the sector, so
    // "/api/metadata?sector=Spinward%20Marches" gives "Spinward Marches". This relies on the
    // request having a single parameter; another one after it would end up in the name.
    std::vector<std::string> askedSectors() const {
        std::vector<std::string> asked;
        for (const std::string& target : server_.targets())
            asked.push_back(httplib::detail::decode_url(target.substr(target.find('=') + 1), true));
        return asked;
    }

    // Declaration order matters: tasks_ is built from scheduler_ and log_, so it must come after
    // them. Members are destroyed in reverse, so the manager and the backfills go before the
    // runner, the scheduler and the folder they work with.
    testing::TempFolder documents_{"orv-backfill"};
    ManualScheduler scheduler_;
    CapturedLog log_;
    ManualTaskRunner tasks_{scheduler_, log_};
    MemorySettings settings_;
    LocalHttpServer server_;
    std::mutex mutex_;
    std::map<std::string, LocalHttpServer::Answer> answers_;
    std::map<Uuid, int> saves_by_;
    ScopedConnection saves_;
    std::unique_ptr<SectorNameBackfills> backfills_;
    std::unique_ptr<UniverseManager> manager_;
};

TEST_F(SectorNameBackfillTest, FetchesTheSectorsOfNameLabelsWithoutARecordAndSavesOnce) {
    // The three answers cover how a name is chosen: the first name given, the first one that isn't
    // empty ("Deneb Sector"), and the label's own text when the list has no names.
    answer("Spinward Marches", {200, R"({"Names": [{"Text": "Spinward Marches"}], "Abbreviation": "Spin"})"});
    answer("Deneb", {200, R"({"Names": [{"Text": ""}, {"Text": "Deneb Sector"}], "Abbreviation": "Dene"})"});
    answer("Trojan Reach", {200, R"({"Names": [], "Abbreviation": "Troj"})"});
    const Uuid id =
        writeUniverse("Charted",
                      {label("Spinward Marches", "Sector Name", -4, 1), label("Deneb", "Sector Name", -3, 1),
                       label("Regina", "Subsector Name", 0, 0), label("Trojan Reach", "", 9, 9),
                       label("Trojan Reach", "Sector Name", -4, 0), label("Known", "Sector Name", 5, 5)},
                      {{5, 5, "", ""}});
    start();
    drain();

    EXPECT_EQ(askedSectors(), (std::vector<std::string>{"Spinward Marches", "Deneb", "Trojan Reach"}));
    EXPECT_EQ(server_.targets()[0], "/api/metadata?sector=Spinward%20Marches");  // no milieu
    // The existing record stays first and untouched, and the new ones follow in the order of their
    // labels.
    const auto& sectors = manager_->current()->sectors();
    EXPECT_EQ(sectors, (std::vector<SectorInfo>{{5, 5, "", ""},
                                                {-4, 1, "Spinward Marches", "Spin"},
                                                {-3, 1, "Deneb Sector", "Dene"},
                                                {-4, 0, "Trojan Reach", "Troj"}}));
    // Three records were added but the file was saved once, after the last answer.
    EXPECT_EQ(saves_by_[id], 1);
    EXPECT_NE(fileText(id).find("Deneb Sector"), std::string::npos);
    EXPECT_EQ(backfills_->running(), 0u);
}

// Sector 1,1 first asks for "Old Name", gets a 404 and moves on to its second label. Sector 2,2
// succeeds with its first label, so the second is never asked. "Reft" is still requested twice
// because the answer for one sector is not reused for another.
TEST_F(SectorNameBackfillTest, ASecondLabelOfTheSameSectorIsAskedOnlyWhenTheFirstFailed) {
    answer("Reft", {200, R"({"Names": [{"Text": "Reft Sector"}]})"});
    const Uuid id = writeUniverse("Two labels",
                                  {label("Old Name", "Sector Name", 1, 1), label("Reft", "Sector Name", 1, 1),
                                   label("Reft", "Sector Name", 2, 2), label("Reft", "Sector Name", 2, 2)});
    start();
    drain();
    EXPECT_EQ(askedSectors(), (std::vector<std::string>{"Old Name", "Reft", "Reft"}));
    // An answer without an abbreviation still makes a record, with that text left empty.
    EXPECT_EQ(manager_->current()->sectors(),
              (std::vector<SectorInfo>{{1, 1, "Reft Sector", ""}, {2, 2, "Reft Sector", ""}}));
    EXPECT_EQ(saves_by_[id], 1);
}

TEST_F(SectorNameBackfillTest, NothingToAskOrNothingGotIsNoSave) {
    struct Case {
        const char* name;
        bool traveller;
        std::vector<StarmapLabel> labels;
    };
    const Case cases[] = {
        {"another scale", false, {label("Reft", "Sector Name", 1, 1)}},
        {"only other categories", true, {label("Reft", "Subsector Name", 1, 1), label("Reft", "", 1, 1)}},
        {"every answer fails",
         true,
         {label("Nowhere", "Sector Name", 1, 1), label("Elsewhere", "Sector Name", 2, 1)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rounds share one fixture, so the request log and the universe files of the round
        // before must go first. Otherwise old requests would be counted, and the manager could
        // open an earlier universe.
        server_.clearLog();
        fs::remove_all(documents_.path() / "Universes");
        const Uuid id = writeUniverse(c.name, c.labels, {}, c.traveller);
        const std::string before = fileText(id);
        start();
        drain();
        EXPECT_EQ(saves_by_[id], 0);
        EXPECT_EQ(fileText(id), before);
        EXPECT_TRUE(manager_->current()->sectors().empty());
        // A 404 doesn't stop the run, so both sectors are asked. The other two cases must not send
        // any request at all.
        if (std::string(c.name) == "every answer fails")
            EXPECT_EQ(server_.targets().size(), 2u);
        else
            EXPECT_TRUE(server_.targets().empty());
    }
}

// A refused connection ends the whole run, unlike a 404, which only moves it on to the next label.
// Three labels in three sectors would otherwise make three requests.
TEST_F(SectorNameBackfillTest, OfflineItStopsAfterTheFirstFailure) {
    // A port that refuses every connection.
    const testing::RefusingPort refusing;
    ASSERT_EQ(refusing.failure(), "");

    const Uuid id = writeUniverse(
        "Offline",
        {label("A", "Sector Name", 1, 1), label("B", "Sector Name", 2, 1), label("C", "Sector Name", 3, 1)});
    start(refusing.baseAddress());
    scheduler_.runPosted();
    // Stepping by hand, instead of calling drain, shows the queue right after the first failure
    // has been delivered. drain would run a second request and leave the queue empty either way.
    ASSERT_TRUE(tasks_.runNext());
    scheduler_.runPosted();
    EXPECT_EQ(tasks_.queued(), 0u);  // no second request
    EXPECT_EQ(saves_by_[id], 0);
    EXPECT_TRUE(manager_->current()->sectors().empty());
}

TEST_F(SectorNameBackfillTest, SwitchingUniverseMeanwhileLeavesBothUniversesAndFilesAlone) {
    // The delay keeps the request open for 300 ms. The test switches universes after about 100 ms,
    // while the answer is still on its way.
    answer("Slow", {200, R"({"Names": [{"Text": "Slow Sector"}]})", "application/json", milliseconds(300)});
    const Uuid first =
        writeUniverse("A first", {label("Slow", "Sector Name", 1, 1), label("Slow", "Sector Name", 2, 1)});
    const Uuid second = writeUniverse("B second", {});
    // The stored id makes the manager open the first universe on start, which the assertion below
    // confirms.
    settings_.setString(UniverseManager::kLastUniverseIDKey, first.toString());
    start();
    ASSERT_EQ(manager_->current()->id(), first);
    const std::string firstBefore = fileText(first);
    const std::string secondBefore = fileText(second);
    // Holds on to the first universe after the switch, so that its sectors can still be checked at
    // the end.
    const auto firstUniverse = manager_->current();

    // The request is on its way when the referee opens the other universe.
    std::thread worker([this] { tasks_.runNext(); });
    std::this_thread::sleep_for(milliseconds(100));
    manager_->openUniverse(second);
    // The worker must be finished before drain uses the same task runner, and a thread that can
    // still be joined must not be destroyed.
    worker.join();
    drain();

    EXPECT_EQ(manager_->current()->id(), second);
    EXPECT_TRUE(manager_->current()->sectors().empty());
    EXPECT_TRUE(firstUniverse->sectors().empty());
    // The second label lies in another sector and would have been asked next, so a single request
    // shows that the run ended with the switch.
    EXPECT_EQ(server_.targets().size(), 1u);
    EXPECT_EQ(saves_by_[first], 0);
    EXPECT_EQ(saves_by_[second], 0);
    EXPECT_EQ(fileText(first), firstBefore);
    EXPECT_EQ(fileText(second), secondBefore);
}

TEST_F(SectorNameBackfillTest, AtMostOneRunsPerUniverse) {
    answer("Reft", {200, R"({"Names": [{"Text": "Reft"}]})"});
    const Uuid id = writeUniverse("Once", {label("Reft", "Sector Name", 1, 1)});
    start();
    EXPECT_EQ(backfills_->running(), 1u);
    // The same universe loaded again before the first run got its answer.
    PostLoadContext again{manager_->current(), [this] { return manager_->current(); }};
    backfills_->start(again);
    EXPECT_EQ(backfills_->running(), 1u);
    drain();
    // The second start was ignored rather than put off until later: even after everything has run,
    // there is one request and one save.
    EXPECT_EQ(server_.targets().size(), 1u);
    EXPECT_EQ(saves_by_[id], 1);
}

}  // namespace
}  // namespace orv::TravellerMapImporter
