#pragma once
// What the wiki window shows of the browser: which content fills it, which buttons of its
// header are usable, the article's address on the wiki's own site and the empty placeholder's
// description.

#include <optional>
#include <string>

namespace orv {

class TravellerWikiBrowser;

enum class WikiWindowContent {
    error,    // the last request failed: stands for every failure, failed searches included
    article,  // the article on show
    results,  // the hits of the last search
    empty,    // nothing yet: the placeholder that says what the window is for
};

struct WikiWindowState {
    WikiWindowContent content = WikiWindowContent::empty;
    bool canGoBack = false;
    bool canGoForward = false;
    bool loading = false;
    // While an article is held and its address is a web address (the button shows then).
    std::optional<std::string> browserAddress;

    friend bool operator==(const WikiWindowState&, const WikiWindowState&) = default;
};

WikiWindowState wikiWindowState(const TravellerWikiBrowser& browser);

// "Look up systems, worlds, ships, and rules from <host>."
std::string wikiEmptyDescription(const std::string& baseAddress);

}  // namespace orv
