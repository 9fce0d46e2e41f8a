#include "core/sectors/SectorNameBackfill.h"

#include "core/sectors/SectorMetadataImport.h"
#include "core/util/TaskRunner.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace orv::TravellerMapImporter {

struct SectorNameBackfills::Shared {
    TaskRunner* tasks = nullptr;
    std::function<TravellerMapClient()> makeClient;
    std::map<Uuid, std::weak_ptr<Run>> running;  // by universe id
};

// One backfill of one universe: the labels as they were at the start, the next one to look at,
// and whether a record was added.
class SectorNameBackfills::Run : public std::enable_shared_from_this<Run> {
public:
    Run(std::shared_ptr<Shared> shared, PostLoadContext context, TravellerMapClient client,
        std::vector<StarmapLabel> labels)
        : shared_(std::move(shared)),
          context_(std::move(context)),
          client_(std::make_shared<TravellerMapClient>(std::move(client))),
          labels_(std::move(labels)) {}

    void cancel() { request_.cancel(); }
    bool active() const { return request_.pending(); }

    // Looks for the next label whose sector has no record and asks for it; saves at the end.
    void next() {
        const auto universe = context_.openUniverse();
        if (!universe)
            return;  // no longer the open universe: stop, save nothing
        for (; index_ < labels_.size(); ++index_) {
            const StarmapLabel& label = labels_[index_];
            if (label.category != kSectorNameCategory)
                continue;
            // Read afresh: a record added for an earlier label of the same sector counts.
            if (universe->sectorInfoAt(label.position.sectorX, label.position.sectorY))
                continue;
            ask(label);
            return;
        }
        finish(*universe);
    }

private:
    void ask(const StarmapLabel& label) {
        auto self = shared_from_this();
        request_ = shared_->tasks->run(
            [client = client_, text = label.text](const CancelToken& token) {
                // Quitting, or a newer run for the universe, abandons the request under way.
                return client->cancellable(token).fetchMetadata(text);
            },
            [self](ImportResult<SectorMetadata> answer) { self->answered(std::move(answer)); },
            [open = context_.openUniverse] { return open() != nullptr; });
    }

    void answered(ImportResult<SectorMetadata> answer) {
        const auto universe = context_.openUniverse();
        if (!universe)
            return;
        const StarmapLabel& label = labels_[index_++];
        if (!answer) {
            // Offline: every further request would wait out its time-out for nothing.
            if (answer.error().kind == ImportError::Kind::network) {
                finish(*universe);
                return;
            }
            next();
            return;
        }
        std::string name = firstSectorName(*answer);
        if (name.empty())
            name = label.text;
        // Saved once, after the last label.
        universe->upsertSector({label.position.sectorX, label.position.sectorY, name, answer->abbreviation},
                               SaveMode::none);
        changed_ = true;
        next();
    }

    void finish(VelmariUniverse& universe) {
        index_ = labels_.size();
        if (changed_)
            (void)universe.save();  // a failure is the store's to show
        changed_ = false;
    }

    std::shared_ptr<Shared> shared_;
    PostLoadContext context_;
    std::shared_ptr<const TravellerMapClient> client_;
    std::vector<StarmapLabel> labels_;
    std::size_t index_ = 0;
    bool changed_ = false;
    TaskHandle request_;
};

SectorNameBackfills::SectorNameBackfills(TaskRunner& tasks, std::function<TravellerMapClient()> makeClient)
    : shared_(std::make_shared<Shared>()) {
    shared_->tasks = &tasks;
    shared_->makeClient = std::move(makeClient);
}

SectorNameBackfills::~SectorNameBackfills() {
    for (auto& [id, weak] : shared_->running) {
        if (auto run = weak.lock())
            run->cancel();
    }
}

void SectorNameBackfills::start(PostLoadContext context) {
    const auto universe = context.openUniverse();
    if (!universe)
        return;
    // Drop finished runs, and the one this replaces.
    std::erase_if(shared_->running, [](const auto& entry) {
        const auto run = entry.second.lock();
        return !run || !run->active();
    });
    if (const auto it = shared_->running.find(universe->id()); it != shared_->running.end()) {
        if (auto previous = it->second.lock())
            previous->cancel();
        shared_->running.erase(it);
    }
    if (!universe->usesTravellerTechLevels())
        return;
    auto run =
        std::make_shared<Run>(shared_, std::move(context), shared_->makeClient(), universe->starmapLabels());
    shared_->running[universe->id()] = run;
    run->next();
}

PostLoadTask SectorNameBackfills::postLoadTask() {
    std::weak_ptr<Shared> weak = shared_;
    return [this, weak](PostLoadContext context) {
        if (weak.lock())
            start(std::move(context));
    };
}

std::size_t SectorNameBackfills::running() const {
    return static_cast<std::size_t>(
        std::count_if(shared_->running.begin(), shared_->running.end(), [](const auto& e) {
            const auto run = e.second.lock();
            return run && run->active();
        }));
}

}  // namespace orv::TravellerMapImporter
