#pragma once
// What the sectors area adds to the application: the "SEC Files" tool screen.

namespace orv {

struct AppContext;
class DetailScreens;

void registerSectorsScreens(DetailScreens& screens, const AppContext& context);

}  // namespace orv
