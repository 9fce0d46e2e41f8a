// Opening universes off the main thread: what the manager holds while a file is read, and that
// the start-up choice comes out as it does when every file is read at once.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseHeaderCache.h"
#include "core/universe/UniverseManager.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/ManualTaskRunner.h"
#include "core/util/TextServices.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;

struct Folder {
    testing::TempFolder documents{"orv-opening"};
    ManualScheduler scheduler;
    MemorySettings settings;
    CapturedLog log;
    ManualTaskRunner tasks{scheduler, log};
    std::vector<ManagerField> told;
    ScopedConnection watch;

    Folder() { TextServices::setLocale("en_US"); }
    fs::path folder() const { return documents.path() / "Universes"; }
    fs::path fileOf(const Uuid& id) const { return folder() / (id.toString() + ".json"); }

    Uuid write(const std::string& name) {
        auto u = VelmariUniverse::make();
        u->setName(name);
        fs::create_directories(folder());
        EXPECT_TRUE(writeFileAtomically(fileOf(u->id()), *encodeUniverse(*u)).ok());
        return u->id();
    }
    Uuid writeRaw(const std::string& text) {
        const Uuid id = Uuid::random();
        fs::create_directories(folder());
        EXPECT_TRUE(writeFileAtomically(fileOf(id), text).ok());
        return id;
    }
    // Where the header cache is kept between runs, when a test keeps it.
    fs::path cacheFile() const { return documents.path() / "caches" / "universe-headers.json"; }
    // Writes the cache file as a listing of the folder leaves it.
    void warmCache() const {
        UniverseHeaderCache cache(cacheFile());
        for (const auto& entry : fs::directory_iterator(folder()))
            (void)cache.header(entry.path());
        cache.save();
    }
    std::unique_ptr<UniverseManager> start(bool offThread, bool keepCache = false) {
        auto storage = std::make_shared<UniverseStorage>(documents.path(), scheduler, log);
        if (keepCache)
            storage->setHeaderCacheFile(cacheFile());
        auto manager = std::make_unique<UniverseManager>(storage, settings, PostLoadTask{},
                                                         offThread ? &tasks : nullptr);
        watch = manager->changed.connect([this](ManagerField field) { told.push_back(field); });
        return manager;
    }
    void finish() {
        scheduler.runPosted();
        while (tasks.runNext())
            scheduler.runPosted();
    }
};

// What a start-up leaves behind, to compare a read off the main thread with one done at once.
struct Outcome {
    std::string current;
    bool saved = false;
    std::optional<std::string> loadError;
    std::vector<std::string> headers;
    std::optional<std::string> lastID;
    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const UniverseManager& m, const Folder& f) {
    Outcome o{m.current()->name(), fs::exists(f.fileOf(m.current()->id())), m.loadError(), {},
              f.settings.string("lastUniverseID")};
    for (const auto& h : m.headers())
        o.headers.push_back(h.name);
    return o;
}

TEST(UniverseOpening, StartUpChoosesAsWhenReadAtOnce) {
    const std::string newer = R"({"schemaVersion": 2, "id": ")" + Uuid::random().toString() +
                              R"(", "name": "Future"})";
    struct Case {
        const char* name;
        std::function<void(Folder&)> setUp;
    };
    const std::vector<Case> cases = {
        {"the last universe", [](Folder& f) {
             f.write("Alpha");
             f.settings.setString("lastUniverseID", f.write("Beta").toString());
         }},
        {"the first by name when the last is damaged", [](Folder& f) {
             f.write("Beta");
             f.write("Alpha");
             f.settings.setString("lastUniverseID", f.writeRaw("{\"id\": 3").toString());
         }},
        {"a saved My Universe when none reads", [](Folder& f) {
             f.writeRaw("not json");
             f.settings.setString("lastUniverseID", Uuid::random().toString());
         }},
        {"an unsaved My Universe beside a newer file", [newer](Folder& f) { f.writeRaw(newer); }},
        {"a first launch", [](Folder&) {}},
        {"the last universe under another file name", [](Folder& f) {
             f.write("Alpha");
             const Uuid beta = f.write("Beta");
             fs::rename(f.fileOf(beta), f.folder() / "beta.json");
             f.settings.setString("lastUniverseID", beta.toString());
         }},
        {"the first by name when the last holds another file's id", [](Folder& f) {
             const Uuid alpha = f.write("Alpha");
             f.write("Beta");
             const Uuid last = Uuid::random();
             fs::copy_file(f.fileOf(alpha), f.fileOf(last));
             f.settings.setString("lastUniverseID", last.toString());
         }},
        {"the first by name when the last is newer", [newer](Folder& f) {
             f.write("Beta");
             f.settings.setString("lastUniverseID", f.writeRaw(newer).toString());
         }},
        {"the first by name when no universe was open", [](Folder& f) {
             f.write("Beta");
             f.write("Alpha");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        c.setUp(f);
        // The same files and defaults for both runs.
        const fs::path kept = f.documents.path() / "kept";
        fs::create_directories(f.folder());
        fs::copy(f.folder(), kept, fs::copy_options::recursive);
        const MemorySettings settings = f.settings;

        const auto restore = [&] {
            fs::remove_all(f.folder());
            fs::copy(kept, f.folder(), fs::copy_options::recursive);
            f.settings = settings;
        };

        auto atOnce = f.start(false);
        Outcome expected = outcomeOf(*atOnce, f);
        atOnce.reset();
        // A new "My Universe" has a fresh id each time.
        const auto lastIdShown = [&](const Outcome& o) {
            return expected.current == "My Universe" ? std::optional<std::string>(o.lastID ? "set" : "absent")
                                                     : o.lastID;
        };
        expected.lastID = lastIdShown(expected);
        // Off the main thread, with the header cache cold (no cache file) and warm (one that
        // knows every file, as the last run left it).
        for (const bool warm : {false, true}) {
            SCOPED_TRACE(warm ? "warm cache" : "cold cache");
            restore();
            fs::remove_all(f.cacheFile().parent_path());
            if (warm)
                f.warmCache();
            auto m = f.start(true, true);
            f.finish();
            EXPECT_FALSE(m->opening());
            EXPECT_FALSE(m->startingUp());
            Outcome got = outcomeOf(*m, f);
            got.lastID = lastIdShown(got);
            EXPECT_EQ(got, expected);
        }
    }
}

TEST(UniverseOpening, AColdStartReadsTheLastUniverseOnceForItsHeaderAndItsOpen) {
    Folder f;
    const Uuid alpha = f.write("Alpha");
    f.write("Beta");
    f.settings.setString("lastUniverseID", alpha.toString());
    auto m = f.start(true, true);
    EXPECT_EQ(f.tasks.queued(), 1u);  // the listing and the open: one piece of work
    f.finish();
    ASSERT_EQ(m->current()->id(), alpha);
    // Only Beta's header was read from its file; Alpha's came from the open.
    EXPECT_EQ(m->storage()->headerCache().misses(), 1u);
    ASSERT_EQ(m->headers().size(), 2u);
    EXPECT_EQ(m->headers()[0].name, "Alpha");

    // The next start knows both from the cache file.
    m.reset();
    auto again = f.start(true, true);
    f.finish();
    EXPECT_EQ(again->current()->id(), alpha);
    EXPECT_EQ(again->storage()->headerCache().misses(), 0u);
}

TEST(UniverseOpening, StartUpShowsAPlaceholderThatNothingSaves) {
    Folder f;
    const Uuid spinward = f.write("Spinward");
    f.settings.setString("lastUniverseID", spinward.toString());
    const std::string before = *readFile(f.fileOf(spinward));

    // Before the list is read the placeholder has the name the cache knows, and none without.
    for (const bool warm : {false, true}) {
        SCOPED_TRACE(warm ? "warm cache" : "cold cache");
        fs::remove_all(f.cacheFile().parent_path());
        if (warm)
            f.warmCache();
        auto m = f.start(true, true);
        ASSERT_TRUE(m->opening());
        EXPECT_EQ(m->opening()->id, spinward);
        EXPECT_EQ(m->opening()->name, warm ? "Spinward" : "");
        EXPECT_EQ(m->current()->name(), warm ? "Spinward" : "");
        EXPECT_TRUE(m->headers().empty());
        f.finish();
        EXPECT_EQ(m->current()->name(), "Spinward");
    }

    auto m = f.start(true);
    ASSERT_TRUE(m->opening());
    EXPECT_TRUE(m->startingUp());
    ASSERT_NE(m->current(), nullptr);
    EXPECT_EQ(m->current()->storage(), nullptr);
    // Nothing opens another universe meanwhile, and an edit of the placeholder goes nowhere.
    const Uuid other = f.write("Other");
    m->refreshHeaders();
    m->openUniverse(other);
    m->current()->setName("Edited");
    m->flushPendingSaves();
    EXPECT_EQ(*readFile(f.fileOf(spinward)), before);
    EXPECT_EQ(f.tasks.queued(), 2u);  // the file is read once; the other is the header cache's write

    f.finish();
    EXPECT_EQ(m->current()->id(), spinward);
    EXPECT_EQ(m->current()->name(), "Spinward");
    EXPECT_NE(m->current()->storage(), nullptr);
    EXPECT_FALSE(m->opening());
    EXPECT_EQ(f.told.back(), ManagerField::opening);
}

TEST(UniverseOpening, ASwitchKeepsTheOpenUniverseUntilTheNewOneIsRead) {
    Folder f;
    const Uuid alpha = f.write("Alpha");
    const Uuid beta = f.write("Beta");
    const Uuid broken = f.writeRaw(R"({"id": ")" + Uuid::random().toString() + R"(", "name": "Broken", "data": 4})");
    f.settings.setString("lastUniverseID", alpha.toString());
    auto m = f.start(true);
    f.finish();
    const auto first = m->current();

    m->loadUniverse(beta);
    ASSERT_TRUE(m->opening());
    EXPECT_EQ(m->opening()->name, "Beta");
    EXPECT_EQ(m->current(), first);
    first->setName("Alpha Edited");  // still the open universe, still saved
    m->storage()->waitForWrites();
    EXPECT_NE(readFile(f.fileOf(alpha))->find("Alpha Edited"), std::string::npos);
    f.finish();
    EXPECT_EQ(m->current()->id(), beta);
    EXPECT_EQ(f.settings.string("lastUniverseID"), beta.toString());
    EXPECT_FALSE(m->opening());

    // A file that does not read leaves the open universe and says so.
    m->loadUniverse(broken);
    f.finish();
    EXPECT_EQ(m->current()->id(), beta);
    EXPECT_EQ(m->loadError(), std::string(UniverseManager::kCorruptFileText));
    EXPECT_FALSE(m->opening());
    EXPECT_TRUE(f.log.contains("Failed to load universe " + broken.toString()));

    // Going back to the open universe while another is read drops that read.
    m->loadUniverse(alpha);
    m->loadUniverse(beta);
    EXPECT_FALSE(m->opening());
    f.finish();
    EXPECT_EQ(m->current()->id(), beta);
}

// The sanitizers reserve more address space than any limit here would leave.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kAddressSpaceLimits = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr bool kAddressSpaceLimits = false;
#else
constexpr bool kAddressSpaceLimits = true;
#endif
#else
constexpr bool kAddressSpaceLimits = true;
#endif

std::size_t addressSpaceInUse() {
    std::string status = readFile("/proc/self/status").value();
    const std::size_t at = status.find("VmSize:");
    return at == std::string::npos ? 0 : std::stoul(status.substr(at + 7)) * 1024;
}

// A switch to a universe too large for the memory left: the read runs out of memory on the
// worker, and the opening ends with a message rather than waiting for a result that never comes.
TEST(UniverseOpening, AReadThatRunsOutOfMemoryEndsTheOpeningWithAMessage) {
    if (!kAddressSpaceLimits)
        GTEST_SKIP() << "the sanitizers' reserved address space leaves no room for a limit";
    Folder f;
    const Uuid small = f.write("Small");
    auto huge = VelmariUniverse::make();
    huge->setName("Huge");
    std::vector<HexData> systems(120);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        systems[i].id = Uuid::random();
        systems[i].coordinates = GalacticCoordinates{0, 0, static_cast<std::int64_t>(i % 32 + 1),
                                                     static_cast<std::int64_t>(i / 32 + 1)};
        systems[i].notes = std::string(std::size_t{1} << 20, static_cast<char>('a' + i % 26));
    }
    huge->setData(std::move(systems));
    ASSERT_TRUE(writeUniverseFile(f.fileOf(huge->id()), *huge).ok());
    const Uuid hugeID = huge->id();
    huge.reset();
    f.settings.setString(UniverseManager::kLastUniverseIDKey, small.toString());

    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exit codes: 0 the opening ended with the message, 1 it still waits, 2 no memory ran out.
        auto m = f.start(true);
        f.finish();
        if (m->current()->id() != small)
            std::_Exit(3);
        const rlimit limit{addressSpaceInUse() + (std::size_t{48} << 20), RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            std::_Exit(4);
        m->loadUniverse(hugeID);
        f.finish();
        if (m->opening())
            std::_Exit(1);
        if (m->current()->id() != small || !m->loadError())
            std::_Exit(2);
        const bool told = m->loadError()->starts_with("Couldn\u2019t open that universe. ") &&
                          f.log.contains("Failed to load universe " + hugeID.toString());
        std::_Exit(told ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: still opening; 2: no memory ran out; 3, 4: set-up";
}

}  // namespace
}  // namespace orv
