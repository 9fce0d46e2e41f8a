/*
 * Drives a whole import through the session: requests on a task runner, the answer posted back to
 * the scheduler, borders outlined in a further task, then the merge into the open universe and one
 * save. Both the runner and the scheduler are manual, so nothing moves until a test calls drain()
 * or a single step. That lets tests cancel, switch universes or drop the session at a chosen
 * moment. Where a request must be caught halfway, a thread runs the task while the server delays
 * its answer.
 */
#include "core/sectors/TravellerMapImportSession.h"

#include "support/LocalHttpServer.h"
#include "support/RunUntilIdle.h"
#include "support/TempFolder.h"
#include "support/TravellerMapFixture.h"

#include "core/universe/UniverseManager.h"
#include "core/util/HttpTransport.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/TextServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace orv::TravellerMapImporter {
namespace {

using orv::testing::LocalHttpServer;
using orv::testing::TravellerMapFixture;
using std::chrono::milliseconds;

class TravellerMapImportSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        TextServices::setLocale("en_US");
        TravellerMapFixture::serveAll(server_);
        storage_ = std::make_shared<UniverseStorage>(documents_.path(), scheduler_, log_);
        saves_ = storage_->saved.connect([this](const UniverseSaveOutcome&) { ++saveCount_; });
        manager_ = std::make_unique<UniverseManager>(storage_, settings_);
        // Runs what creating the manager has posted, so that a universe is open before the session
        // is made.
        scheduler_.runPosted();
        session_ = makeSession();
        session_->setSectorName("Fixture Marches");
        // The signal also fires for changes other than progress, so a text is recorded only when
        // it differs from the last one.
        changes_ = session_->changed.connect([this] {
            if (session_->progress() && (progress_.empty() || progress_.back() != *session_->progress()))
                progress_.push_back(*session_->progress());
        });
        // Reset last, so that saves made while setting up don't count towards a test.
        saveCount_ = 0;
    }

    std::unique_ptr<TravellerMapImportSession> makeSession() {
        const std::string base = server_.baseAddress();
        // The address is captured by value, so the factory holds no reference to the fixture.
        return std::make_unique<TravellerMapImportSession>(*manager_, tasks_, scheduler_, [base] {
            return TravellerMapClient(std::make_shared<CurlHttpTransport>(), {base, milliseconds(5000)});
        });
    }

    // Alternates between the two queues until both are empty, as a task's answer may itself start
    // another task.
    void drain() { testing::runUntilIdle(scheduler_, tasks_); }

    VelmariUniverse& universe() { return *manager_->current(); }

    // Members are destroyed in reverse order. The connections come last so that they go first,
    // before the session and storage they listen to; the session goes before the manager it refers
    // to, and the folder outlives everything that writes to it.
    testing::TempFolder documents_{"orv-tmap-session"};
    ManualScheduler scheduler_;
    CapturedLog log_;
    ManualTaskRunner tasks_{scheduler_, log_};
    MemorySettings settings_;
    LocalHttpServer server_;
    std::shared_ptr<UniverseStorage> storage_;
    std::unique_ptr<UniverseManager> manager_;
    std::unique_ptr<TravellerMapImportSession> session_;
    std::vector<std::string> progress_;
    int saveCount_ = 0;
    ScopedConnection saves_;
    ScopedConnection changes_;
};

TEST_F(TravellerMapImportSessionTest, ImportsTheSectorAndSaysWhatItAdded) {
    ASSERT_TRUE(session_->canImport());
    // Starting only queues the work, so the running state can be checked here before any request
    // is made.
    session_->startImport();
    EXPECT_TRUE(session_->isImporting());
    EXPECT_FALSE(session_->canImport());
    drain();

    EXPECT_FALSE(session_->isImporting());
    EXPECT_EQ(session_->errorMessage(), std::nullopt);
    EXPECT_EQ(session_->resultMessage(), "6 worlds, 3 routes, 2 regions, 4 labels; created 5 factions.");
    EXPECT_EQ(universe().data().size(), 6u);
    EXPECT_EQ(universe().rutters().size(), 3u);
    EXPECT_EQ(universe().regions().size(), 2u);
    EXPECT_EQ(universe().sectors(), (std::vector<SectorInfo>{{-1, 0, "Fixture Marches", "Fixm"}}));
    // Worlds, routes, regions and labels are merged under a single save, not one for each kind.
    EXPECT_EQ(saveCount_, 1);
    EXPECT_EQ(progress_,
              (std::vector<std::string>{
                  "Finding the sector (1 of 4)\u2026", "Asking for the allegiance names (2 of 4)\u2026",
                  "Asking for the worlds (3 of 4)\u2026",
                  "Asking for routes, borders and labels (4 of 4)\u2026", "Outlining the borders\u2026"}));

    // The same import again adds no second world, route, label or faction.
    session_->startImport();
    EXPECT_EQ(session_->resultMessage(), std::nullopt);  // cleared at once
    drain();
    EXPECT_EQ(session_->resultMessage(), "0 worlds (6 existing skipped), 0 routes, 0 regions, 0 labels.");
}

// The first request fails, so the merge is never reached: no world, no save, and the form is ready
// for another try.
TEST_F(TravellerMapImportSessionTest, AFailedRequestIsShownAndChangesNothing) {
    server_.serve("/api/coordinates", {404, ""});
    session_->startImport();
    drain();
    EXPECT_EQ(session_->errorMessage(),
              "Couldn't find a sector named \u201CFixture Marches\u201D on Traveller Map.");
    EXPECT_EQ(session_->resultMessage(), std::nullopt);
    EXPECT_TRUE(universe().data().empty());
    EXPECT_EQ(saveCount_, 0);
    EXPECT_TRUE(session_->canImport());
}

TEST_F(TravellerMapImportSessionTest, AnswersForAUniverseNoLongerOpenAreNotMerged) {
    const auto first = manager_->current();
    session_->startImport();
    // The requests are still queued at this point, so the answers arrive when another universe is
    // open. Neither universe may receive them.
    manager_->createUniverse("Second");
    ASSERT_NE(manager_->current(), first);
    // Creating the second universe may save it, which is not what this test counts.
    saveCount_ = 0;
    drain();
    EXPECT_EQ(session_->errorMessage(), std::string(ImportFormText::kUniverseChanged));
    EXPECT_TRUE(first->data().empty());
    EXPECT_TRUE(universe().data().empty());
    EXPECT_EQ(saveCount_, 0);
}

// The first answer is held for 300 ms and cancel comes after about 100 ms, in the middle of that
// request. The session can't interrupt it and only reports that it is cancelling until the request
// returns.
TEST_F(TravellerMapImportSessionTest, CancelStopsAfterTheRequestUnderWayAndMergesNothing) {
    server_.serve("/api/coordinates",
                  {200, TravellerMapFixture::kCoordinates, "application/json", milliseconds(300)});
    session_->startImport();
    std::thread worker([this] { tasks_.runNext(); });
    std::this_thread::sleep_for(milliseconds(100));
    session_->cancelImport();
    EXPECT_TRUE(session_->isCancelling());
    // The worker must be finished before drain() takes tasks from the same runner.
    worker.join();
    drain();
    EXPECT_EQ(server_.targets().size(), 1u);  // the position only
    EXPECT_FALSE(session_->isImporting());
    EXPECT_EQ(session_->errorMessage(), std::string(ImportFormText::kCancelled));
    EXPECT_TRUE(universe().data().empty());
    EXPECT_EQ(saveCount_, 0);
}

// Unlike a running request, the outlining needs no waiting for: the session is free again as soon
// as cancel returns.
TEST_F(TravellerMapImportSessionTest, CancelWhileTheBordersAreOutlinedStopsAtOnce) {
    session_->startImport();
    tasks_.runNext();        // the requests
    scheduler_.runPosted();  // their answer, which starts the outlines
    ASSERT_EQ(session_->progress(), "Outlining the borders\u2026");
    session_->cancelImport();
    EXPECT_FALSE(session_->isImporting());
    EXPECT_EQ(session_->errorMessage(), std::string(ImportFormText::kCancelled));
    // Runs the outline task that is still queued. Its late result must neither merge anything nor
    // replace the message.
    drain();
    EXPECT_EQ(session_->errorMessage(), std::string(ImportFormText::kCancelled));
    EXPECT_TRUE(universe().data().empty());
    EXPECT_TRUE(universe().regions().empty());
    EXPECT_EQ(saveCount_, 0);
    EXPECT_TRUE(session_->canImport());
}

TEST_F(TravellerMapImportSessionTest, AScreenLeftMeanwhileDropsTheAnswers) {
    // The metadata is the last request, so the delay keeps the worker busy while the session is
    // destroyed under it.
    server_.serve("/api/metadata",
                  {200, TravellerMapFixture::kMetadata, "application/json", milliseconds(200)});
    session_->startImport();
    std::thread worker([this] { tasks_.runNext(); });
    std::this_thread::sleep_for(milliseconds(50));
    // The slot reads session_, so it is disconnected before that pointer is emptied.
    changes_.disconnect();
    session_.reset();
    worker.join();
    drain();
    EXPECT_TRUE(universe().data().empty());
    EXPECT_EQ(saveCount_, 0);
}

// Options changed while the requests run still count. Routes switched off now are left out of the
// merge and of the sentence, and one faction fewer is created than in the full import: 4 instead
// of 5.
TEST_F(TravellerMapImportSessionTest, TheMergeReadsTheOptionsWhenItStarts) {
    session_->startImport();
    session_->setImportRoutes(false);  // switched off while the requests run
    session_->setOverwriteExisting(true);
    drain();
    EXPECT_EQ(session_->resultMessage(), "6 worlds, 2 regions, 4 labels; created 4 factions.");
    EXPECT_TRUE(universe().rutters().empty());
}

TEST_F(TravellerMapImportSessionTest, AFailedSaveIsShownInRedWithTheLine) {
    // A plain file now stands where the folder was, so every write below it fails.
    std::filesystem::remove_all(storage_->universesFolder());
    testing::TempFolder::write(storage_->universesFolder(), "not a folder");
    // Written before the save returns, then on a worker: the line turns red once it lands.
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background ? "background write" : "inline write");
        // The first pass writes inline; from the second on, the storage hands its writes to the
        // same runner that drain() empties.
        if (background)
            storage_->setTaskRunner(&tasks_);
        session_->startImport();
        drain();
        EXPECT_EQ(session_->resultMessage(), std::nullopt);
        ASSERT_TRUE(session_->errorMessage());
        // The second import finds the first one's worlds in memory.
        const std::string line = background ? "0 worlds (6 existing skipped)" : "6 worlds, 3 routes";
        // A failed save doesn't undo the merge, so the line still says what was added, followed by
        // the reason.
        EXPECT_TRUE(session_->errorMessage()->starts_with(line)) << *session_->errorMessage();
        EXPECT_NE(session_->errorMessage()->find("Couldn't save the universe"), std::string::npos);
    }
    // Back to inline writing before teardown, when nothing drains the runner any more.
    storage_->setTaskRunner(nullptr);
}

}  // namespace
}  // namespace orv::TravellerMapImporter
