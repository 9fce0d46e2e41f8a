#pragma once
// The ship designer's part of the application: the content of the "ship-designer" window.

namespace orv {

class AppRegistry;

void registerShipDesigner(AppRegistry& registry);

}  // namespace orv
