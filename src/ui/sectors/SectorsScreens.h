#pragma once
// What the sectors area adds to the application: the "SEC Files" tool screen.

namespace orv {

class AppRegistry;

void registerSectorsScreens(AppRegistry& registry);

}  // namespace orv
