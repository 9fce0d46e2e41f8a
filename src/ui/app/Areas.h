#pragma once
// Every area's registration, called once at start-up, before the main window opens.

namespace orv {

class AppRegistry;

void registerAreas(AppRegistry& registry);

}  // namespace orv
