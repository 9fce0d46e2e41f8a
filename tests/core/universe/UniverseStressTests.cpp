// Random actions on the main thread (edits, switches, creations, deletions, backups read and
// restored) while saves and preparations run on worker threads, then a quit in the middle of
// the writes, twice over the same folder; afterwards every file is compared with the last state
// of its universe as the actions, taken in the order asked, leave it.
//
// A few seeds run with the other tests; more on demand (scripts/stress [seeds]), or
//   ORV_STRESS_SEEDS=1000 core_universe_tests --gtest_filter='UniverseStress.*'
// ORV_STRESS_FIRST_SEED picks the first seed, to run one again.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseManager.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"
#include "core/util/TextServices.h"
#include "support/TempFolder.h"
#include "core/util/ThreadPoolTaskRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace orv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Systems enough that a save encodes them on several threads.
constexpr int kSystems = 48;
constexpr int kActionsPerRun = 160;

struct Tally {
    int actions = 0;
    int restores = 0;
    int deletions = 0;
    int switches = 0;
    int lostWrites = 0;  // a file that does not hold its universe's last state
    int reordered = 0;   // an action carried out out of the order asked, or not at all
    std::vector<std::string> faults;

    void fault(int& counter, const std::string& what) {
        ++counter;
        if (faults.size() < 20)
            faults.push_back(what);
    }
};

HexData systemAt(std::mt19937& random, int n) {
    HexData hex;
    hex.id = Uuid::random();
    hex.coordinates = GalacticCoordinates{0, 0, n % 32 + 1, n / 32 % 40 + 1};
    hex.starSystem.id = Uuid::random();
    hex.starSystem.name = "System " + std::to_string(n);
    Star star;
    star.id = Uuid::random();
    star.name = "A";
    hex.starSystem.stars.push_back(star);
    hex.notes = std::string(random() % 400, 'n');
    return hex;
}

std::shared_ptr<VelmariUniverse> universeNamed(std::mt19937& random, const std::string& name) {
    auto u = VelmariUniverse::make();
    u->setName(name);
    std::vector<HexData> systems;
    for (int i = 0; i < kSystems; ++i)
        systems.push_back(systemAt(random, i));
    u->setData(std::move(systems));
    return u;
}

// What each universe's file must hold once the actions asked so far are carried out: the last
// state of the universe that owns it, or no file.
struct Model {
    struct Entry {
        std::shared_ptr<VelmariUniverse> owner;  // null: deleted
    };
    std::map<Uuid, Entry> files;
    // Asked for, not yet told (held, so that no later universe takes the same address).
    std::vector<std::shared_ptr<VelmariUniverse>> restoresUnderWay;
    bool restoring(const VelmariUniverse* universe) const {
        return std::any_of(restoresUnderWay.begin(), restoresUnderWay.end(),
                           [&](const auto& held) { return held.get() == universe; });
    }
    std::uint64_t restoresAsked = 0;
    std::uint64_t restoresTold = 0;
};

class Run {
public:
    Run(const fs::path& documents, MemorySettings& settings, Model& model, Tally& tally, std::mt19937& random)
        : model_(model), tally_(tally), random_(random) {
        auto storage = std::make_shared<UniverseStorage>(documents, scheduler_, log_);
        manager_ = std::make_unique<UniverseManager>(storage, settings, PostLoadTask{}, &tasks_);
        watch_ = manager_->changed.connect([this](ManagerField field) {
            if (field == ManagerField::current)
                opened(manager_->current());
        });
        pumpUntil([this] { return !manager_->startingUp(); });
        if (!manager_->startingUp())
            opened(manager_->current());
    }

    void act() {
        UniverseManager& m = *manager_;
        const auto pick = [this](std::size_t n) { return static_cast<std::size_t>(random_() % n); };
        const int roll = static_cast<int>(random_() % 100);
        ++tally_.actions;
        auto u = m.current();
        if (roll < 30 && !u->data().empty()) {
            const Uuid id = u->data()[pick(u->data().size())].id;
            u->edit<HexData>(id, [&](HexData& hex) { hex.notes = "Edited " + std::to_string(random_()); });
        } else if (roll < 36) {
            u->insert(systemAt(random_, static_cast<int>(u->data().size())));
        } else if (roll < 40 && u->data().size() > 1) {
            u->remove<HexData>(u->data()[pick(u->data().size())].id);
        } else if (roll < 48) {
            u->setName("Named " + std::to_string(random_() % 1000));
        } else if (roll < 58) {
            u->setMapShowLabels(!u->mapShowLabels());  // debounced
        } else if (roll < 66 && !m.headers().empty()) {
            ++tally_.switches;
            m.loadUniverse(m.headers()[pick(m.headers().size())].id);
        } else if (roll < 70) {
            m.createUniverse("Created " + std::to_string(random_() % 1000));
        } else if (roll < 75 && m.headers().size() > 1) {
            const Uuid id = m.headers()[pick(m.headers().size())].id;
            model_.files[id].owner = nullptr;
            ++tally_.deletions;
            m.deleteUniverse(id);
        } else if (roll < 80) {
            readAndRestoreABackup();
        } else if (roll < 88) {
            prepare(u);
        } else {
            scheduler_.advance(std::chrono::milliseconds(random_() % 700));
        }
        scheduler_.runPosted();
        if (random_() % 4 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(random_() % 3000));
    }

    // Quits in the middle of whatever is being written, as the application does.
    void quit() {
        bool quit = false;
        manager_->current()->setName("Last words " + std::to_string(random_() % 1000));
        manager_->saveThenQuit([&] { quit = true; });
        pumpUntil([&] { return quit; });
        if (!quit)
            tally_.fault(tally_.reordered, "the quit was never carried out");
        tasks_.shutdown();
        manager_->flushPendingSaves();
        watch_.disconnect();
        manager_.reset();
    }

private:
    // A universe became the open one. One read from its file must hold its owner's last state.
    void opened(const std::shared_ptr<VelmariUniverse>& universe) {
        if (!universe || manager_->startingUp() || model_.restoring(universe.get()))
            return;
        auto found = model_.files.find(universe->id());
        if (found == model_.files.end()) {
            model_.files[universe->id()].owner = universe;  // a new universe
            return;
        }
        const auto& owner = found->second.owner;
        if (!owner || owner == universe || model_.restoring(owner.get()))
            return;  // a deletion or a restore asked for later decides what the file holds
        if (const auto difference = firstStoredDifference(*universe, *owner))
            tally_.fault(tally_.lostWrites, "\"" + owner->name() + "\" opened without its last edits (" +
                                                std::string(toString(*difference)) + ")");
        found->second.owner = universe;
    }

    void readAndRestoreABackup() {
        std::vector<fs::path> backups;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(manager_->storage()->backupsFolderURL(), ec))
            if (!isTemporaryFileName(entry.path().filename().string()))
                backups.push_back(entry.path());
        if (backups.empty())
            return;
        std::sort(backups.begin(), backups.end());
        const fs::path file = backups[random_() % backups.size()];
        manager_->readBackup(file, [this](Result<std::shared_ptr<VelmariUniverse>> read) {
            if (!read.ok())
                return tally_.fault(tally_.lostWrites, "a backup did not read: " + read.error());
            auto universe = *read;
            model_.files[universe->id()].owner = universe;
            model_.restoresUnderWay.push_back(universe);
            const std::uint64_t asked = ++model_.restoresAsked;
            ++tally_.restores;
            manager_->restoreUniverse(universe, [this, asked, raw = universe.get()](Status outcome) {
                std::erase_if(model_.restoresUnderWay, [raw](const auto& held) { return held.get() == raw; });
                if (asked != ++model_.restoresTold)
                    tally_.fault(tally_.reordered, "restore " + std::to_string(asked) +
                                                       " was told as number " +
                                                       std::to_string(model_.restoresTold));
                if (!outcome)
                    tally_.fault(tally_.lostWrites, "a restore failed: " + outcome.error());
            });
        });
    }

    // Work on a copy of the systems while the main thread edits them.
    void prepare(const std::shared_ptr<VelmariUniverse>& universe) {
        preparations_.push_back(tasks_.run(
            [systems = universe->data()](const CancelToken&) {
                std::size_t letters = 0;
                for (const HexData& hex : systems)
                    letters += hex.notes.size() + hex.starSystem.name.size();
                return letters;
            },
            [](std::size_t) {}, manager_->whileOpen(universe)));
        std::erase_if(preparations_, [](const TaskHandle& h) { return !h.pending(); });
    }

    template <class Done>
    void pumpUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            scheduler_.runPosted();
            scheduler_.advance(50ms);
            std::this_thread::sleep_for(200us);
        }
    }

    Model& model_;
    Tally& tally_;
    std::mt19937& random_;
    ManualScheduler scheduler_;
    CapturedLog log_;
    ThreadPoolTaskRunner tasks_{scheduler_, log_, 4};
    std::unique_ptr<UniverseManager> manager_;
    std::vector<TaskHandle> preparations_;
    ScopedConnection watch_;
};

// Every file holds its owner's last state; a deleted universe has none; nothing else is there.
void checkFiles(const fs::path& documents, const Model& model, Tally& tally) {
    const fs::path folder = documents / "Universes";
    for (const auto& [id, entry] : model.files) {
        const fs::path file = folder / (id.toString() + ".json");
        if (!entry.owner) {
            if (fs::exists(file))
                tally.fault(tally.reordered, "a deleted universe's file is back: " + id.toString());
            continue;
        }
        auto read = loadUniverseFile(file);
        if (!read.ok()) {
            tally.fault(tally.lostWrites, "\"" + entry.owner->name() + "\": " + read.error());
            continue;
        }
        if (const auto difference = firstStoredDifference(**read, *entry.owner))
            tally.fault(tally.lostWrites, "\"" + entry.owner->name() + "\" on disk differs in " +
                                              std::string(toString(*difference)));
    }
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        if (isTemporaryFileName(name))
            tally.fault(tally.lostWrites, "a temporary file was left: " + name);
        const auto id = Uuid::parse(file.path().stem().string());
        if (file.is_regular_file() && (!id || model.files.count(*id) == 0))
            tally.fault(tally.lostWrites, "a file no universe owns: " + name);
    }
}

void stressSeed(std::uint32_t seed, Tally& tally) {
    std::mt19937 random(seed);
    testing::TempFolder documents{"orv-stress"};
    MemorySettings settings;
    Model model;
    // Universes from an earlier run, so that this run's first saves make backups to restore.
    fs::create_directories(documents / "Universes");
    for (int i = 0; i < 3; ++i) {
        auto u = universeNamed(random, "Earlier " + std::to_string(i));
        EXPECT_TRUE(writeUniverseFile(documents / "Universes" / (u->id().toString() + ".json"), *u).ok());
        model.files[u->id()].owner = u;
    }
    for (int run = 0; run < 2; ++run) {
        Run r(documents.path(), settings, model, tally, random);
        for (int i = 0; i < kActionsPerRun; ++i)
            r.act();
        r.quit();
        checkFiles(documents.path(), model, tally);
    }
}

int setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

TEST(UniverseStress, RandomActionsDuringBackgroundWritesLoseNothingAndKeepTheirOrder) {
    TextServices::setLocale("en_US");
    const int seeds = setting("ORV_STRESS_SEEDS", 4);
    const int first = setting("ORV_STRESS_FIRST_SEED", 1);
    Tally tally;
    for (int seed = first; seed < first + seeds; ++seed) {
        Tally one;
        stressSeed(static_cast<std::uint32_t>(seed), one);
        if (one.lostWrites + one.reordered > 0)
            std::printf("seed %d: %d lost writes, %d reordered actions\n", seed, one.lostWrites,
                        one.reordered);
        tally.actions += one.actions;
        tally.restores += one.restores;
        tally.deletions += one.deletions;
        tally.switches += one.switches;
        tally.lostWrites += one.lostWrites;
        tally.reordered += one.reordered;
        for (const auto& fault : one.faults)
            if (tally.faults.size() < 20)
                tally.faults.push_back("seed " + std::to_string(seed) + ": " + fault);
    }
    std::printf(
        "%d seeds, %d actions (%d switches, %d deletions, %d restores): %d lost writes, %d reordered "
        "actions\n",
        seeds, tally.actions, tally.switches, tally.deletions, tally.restores, tally.lostWrites,
        tally.reordered);
    for (const auto& fault : tally.faults)
        ADD_FAILURE() << fault;
    EXPECT_EQ(tally.lostWrites, 0);
    EXPECT_EQ(tally.reordered, 0);
}

}  // namespace
}  // namespace orv
