/*
 * The text is set before the search, which reads its query from it.
 */
#include "core/wiki/TermLookUp.h"

#include "core/wiki/TravellerWikiBrowser.h"

namespace orv {

void lookUpInWiki(TravellerWikiBrowser& browser, const std::string& term) {
    browser.setSearchText(term);
    browser.search(true, term);
}

}  // namespace orv
