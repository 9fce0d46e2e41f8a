/*
 * Ties a star map index and a region tracer to one universe and passes each change to them before
 * announcing it through `changed`.
 */
#include "core/map/scene/StarMapCaches.h"

namespace orv {

StarMapCaches::StarMapCaches(std::shared_ptr<VelmariUniverse> universe, TaskRunner& runner,
                             TaskRunner::StillWanted stillWanted)
    : universe_(std::move(universe)),
      index_(*universe_, StarMapIndex::Build::onFirstRead),
      tracer_(runner, std::move(stillWanted)) {
    // Set before the first refresh(), so that no finished outline goes unannounced.
    tracer_.setOnTraced([this] { traced(); });
    tracer_.refresh(universe_->regions());
    connection_ = universe_->changed.connect([this](const UniverseChange& change) {
        index_.apply(change);
        if (change.contains(UniverseField::regions))
            tracer_.refresh(universe_->regions());
        changed(change);
    });
}

void StarMapCaches::prepareIndex(TaskRunner& runner, TaskRunner::StillWanted stillWanted) {
    // A pending preparation is left to finish; starting another would replace its handle and so
    // cancel it.
    if (preparation_.pending() || !index_.wantsPreparation() || universe_->data().size() < kPreparedFrom)
        return;
    // The caches own the task: dropping them cancels it, so `this` outlives its delivery.
    preparation_ = runner.run(
        index_.preparation(),
        [this](StarMapIndex::Prepared prepared) {
            (void)index_.adopt(std::move(prepared));
            indexReady();
        },
        std::move(stillWanted));
}

}  // namespace orv
