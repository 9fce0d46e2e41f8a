#pragma once
// The Campaign tool of the detail area.

namespace orv {

class AppRegistry;

void registerCampaign(AppRegistry& registry);

}  // namespace orv
