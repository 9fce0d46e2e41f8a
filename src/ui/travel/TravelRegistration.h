#pragma once
// The travel area's windows: the interplanetary travel calculator and the pinned route's plan.

namespace orv {

class AppRegistry;

void registerTravel(AppRegistry& registry);

}  // namespace orv
