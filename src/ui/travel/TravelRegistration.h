#pragma once
// The travel area's windows: the interplanetary travel calculator.

namespace orv {

class AppRegistry;

void registerTravel(AppRegistry& registry);

}  // namespace orv
