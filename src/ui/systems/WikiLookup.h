#pragma once
// Looks a name up in the Traveller Wiki: the shared browser searches for it and the wiki window opens.

#include <string>

namespace orv {

struct AppContext;

void lookUpInWiki(const AppContext& context, const std::string& name);

}  // namespace orv
