/*
 * Derives what the window shows from the browser's present state. The content is the first that
 * applies of error, article and results, and otherwise keeps its default, empty.
 */
#include "core/wiki/WikiWindowState.h"

#include "core/wiki/TravellerWikiBrowser.h"
#include "core/wiki/WikiLinks.h"

namespace orv {

WikiWindowState wikiWindowState(const TravellerWikiBrowser& browser) {
    WikiWindowState state;
    if (browser.errorMessage())
        state.content = WikiWindowContent::error;
    else if (browser.article())
        state.content = WikiWindowContent::article;
    else if (!browser.results().empty())
        state.content = WikiWindowContent::results;
    state.canGoBack = browser.history().size() >= 2;
    state.canGoForward = !browser.forward().empty();
    state.loading = browser.isLoading();
    // Tested apart from the content chosen above: while an error is showing, an article still held
    // keeps its address here.
    if (browser.article())
        state.browserAddress = wikiBrowserAddress(browser.service().baseAddress(), browser.article()->title);
    return state;
}

std::string wikiEmptyDescription(const std::string& baseAddress) {
    return "Look up systems, worlds, ships, and rules from " + wikiHostName(baseAddress) + ".";
}

}  // namespace orv
