/*
 * Registers the Travellers screen and the Traveller image window as factories that build a new
 * widget on each call.
 */
#include "ui/travellers/TravellersRegistration.h"

#include "core/app/WindowCatalog.h"
#include "core/travellers/editing/TravellerListCache.h"
#include "core/universe/OpenUniverseCache.h"
#include "ui/app/AppContext.h"
#include "ui/app/AppRegistry.h"
#include "ui/travellers/TravellerImageWindow.h"
#include "ui/travellers/TravellersView.h"

#include <memory>

namespace orv {

// The factories run later and capture the context and the cache holder by reference, so both must
// live as long as the registered factories. registry.keep() takes over the holder for that reason.
void registerTravellers(AppRegistry& registry) {
    AppContext& context = registry.context();
    // The list's index outlives the screen, which is built afresh whenever the tool is shown.
    auto& caches = registry.keep(std::make_unique<OpenUniverseCache<TravellerListCache>>(
        *context.manager, [](const std::shared_ptr<VelmariUniverse>& universe) {
            return TravellerListCache::keeping(universe);
        }));
    // current() is asked at each build, not at registration, so a new screen gets the cache that
    // applies then.
    registry.addScreen(Destination::Kind::travellers, [&context, &caches](const Destination&) {
        return new TravellersView(context, caches.current());
    });
    registry.addWindow(windows::travellerImage, [&context](const TravellerImageReference* reference) {
        return new TravellerImageWindow(context, reference);
    });
}

}  // namespace orv
