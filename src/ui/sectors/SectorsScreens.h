#pragma once
// What the sectors area adds to the application: the "SEC Files" and "Traveller Map" tool screens.

namespace orv {

struct AppContext;
class DetailScreens;

void registerSectorsScreens(DetailScreens& screens, const AppContext& context);

}  // namespace orv
