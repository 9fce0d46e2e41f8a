// The campaign store with the application's threads: the start-up read on a worker, the writes
// on the shared store writer.

#include "core/campaign/CampaignSaveWatch.h"
#include "core/campaign/Gamemastering.h"
#include "core/campaign/StoreTestData.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/StoreWriter.h"
#include "support/TempFolder.h"
#include "support/ThreadTaskRunner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

namespace orv {
namespace {

using testing::Changes;
using testing::codes;
using testing::fileText;
using testing::listed;
using testing::made;
using testing::TempFolder;
using testing::Writes;

// A campaign with a log long enough that writing it takes a while.
Campaign withLog(std::string code, int notes) {
    // The loop adds `notes` entries on top of whatever the test campaign starts with. Each body is
    // 400 characters, so 3000 notes put 1,200,000 characters of content into the list file.
    Campaign c = made(std::move(code));
    for (int i = 0; i < notes; ++i) {
        CampaignNote note;
        note.number = i + 1;
        note.title = "Session " + std::to_string(i);
        note.content = std::string(400, 'x');
        c.notes.push_back(std::move(note));
    }
    return c;
}

// What the list file holds now.
std::vector<Campaign> onDisk(const TempFolder& folder) {
    // A list that fails to decode comes back as an empty vector, so a caller's at(0) throws and
    // fails its test instead of reading past the end.
    auto read = decodeCampaignList(fileText(folder / "OV_campaigns.json").value_or(""), testing::readingAt());
    return read ? read->campaigns.toVector() : std::vector<Campaign>{};
}

// With the manual runner and scheduler nothing runs until the test asks for it, so the three
// stages can be checked apart: read not run, read run but not delivered, read delivered.
TEST(GamemasteringThreads, NothingIsChangedOrWrittenBeforeTheStartUpReadIsIn) {
    TempFolder folder;
    TempFolder::write(folder / "OV_campaigns.json", "[" + listed("A") + ", " + listed("B") + "]");
    TempFolder::write(folder / "OV_selectedCampaignCode.txt", "B");
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks(scheduler, log);
    Gamemastering store(Uuid::random(), {}, AppPaths{{}, folder.path()}, log, {&tasks, nullptr});
    Changes changes(store);
    EXPECT_FALSE(store.loaded());
    EXPECT_TRUE(store.isInitializing());
    EXPECT_TRUE(store.campaigns().empty());
    // An early insert and an early save both fail with the same text. They are refused, not
    // queued: the list seen after the load is A and B, without C.
    EXPECT_EQ(store.insert(made("C")).error(), Gamemastering::kNotLoadedText);
    EXPECT_EQ(store.saveCampaigns().error(), Gamemastering::kNotLoadedText);
    // This early choice is dropped rather than remembered. If it were applied later, the selection
    // after the load would be A and not the B that the file names.
    store.setSelectedCampaignCode("A");
    EXPECT_EQ(store.selectedCampaignCode(), std::nullopt);
    EXPECT_TRUE(changes.seen.empty());

    ASSERT_TRUE(tasks.runNext());
    EXPECT_FALSE(store.loaded());  // read, not yet handed over
    scheduler.runPosted();
    EXPECT_TRUE(store.loaded());
    EXPECT_EQ(codes(store), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(store.selectedCampaignCode(), "B");
    // List, loaded state and selection arrive in one notification, so a listener never sees the
    // campaigns without the selection that belongs to them.
    ASSERT_EQ(changes.seen.size(), 1u);
    EXPECT_TRUE(changes.seen[0].loaded);
    EXPECT_TRUE(changes.seen[0].campaigns.wholeList);
    EXPECT_TRUE(changes.seen[0].selection);
    EXPECT_EQ(TempFolder::read(folder / "OV_selectedCampaignCode.txt"), "B");
}

// Merging of saves depends on timing, so the test holds the writer inside a job of another store
// until all edits are made. That makes exactly one write the only right outcome.
TEST(GamemasteringThreads, ABurstOfEditsWhileTheWriterIsBusyIsOneWrite) {
    TempFolder folder;
    ManualScheduler scheduler;
    CapturedLog log;
    testing::ThreadTaskRunner tasks(scheduler, log);
    auto writer = std::make_shared<StoreWriter>(tasks, log);
    Gamemastering store(Uuid::random(), {made("A")}, AppPaths{{}, folder.path()}, log, {nullptr, writer});
    Writes writes(store);
    const Uuid a = store.campaigns()[0].id;

    // Another store's write is under way.
    std::promise<void> started;
    // The job captures these locals by reference. They must outlive it, which holds because
    // waitUntilIdle() below returns only after the job has ended.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    writer->submit(StoreWriter::Job{"universe/busy", "Busy", 1, false, [&](const StoreWriter::Job&) {
                                        started.set_value();
                                        released.wait();
                                        return Status{};
                                    }});
    // Past this point the blocking job is known to be running, so none of the edits below can have
    // its write started early.
    started.get_future().wait();
    for (int i = 0; i < 100; ++i)
        store.edit(a, [](Campaign& c) { c.commonCredits += 1; });
    // Each edit takes the next request number, even though no write has begun yet.
    EXPECT_EQ(store.latestSaveRequest(), 100u);
    release.set_value();
    writer->waitUntilIdle();
    // The single outcome carries number 100, the newest request it covers, and so answers the 99
    // before it as well. It has been delivered by the time waitUntilIdle() returns.
    ASSERT_EQ(writes.seen.size(), 1u);
    EXPECT_EQ(writes.seen[0].request, 100u);
    EXPECT_TRUE(writes.seen[0].status);
    EXPECT_EQ(onDisk(folder).at(0).commonCredits, 100);
}

TEST(GamemasteringThreads, EditsDuringWritesAreAllOnDiskAfterTheFlush) {
    TempFolder folder;
    ManualScheduler scheduler;
    CapturedLog log;
    testing::ThreadTaskRunner tasks(scheduler, log);
    auto writer = std::make_shared<StoreWriter>(tasks, log);
    Gamemastering store(Uuid::random(), {withLog("A", 3000), made("B")}, AppPaths{{}, folder.path()}, log,
                        {nullptr, writer});
    Writes writes(store);
    const Uuid a = store.campaigns()[0].id;
    for (int i = 0; i < 40; ++i) {
        store.edit(a, [i](Campaign& c) {
            // The highest index is 39 * 7 = 273, well inside the 3000 notes.
            c.notes.mutableAt(static_cast<std::size_t>(i) * 7).title = "Edited " + std::to_string(i);
            c.commonCredits = i;
        });
        // The selection changes at 0, 3, 6 and so on up to 39, giving B for even and A for odd
        // steps. The last change is at 39, so the file must end with A.
        if (i % 3 == 0)
            store.setSelectedCampaignCode(i % 2 ? "A" : "B");
        scheduler.runPosted();  // outcomes as they come
        // The short pause gives the writer time to take up a snapshot, so that edits and writes
        // overlap instead of all edits merging into one save.
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    writer->waitUntilIdle();
    // How many writes happened depends on timing and is not checked. What must hold is that the
    // last outcome answers the newest request.
    EXPECT_EQ(writes.seen.back().request, store.latestSaveRequest());
    EXPECT_EQ(onDisk(folder), store.campaigns().toVector());
    EXPECT_EQ(fileText(folder / "OV_selectedCampaignCode.txt"), store.selectedCampaignCode());
}

// Notes added, removed and changed all over a long log while earlier snapshots are still being
// written: each write holds its own state, and the last one is the whole log as it ends.
TEST(GamemasteringThreads, ALongLogChangedAllOverWhileItIsWrittenIsWholeOnDisk) {
    TempFolder folder;
    ManualScheduler scheduler;
    CapturedLog log;
    testing::ThreadTaskRunner tasks(scheduler, log);
    auto writer = std::make_shared<StoreWriter>(tasks, log);
    Gamemastering store(Uuid::random(), {withLog("A", 1500)}, AppPaths{{}, folder.path()}, log, {nullptr, writer});
    const Uuid a = store.campaigns()[0].id;
    for (int i = 0; i < 60; ++i) {
        store.edit(a, [i](Campaign& c) {
            // The stride of 97 spreads the edits over the log, and the remainder uses the size at
            // that moment. At i = 20 the log has 1500 - 5 + 4 = 1499 notes, so 1940 becomes index
            // 441.
            const auto at = static_cast<std::size_t>(i * 97) % c.notes.size();
            c.notes.mutableAt(at).title = "Edited " + std::to_string(i);
            // The second remainder keeps the erased index below the size, so erase() never gets
            // end(). At i = 20 it is 441 * 3 = 1323.
            if (i % 4 == 0)
                c.notes.erase(c.notes.begin() + static_cast<std::ptrdiff_t>((at * 3) % c.notes.size()));
            if (i % 5 == 0) {
                CampaignNote added;
                // Numbers from 2000 up stay clear of the 1 to 1500 that the log starts with.
                added.number = 2000 + i;
                added.title = "Added " + std::to_string(i);
                c.notes.push_back(std::move(added));
            }
        });
        scheduler.runPosted();
        if (i % 10 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    writer->waitUntilIdle();
    scheduler.runPosted();
    const std::vector<Campaign> written = onDisk(folder);
    ASSERT_EQ(written.size(), 1u);
    // Of the 60 steps, 15 are multiples of 4 and erase a note, and 12 are multiples of 5 and add
    // one, which leaves 1497.
    EXPECT_EQ(written[0].notes.size(), 1500u - 15 + 12);
    EXPECT_EQ(written, store.campaigns().toVector());
}

TEST(GamemasteringThreads, QuittingMidWriteLosesNothing) {
    TempFolder folder;
    ManualScheduler scheduler;
    CapturedLog log;
    testing::ThreadTaskRunner tasks(scheduler, log);
    auto writer = std::make_shared<StoreWriter>(tasks, log);
    // Declared outside the block because it has to survive the store: the files are compared with
    // it only after the store's destructor has run.
    std::vector<Campaign> kept;
    {
        Gamemastering store(Uuid::random(), {withLog("A", 3000)}, AppPaths{{}, folder.path()}, log, {nullptr, writer});
        const Uuid a = store.campaigns()[0].id;
        store.edit(a, [](Campaign& c) { c.name = "Under way"; });
        // The quit: background work stops (a write that has begun is finished), later saves are
        // written where they are asked, and the store waits for what is left as it goes.
        tasks.shutdown();
        store.edit(a, [](Campaign& c) { c.description = "After the stop"; });
        store.setSelectedCampaignCode("A");
        // Taken after the last change, so it includes both the edit made before the shutdown and
        // the one made after it.
        kept = store.campaigns().toVector();
    }
    EXPECT_EQ(onDisk(folder), kept);
    EXPECT_EQ(fileText(folder / "OV_selectedCampaignCode.txt"), "A");
}

TEST(GamemasteringThreads, AFailedWriteShowsUntilAWriteSucceedsAndTheWatchTellsIt) {
    TempFolder folder;
    ManualScheduler scheduler;
    CapturedLog log;
    ManualTaskRunner tasks(scheduler, log);
    auto writer = std::make_shared<StoreWriter>(tasks, log);
    Gamemastering store(Uuid::random(), {made("A")}, AppPaths{{}, folder.path()}, log, {nullptr, writer});
    Changes changes(store);
    const Uuid a = store.campaigns()[0].id;
    // Delivering after every task matters, since a delivered outcome may queue further work for
    // the loop to find. The last call delivers what is posted when no task is left.
    const auto settle = [&] {
        while (tasks.runNext())
            scheduler.runPosted();
        scheduler.runPosted();
    };

    // A folder where the list belongs: the write cannot replace it.
    std::filesystem::create_directories(folder / "OV_campaigns.json/blocked");
    CampaignSaveWatch watch(store);
    std::optional<Status> told;
    store.edit(a, [](Campaign& c) { c.name = "One"; });
    // A success here only means that no failure has been reported so far. Only together with
    // waiting() can it be told from a finished write.
    EXPECT_TRUE(watch.writtenResult());  // nothing known yet
    EXPECT_TRUE(watch.waiting());
    watch.whenLanded([&](const Status& s) { told = s; });
    settle();
    ASSERT_TRUE(told);
    EXPECT_TRUE(told->error().starts_with("Couldn't save the campaigns (")) << told->error();
    ASSERT_TRUE(store.lastError());
    EXPECT_EQ(*store.lastError(), told->error());
    EXPECT_TRUE(changes.seen.back().lastError);
    EXPECT_TRUE(log.contains("Failed to save campaigns at file://"));

    // A later action that changes nothing still writes, and its success clears the failure.
    std::filesystem::remove_all(folder / "OV_campaigns.json");
    // The store still holds the earlier failure at this point, yet the new watch starts without
    // it: a watch reports on writes that land after it began.
    CampaignSaveWatch again(store);
    // The name is already "One", so the campaign stays equal to what it was. The save is requested
    // all the same, which lets a user retry after a failure.
    store.edit(a, [](Campaign& c) { c.name = "One"; });
    EXPECT_TRUE(again.writtenResult());
    EXPECT_TRUE(again.waiting());
    settle();
    EXPECT_FALSE(again.waiting());
    EXPECT_TRUE(again.result());
    EXPECT_FALSE(store.lastError());
    EXPECT_EQ(onDisk(folder).at(0).name, "One");

    // A watch begun while a write is still to land waits for it too.
    std::filesystem::create_directories(folder / "OV_selectedCampaignCode.txt/blocked");
    store.setSelectedCampaignCode("A");
    // The request came before this watch, and no other follows, so the failure it reports can only
    // be that of the pending selection write.
    CampaignSaveWatch late(store);
    EXPECT_TRUE(late.writtenResult());
    EXPECT_TRUE(late.waiting());
    settle();
    EXPECT_TRUE(late.result().error().starts_with("Couldn't save the selected campaign ("));
}

}  // namespace
}  // namespace orv
