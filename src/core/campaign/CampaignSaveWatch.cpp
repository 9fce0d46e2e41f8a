#include "core/campaign/CampaignSaveWatch.h"

#include "core/campaign/Gamemastering.h"

#include <utility>

namespace orv {

CampaignSaveWatch::CampaignSaveWatch(Gamemastering& store) : store_(&store), state_(std::make_shared<State>()) {
    // A write asked for before the watch and still to land holds the state the action starts
    // from: it is awaited too, so that its failure is not reported as success.
    state_->begin = store.latestWrittenRequest();
    // Holds the state, not the watch: the watch may move while it waits.
    connection_ = store.saved.connect([state = state_](const CampaignSaveOutcome& outcome) {
        if (outcome.request <= state->begin)
            return;
        state->last = Landed{outcome.request, outcome.status ? std::nullopt : std::optional(outcome.status.error())};
        if (state->awaited == 0 || outcome.request < state->awaited || !state->landed)
            return;
        auto landed = std::exchange(state->landed, nullptr);
        landed(statusOf(*state->last));
    });
}

CampaignSaveWatch::~CampaignSaveWatch() = default;

Status CampaignSaveWatch::statusOf(const Landed& landed) {
    if (landed.error)
        return fail(*landed.error);
    return {};
}

void CampaignSaveWatch::awaitLatest() {
    if (state_ && store_->latestSaveRequest() > state_->begin)
        state_->awaited = store_->latestSaveRequest();
}

Status CampaignSaveWatch::result() {
    awaitLatest();
    if (!state_ || state_->awaited == 0 || waiting() || !state_->last)
        return {};
    return statusOf(*state_->last);
}

bool CampaignSaveWatch::waiting() const {
    return state_ && state_->awaited != 0 && (!state_->last || state_->last->request < state_->awaited);
}

Status CampaignSaveWatch::writtenResult() {
    awaitLatest();
    if (state_ && state_->awaited == 0) {
        const Status asked = store_->saveCampaigns();
        awaitLatest();
        if (state_->awaited == 0 && !asked)
            return asked;  // refused before anything was asked
    }
    return result();
}

void CampaignSaveWatch::whenLanded(std::function<void(const Status&)> landed) {
    if (waiting())
        state_->landed = std::move(landed);
}

}  // namespace orv
