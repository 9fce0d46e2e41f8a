#pragma once
// What the systems area adds to the application: the Systems and Information tools and the
// contents of the "world-info", "uwp-reference" and "star-reference" windows.

namespace orv {

class AppRegistry;

void registerSystemsArea(AppRegistry& registry);

}  // namespace orv
