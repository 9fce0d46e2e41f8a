#pragma once
// The trade screen in the detail area (the sidebar's Trade tool).

namespace orv {

class AppRegistry;

void registerTrade(AppRegistry& registry);

}  // namespace orv
