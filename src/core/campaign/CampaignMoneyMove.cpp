#include "core/campaign/CampaignMoneyMove.h"

#include "core/campaign/CampaignSaveWatch.h"
#include "core/campaign/Gamemastering.h"
#include "core/universe/VelmariUniverse.h"

#include <optional>

namespace orv {
namespace {

// A move whose campaign write is still to land. It keeps itself alive through the callback it
// hands its watch, until that callback has run.
struct Running {
    Gamemastering* store = nullptr;
    std::weak_ptr<VelmariUniverse> universe;
    std::function<bool()> stillOpen;
    CampaignMoneyMove move;
    std::function<void(const Status&)> done;
    std::optional<CampaignSaveWatch> watch;
};

void finish(const std::shared_ptr<Running>& run, const Status& written) {
    Status outcome = written;
    if (outcome) {
        const auto universe = run->universe.lock();
        if (!universe || (run->stillOpen && !run->stillOpen()))
            outcome = fail(run->move.universeGoneText);
        else
            outcome = run->move.applyToUniverse(*universe);
    }
    if (!outcome)
        run->move.takeBack(*run->store);
    auto done = std::move(run->done);
    run->watch.reset();  // nothing more to hear
    if (done)
        done(outcome);
}

}  // namespace

bool runCampaignMoneyMove(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                          std::function<bool()> stillOpen, CampaignMoneyMove move,
                          std::function<void(const Status&)> done) {
    auto run = std::make_shared<Running>();
    run->store = &store;
    run->universe = universe;
    run->stillOpen = std::move(stillOpen);
    run->move = std::move(move);
    run->done = std::move(done);
    run->watch.emplace(store);  // begun before the edit, so its write is the one watched
    if (!run->move.changeCampaign(store))
        return false;
    const Status written = run->watch->writtenResult();
    if (run->watch->waiting()) {
        run->watch->whenLanded([run](const Status& landed) { finish(run, landed); });
        return true;
    }
    finish(run, written);
    return true;
}

}  // namespace orv
