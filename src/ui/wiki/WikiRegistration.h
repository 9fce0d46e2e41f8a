#pragma once
// The wiki lookup's part of the application: the content of the "Traveller Wiki" window.

namespace orv {

class AppRegistry;

void registerWiki(AppRegistry& registry);

}  // namespace orv
