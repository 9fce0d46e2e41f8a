#pragma once
// The Travellers area: the "Travellers" tool and the "traveller-image" window.

namespace orv {

class AppRegistry;

void registerTravellers(AppRegistry& registry);

}  // namespace orv
