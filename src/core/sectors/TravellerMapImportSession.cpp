/*
 * Runs one import at a time, from the form to the result line, across the main thread and a
 * worker. startImport sends the requests off, answered takes their payload back and may send the
 * region outlines to a second task, merge writes into the universe, and finish ends the run. The
 * request worker shares only the cancel flag and a weak handle to the session, and its progress
 * comes back through the scheduler. The target universe is checked after the requests and again
 * before the merge, because another one may have been opened meanwhile.
 */
#include "core/sectors/TravellerMapImportSession.h"

#include "core/sectors/TravellerMapImportJob.h"
#include "core/sectors/TravellerMapMerge.h"
#include "core/universe/UniverseManager.h"
#include "core/util/Scheduler.h"

#include <utility>

namespace orv::TravellerMapImporter {

// Lets work posted from a worker tell whether the session is still there.
struct TravellerMapImportSession::Alive {
    // A bare pointer, valid as long as the session's alive_ exists; posted work holds only a
    // weak_ptr to this struct.
    TravellerMapImportSession* session;
};

TravellerMapImportSession::TravellerMapImportSession(UniverseManager& manager, TaskRunner& tasks,
                                                     Scheduler& scheduler,
                                                     std::function<TravellerMapClient()> makeClient)
    : manager_(manager),
      tasks_(tasks),
      scheduler_(scheduler),
      makeClient_(std::move(makeClient)),
      alive_(std::make_shared<Alive>(Alive{this})) {}

TravellerMapImportSession::~TravellerMapImportSession() {
    // The worker finishes the request under way and finds nobody to tell.
    if (cancelRequested_)
        cancelRequested_->store(true);
    // The completion callbacks hold a bare this, so the task is cancelled while the members still
    // exist.
    task_.cancel();
}

template <class T>
void TravellerMapImportSession::set(T& field, T value) {
    if (field == value)
        return;
    field = std::move(value);
    changed();
}

void TravellerMapImportSession::setSectorName(std::string value) {
    set(form_.sectorName, std::move(value));
}
void TravellerMapImportSession::setSubsector(std::string value) {
    set(form_.subsector, std::move(value));
}
void TravellerMapImportSession::setMilieu(std::string value) {
    set(form_.milieu, std::move(value));
}
void TravellerMapImportSession::setImportWorlds(bool value) {
    set(form_.importWorlds, value);
}
void TravellerMapImportSession::setImportRoutes(bool value) {
    set(form_.importRoutes, value);
}
void TravellerMapImportSession::setImportLabels(bool value) {
    set(form_.importLabels, value);
}
void TravellerMapImportSession::setImportBorders(bool value) {
    set(form_.importBorders, value);
}
void TravellerMapImportSession::setOverwriteExisting(bool value) {
    set(form_.overwriteExisting, value);
}
void TravellerMapImportSession::setGenerateAdditionalWorlds(bool value) {
    set(form_.generateAdditionalWorlds, value);
}
void TravellerMapImportSession::setCreateRaceFactions(bool value) {
    set(form_.createRaceFactions, value);
}

// Null when the target has been destroyed or another universe is now the open one. The stored
// pointer is weak, so a running import does not keep a closed universe alive.
std::shared_ptr<VelmariUniverse> TravellerMapImportSession::targetIfOpen() const {
    auto target = target_.lock();
    return target && target == manager_.current() ? target : nullptr;
}

void TravellerMapImportSession::startImport() {
    if (!canImport())
        return;
    importing_ = true;
    cancelling_ = false;
    // The last merge's watch goes along with the messages: its callback calls finish, which would
    // clear importing_ in the middle of the new import.
    landing_.reset();
    result_.reset();
    error_.reset();
    target_ = manager_.current();
    // A copy, so form edits made during the import do not change what is asked for; answered and
    // merge read the form's switches afresh.
    const ImportRequest request = form_.request();
    const std::vector<ImportStep> steps = plannedSteps(request);
    progress_ = progressText(steps.front(), 1, steps.size());
    // Each import gets a new flag, so a worker left over from an earlier one keeps reading its
    // own.
    cancelRequested_ = std::make_shared<std::atomic<bool>>(false);
    changed();

    ImportJobHooks hooks;
    hooks.cancelled = [flag = cancelRequested_] { return flag->load(); };
    // Runs on the worker: it touches nothing of the session, which may be gone by then.
    hooks.requestStarting = [scheduler = &scheduler_, weak = std::weak_ptr<Alive>(alive_)](
                                ImportStep step, std::size_t number, std::size_t count) {
        scheduler->post([weak, text = progressText(step, number, count)] {
            const auto alive = weak.lock();
            // A post can arrive after finish has cleared the line; without this test it would show
            // a request again once the import is over.
            if (!alive || !alive->session->importing_)
                return;
            alive->session->progress_ = text;
            alive->session->changed();
        });
    };
    // The client is made here, on the calling thread, as the capture is evaluated; the worker
    // receives the finished object.
    task_ = tasks_.run(
        [client = makeClient_(), request, hooks = std::move(hooks)](const CancelToken& token) {
            ImportJobHooks stopping = hooks;
            stopping.cancelled = [&token, asked = hooks.cancelled] { return token.cancelled() || asked(); };
            // Cancel waits for the request under way; leaving the screen or quitting does not.
            const TravellerMapClient abandoning = client.cancellable(token);
            return runImportRequests(abandoning, request, stopping);
        },
        [this](std::optional<ImportResult<ImportPayload>> outcome) { answered(std::move(outcome)); });
}

void TravellerMapImportSession::cancelImport() {
    if (!importing_ || cancelling_ || !cancelRequested_)
        return;
    cancelRequested_->store(true);
    if (planning_) {
        // The outlines are worked out with no request to wait for: stop them now.
        planning_ = false;
        task_.cancel();
        finish(std::nullopt, std::string(ImportFormText::kCancelled));
        return;
    }
    // The run ends only when the worker's outcome reaches answered; one that still comes back
    // complete is stopped by the flag test in merge.
    cancelling_ = true;
    changed();
}

void TravellerMapImportSession::answered(std::optional<ImportResult<ImportPayload>> outcome) {
    if (!outcome) {
        finish(std::nullopt, std::string(ImportFormText::kCancelled));
        return;
    }
    if (!outcome->ok()) {
        finish(std::nullopt, outcome->error().message());
        return;
    }
    const auto universe = targetIfOpen();
    if (!universe) {
        finish(std::nullopt, std::string(ImportFormText::kUniverseChanged));
        return;
    }
    // Shared because the planning worker and its completion both need the payload after this
    // method has returned.
    auto payload = std::make_shared<ImportPayload>(std::move(*outcome).value());
    if (payload->regions.empty() || !form_.importBorders) {
        merge(*payload, nullptr);
        return;
    }
    // Outlining a large polity takes a while: work it out from a copy of the regions it joins.
    progress_ = "Outlining the borders\u2026";
    changed();
    std::vector<Region> same = regionsNamedLike(payload->regions, universe->regions());
    planning_ = true;
    task_ = tasks_.run([payload, same = std::move(same)](
                           const CancelToken& token) { return planRegions(payload->regions, same, token); },
                       [this, payload](RegionPlan plan) {
                           planning_ = false;
                           merge(*payload, &plan);
                       });
}

void TravellerMapImportSession::merge(const ImportPayload& payload, const RegionPlan* plan) {
    if (cancelRequested_ && cancelRequested_->load()) {
        finish(std::nullopt, std::string(ImportFormText::kCancelled));
        return;
    }
    const auto universe = targetIfOpen();
    if (!universe) {
        finish(std::nullopt, std::string(ImportFormText::kUniverseChanged));
        return;
    }
    // The options are read now, not when Import was pressed.
    MergeResult result = mergeImport(*universe, payload, form_.mergeOptions(), plan);
    if (result.saveError) {
        finish(std::nullopt, result.line + " " + *result.saveError);
        return;
    }
    // Comes before the watch is asked: finish clears error_, so calling it afterwards could wipe a
    // write failure reported in between.
    finish(result.line, std::nullopt);
    if (result.landing) {
        // Written on a worker: the line turns red if that write fails.
        landing_ = std::move(result.landing);
        landing_->whenLanded([this, line = result.line](const Status& written) {
            if (!written)
                finish(std::nullopt, line + " " + written.error());
        });
    }
}

// Every way out of a run comes through here with one message and nullopt for the other, so the
// green and the red line are not set together. A write that fails later calls it a second time and
// turns the result into an error.
void TravellerMapImportSession::finish(std::optional<std::string> result, std::optional<std::string> error) {
    importing_ = false;
    cancelling_ = false;
    planning_ = false;
    progress_.reset();
    result_ = std::move(result);
    error_ = std::move(error);
    changed();
}

}  // namespace orv::TravellerMapImporter
