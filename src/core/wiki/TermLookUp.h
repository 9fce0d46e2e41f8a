#pragma once
// Looking a term up in the Traveller Wiki from another screen: the browser's search text becomes
// the term and a search starts that opens the article of that title. The caller then opens the
// wiki window.

#include <string>

namespace orv {

class TravellerWikiBrowser;

void lookUpInWiki(TravellerWikiBrowser& browser, const std::string& term);

}  // namespace orv
