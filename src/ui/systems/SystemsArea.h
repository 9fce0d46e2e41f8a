#pragma once
// Registers what the systems area adds to the application: the Systems and Information tools
// and the contents of the "world-info", "uwp-reference" and "star-reference" windows.

namespace orv {

class DetailScreens;
class WindowRegistry;
struct AppContext;

void registerSystemsArea(AppContext& context, DetailScreens& screens, WindowRegistry& windows);

}  // namespace orv
