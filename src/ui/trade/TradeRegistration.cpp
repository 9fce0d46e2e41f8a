/*
 * Registers a factory that makes a new TradeView per call; it holds the context by reference, so
 * the context must outlive it.
 */
#include "ui/trade/TradeRegistration.h"

#include "core/app/Destination.h"
#include "ui/app/AppRegistry.h"
#include "ui/trade/TradeView.h"

namespace orv {

void registerTrade(AppRegistry& registry) {
    const AppContext& context = registry.context();
    registry.addScreen(Destination::Kind::trade,
                       [&context](const Destination&) -> QWidget* { return new TradeView(context); });
}

}  // namespace orv
