#pragma once
// What the sectors area adds to the application: the "SEC Files" and "Traveller Map" tool screens.

namespace orv {

class AppRegistry;

void registerSectorsScreens(AppRegistry& registry);

}  // namespace orv
