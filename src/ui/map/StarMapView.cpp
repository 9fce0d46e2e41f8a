#include "ui/map/StarMapView.h"

#include "core/campaign/Gamemastering.h"
#include "core/map/scene/StarMapCaches.h"
#include "core/map/scene/StarMapSession.h"
#include "core/universe/OpenUniverseCache.h"
#include "core/universe/UniverseManager.h"
#include "core/util/TaskRunner.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/app/ContentUnavailableView.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/map/StarMapCanvas.h"
#include "ui/map/StarMapOverlays.h"
#include "ui/map/StarMapToolbar.h"

#include <QStackedLayout>
#include <QVBoxLayout>

#include <chrono>
#include <memory>
#include <utility>

namespace orv {

StarMapView::StarMapView(const AppContext& context, QWidget* parent)
    : StarMapView(context,
                  std::make_shared<StarMapCaches>(context.manager->current(), *context.tasks,
                                                  context.manager->whileOpen(context.manager->current())),
                  parent) {}

StarMapView::StarMapView(const AppContext& context, std::shared_ptr<StarMapCaches> caches, QWidget* parent)
    : QWidget(parent),
      context_(context),
      universe_(caches->universePointer()),
      caches_(caches),
      session_(std::make_unique<StarMapSession>(std::move(caches))),
      layout_(new QVBoxLayout(this)),
      placeOnArrival_(universe_->mapTransform()) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(new StarMapToolbar(context, this));
    if (caches_->preparingIndex()) {
        // Until the worker's index arrives: an empty area, rather than building it here.
        waiting_ = new QWidget(this);
        layout_->addWidget(waiting_, 1);
        connectSignal(this, caches_->indexReady, [this] { buildMap(); });
        return;
    }
    buildMap();
}

void StarMapView::buildMap() {
    if (area_)
        return;
    // Made whole before it joins the layout, so that its children show with it.
    area_ = new QWidget(this);
    stack_ = new QStackedLayout(area_);
    stack_->setContentsMargins(0, 0, 0, 0);
    canvas_ = new StarMapCanvas(
        *session_,
        [this]() -> std::optional<GalacticCoordinates> {
            return context_.gamemastering ? context_.gamemastering->selectedLocation(universe_->id())
                                          : std::nullopt;
        },
        this);
    stack_->addWidget(canvas_);
    session_->onRedraw = [this] { refresh(); };
    session_->onResetRequested = [this] { canvas_->animateToFit(); };
    if (context_.gamemastering)
        connectSignal(this, context_.gamemastering->changed, [this](const CampaignChange& change) {
            // The outline of the selected campaign's place.
            if (change.selection || change.touchesField(CampaignField::hex) ||
                change.touchesField(CampaignField::universeID) || change.touchesField(CampaignField::code))
                canvas_->update();
        });
    refresh();
    overlays_ = new StarMapOverlays(context_, *session_, area_, canvas_);
    if (waiting_) {
        delete layout_->replaceWidget(waiting_, area_);
        delete std::exchange(waiting_, nullptr);
    } else {
        layout_->addWidget(area_, 1);
    }
}

StarMapView::~StarMapView() {
    session_->onRedraw = nullptr;
    delete overlays_;  // before the session it listens to
    // Leaving the map writes the pan and zoom, which no save has been asked for: at the next
    // turn of the event loop (or the flush at quit), not inside the teardown of the window.
    // Only while the universe is still the open one: a universe that was deleted, or replaced by
    // a restored backup, must not be written back. A map left where it was changes nothing the
    // file holds, and a save of a large universe is a write of the whole file.
    if (context_.manager && context_.manager->current() == universe_ &&
        universe_->mapTransform() != placeOnArrival_)
        universe_->scheduleSave(std::chrono::milliseconds(0));
}

ContentUnavailableView* StarMapView::emptyState() const {
    return stack_ && stack_->currentWidget() == empty_ ? empty_ : nullptr;
}

const std::optional<GalacticCoordinates>& StarMapView::selectedCoordinate() const {
    return session_->selectedCoordinate();
}

void StarMapView::refresh() {
    const auto state = session_->emptyState();
    if (!state) {
        stack_->setCurrentWidget(canvas_);
        canvas_->update();
        return;
    }
    const QString key = toQString(state->title + "\n" + state->description);
    if (!empty_ || key != emptyKey_) {
        auto* fresh =
            new ContentUnavailableView(toQString(state->title), state->symbol, toQString(state->description));
        stack_->addWidget(fresh);
        if (empty_) {
            stack_->removeWidget(empty_);
            empty_->deleteLater();
        }
        empty_ = fresh;
        emptyKey_ = key;
    }
    stack_->setCurrentWidget(empty_);
}

void registerMap(AppRegistry& registry) {
    const AppContext& context = registry.context();
    // The index of every system and the traced region outlines outlive the screen, which is built
    // afresh each time the tool is shown: only the first showing of a universe builds them.
    auto& caches = registry.keep(std::make_unique<OpenUniverseCache<StarMapCaches>>(
        *context.manager, [&context](const std::shared_ptr<VelmariUniverse>& universe) {
            return std::make_shared<StarMapCaches>(universe, *context.tasks,
                                                   context.manager->whileOpen(universe));
        }));
    if (context.tasks) {
        // The index of a large universe is built on a worker as soon as it is open, so the first
        // showing of the map finds it ready instead of indexing every system on the main thread.
        registry.keep(std::make_unique<ScopedConnection>(
            context.manager->changed.connect([&context, &caches](ManagerField field) {
                // A universe read at start-up becomes current before the opening screen goes.
                if ((field != ManagerField::current && field != ManagerField::opening) ||
                    context.manager->opening())
                    return;
                const std::shared_ptr<StarMapCaches> held = caches.current();
                held->prepareIndex(*context.tasks, context.manager->whileOpen(held->universePointer()));
            })));
    }
    registry.addScreen(Destination::Kind::starmap, [&context, &caches](const Destination&) -> QWidget* {
        const std::shared_ptr<StarMapCaches> held = caches.current();
        // Shown in the same turn as the universe opened: the map waits for the worker's index.
        if (context.tasks)
            held->prepareIndex(*context.tasks, context.manager->whileOpen(held->universePointer()));
        return new StarMapView(context, held);
    });
}

}  // namespace orv
