#pragma once
// The wiki browsing state shared by every window that shows the wiki.
//
// Stand-in until the wiki lookup exists: it holds the initial state, and a search records what
// it was asked for; the wiki work adds the requests, articles and history navigation.

#include "core/util/Signal.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

// What a search was asked for: the query it read from the search text, and the title whose hit
// it should open.
struct WikiSearchRequest {
    std::string query;
    bool openExactMatch = false;
    std::optional<std::string> preferredTitle;
    friend bool operator==(const WikiSearchRequest&, const WikiSearchRequest&) = default;
};

class TravellerWikiBrowser {
public:
    enum class Change { searchText, results, article, isLoading, errorMessage, history };

    const std::string& searchText() const { return searchText_; }
    // Notifies only when the text really changes.
    void setSearchText(std::string text) {
        if (text == searchText_)
            return;
        searchText_ = std::move(text);
        changed(Change::searchText);
    }
    // Searches for the current search text; with `openExactMatch`, opens the hit titled
    // `preferredTitle`, or that title followed by " (world)" or " (system)".
    void search(bool openExactMatch, std::optional<std::string> preferredTitle = std::nullopt) {
        lastSearch_ = WikiSearchRequest{searchText_, openExactMatch, std::move(preferredTitle)};
    }
    // The last search asked for; none before the first.
    const std::optional<WikiSearchRequest>& lastSearch() const { return lastSearch_; }

    const std::vector<std::string>& results() const { return results_; }
    const std::optional<std::string>& article() const { return article_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    const std::vector<std::string>& history() const { return history_; }
    const std::vector<std::string>& forward() const { return forward_; }

    Signal<Change> changed;

private:
    std::string searchText_;
    std::optional<WikiSearchRequest> lastSearch_;
    std::vector<std::string> results_;
    std::optional<std::string> article_;
    bool isLoading_ = false;
    std::optional<std::string> errorMessage_;
    std::vector<std::string> history_;
    std::vector<std::string> forward_;
};

}  // namespace orv
