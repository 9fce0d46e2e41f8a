#pragma once
// The wiki browsing state shared by every window that shows the wiki.
//
// Stand-in until the wiki lookup exists: it holds the initial state only; the wiki work adds
// search, articles and history navigation.

#include "core/util/Signal.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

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
    const std::vector<std::string>& results() const { return results_; }
    const std::optional<std::string>& article() const { return article_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    const std::vector<std::string>& history() const { return history_; }
    const std::vector<std::string>& forward() const { return forward_; }

    Signal<Change> changed;

private:
    std::string searchText_;
    std::vector<std::string> results_;
    std::optional<std::string> article_;
    bool isLoading_ = false;
    std::optional<std::string> errorMessage_;
    std::vector<std::string> history_;
    std::vector<std::string> forward_;
};

}  // namespace orv
