#pragma once
// The Starships tool and the ship image window.

namespace orv {

class AppRegistry;

void registerShips(AppRegistry& registry);

}  // namespace orv
