#pragma once
// The wiki browsing state of the whole application: the search text, the hits of the last
// search, the article on show, whether a request runs, the last error, and the back and forward
// trails of article titles. Lives on the main thread; its requests run on the task runner and
// their answers are applied back on the main thread. Only the latest request counts: an answer
// to a request that a later one superseded changes nothing.

#include "core/util/Signal.h"
#include "core/util/TaskRunner.h"
#include "core/wiki/TravellerWikiService.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

enum class WikiBrowserField : std::uint8_t { searchText, results, article, isLoading, errorMessage, history, forward };

// The fields one step changed; one notification carries them all.
class WikiBrowserChanges {
public:
    void add(WikiBrowserField field) { bits_ |= bit(field); }
    bool has(WikiBrowserField field) const { return (bits_ & bit(field)) != 0; }
    bool empty() const { return bits_ == 0; }
    friend bool operator==(const WikiBrowserChanges&, const WikiBrowserChanges&) = default;

private:
    static std::uint8_t bit(WikiBrowserField field) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(field)); }
    std::uint8_t bits_ = 0;
};

class TravellerWikiBrowser {
public:
    using SearchResult = WikiSearchResult;
    using Article = WikiArticle;

    // The runner must outlive the browser.
    TravellerWikiBrowser(TaskRunner& tasks, TravellerWikiService service);
    TravellerWikiBrowser(const TravellerWikiBrowser&) = delete;
    TravellerWikiBrowser& operator=(const TravellerWikiBrowser&) = delete;

    const std::string& searchText() const { return searchText_; }
    const std::vector<SearchResult>& results() const { return results_; }
    const std::optional<Article>& article() const { return article_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<std::string>& errorMessage() const { return errorMessage_; }
    // Titles opened, oldest first; the last is the article on show or the one being loaded.
    const std::vector<std::string>& history() const { return history_; }
    // Titles left by stepping back, the most recent last.
    const std::vector<std::string>& forward() const { return forward_; }

    void setSearchText(std::string text);

    // Searches for the current search text. With `openExactMatch` and a preferred title, then
    // opens the first hit titled exactly that, or that followed by " (world)" or " (system)".
    void search(bool openExactMatch = false, std::optional<std::string> preferredTitle = std::nullopt);
    // Loads the article and records it in the history.
    void openArticle(std::string title);
    // Loads the article, leaving the history and forward trails alone.
    void loadArticle(std::string title);
    // Steps back one article (when there is one to step back to) and loads it.
    void goBack();
    // Steps forward one article (when there is one) and loads it.
    void goForward();

    // The client the requests go through (the window reads its base address).
    const TravellerWikiService& service() const { return service_; }

    Signal<WikiBrowserChanges> changed;

private:
    class Batch;
    template <class T>
    void assign(T& field, T value, WikiBrowserField which);
    // A new request supersedes every earlier one; its number tells its answer apart.
    std::uint64_t beginRequest();
    void requestArticle(std::string title, bool record);
    void applySearch(WikiResult<std::vector<SearchResult>> answer, bool openExactMatch,
                     const std::optional<std::string>& preferredTitle);
    void applyArticle(WikiResult<Article> answer, bool record);

    TaskRunner& tasks_;
    TravellerWikiService service_;

    std::string searchText_;
    std::vector<SearchResult> results_;
    std::optional<Article> article_;
    bool isLoading_ = false;
    std::optional<std::string> errorMessage_;
    std::vector<std::string> history_;
    std::vector<std::string> forward_;

    std::uint64_t latestRequest_ = 0;
    TaskHandle request_;
    int batchDepth_ = 0;
    WikiBrowserChanges pending_;
};

}  // namespace orv
