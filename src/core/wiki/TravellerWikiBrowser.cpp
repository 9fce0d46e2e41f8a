/*
 * Turns each search or article load into a numbered request: the work runs on the task runner with
 * its own copy of the service, and the completion applies the answer if its number is still the
 * latest. State changes are marked in pending_, mostly through assign, and the outermost Batch
 * sends them as one changed signal. Marking a field therefore needs a live Batch around it. The
 * history and forward trails move titles between each other, and the last history entry is the one
 * loaded.
 */
#include "core/wiki/TravellerWikiBrowser.h"

#include <array>
#include <utility>

namespace orv {

// Collects the fields that the steps inside it change and notifies once, when the outermost
// batch ends.
class TravellerWikiBrowser::Batch {
public:
    // Batches nest, as when goBack calls loadArticle: the depth goes 1, 2, 1, 0 and listeners are
    // told only at 0.
    explicit Batch(TravellerWikiBrowser& browser) : browser_(browser) { ++browser_.batchDepth_; }
    ~Batch() {
        if (--browser_.batchDepth_ > 0 || browser_.pending_.empty())
            return;
        // pending_ is emptied before the signal, so a listener that calls back into the browser
        // starts a fresh batch and does not announce these fields again.
        const WikiBrowserChanges changes = std::exchange(browser_.pending_, {});
        browser_.changed(changes);
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    TravellerWikiBrowser& browser_;
};

TravellerWikiBrowser::TravellerWikiBrowser(TaskRunner& tasks, TravellerWikiService service)
    : tasks_(tasks), service_(std::move(service)) {}

template <class T>
void TravellerWikiBrowser::assign(T& field, T value, WikiBrowserField which) {
    // An equal value marks nothing, so setting the same search text twice notifies once.
    if (field == value)
        return;
    field = std::move(value);
    pending_.add(which);
}

void TravellerWikiBrowser::setSearchText(std::string text) {
    Batch batch(*this);
    assign(searchText_, std::move(text), WikiBrowserField::searchText);
}

// Callers hold a Batch. When a request is already running, isLoading_ stays true and is not marked
// again, but the number still grows.
std::uint64_t TravellerWikiBrowser::beginRequest() {
    assign(isLoading_, true, WikiBrowserField::isLoading);
    return ++latestRequest_;
}

void TravellerWikiBrowser::search(bool openExactMatch, std::optional<std::string> preferredTitle) {
    Batch batch(*this);
    // The request gets its own copy of the text, so edits made while it runs do not reach it.
    std::string query = searchText_;
    assign(errorMessage_, std::optional<std::string>(), WikiBrowserField::errorMessage);
    assign(article_, std::optional<Article>(), WikiBrowserField::article);
    const std::uint64_t number = beginRequest();
    request_ = tasks_.run(
        [service = service_, query = std::move(query)](const CancelToken& cancel) {
            return service.cancellable(cancel).search(query, TravellerWikiService::kSearchLimit);
        },
        [this, number, openExactMatch, preferredTitle = std::move(preferredTitle)](
            WikiResult<std::vector<SearchResult>> answer) {
            // If request 2 starts before request 1 answers, answer 1 finds latestRequest_ at 2 and
            // is dropped, leaving isLoading_ on for request 2.
            if (number == latestRequest_)
                applySearch(std::move(answer), openExactMatch, preferredTitle);
        });
}

void TravellerWikiBrowser::applySearch(WikiResult<std::vector<SearchResult>> answer, bool openExactMatch,
                                       const std::optional<std::string>& preferredTitle) {
    Batch batch(*this);
    if (!answer) {
        // A failed search also drops the hits of the one before, so old hits never stand beside
        // the new error.
        assign(results_, std::vector<SearchResult>(), WikiBrowserField::results);
        assign(errorMessage_, std::optional<std::string>(answer.error().message()), WikiBrowserField::errorMessage);
        assign(isLoading_, false, WikiBrowserField::isLoading);
        return;
    }
    assign(results_, std::move(*answer), WikiBrowserField::results);
    if (openExactMatch && preferredTitle) {
        // For "Regina" with hits "Regina (system)" and then "Regina", the first hit is opened,
        // because the outer loop walks the hits and not the candidates.
        const std::array<std::string, 3> candidates{*preferredTitle, *preferredTitle + " (world)",
                                                    *preferredTitle + " (system)"};
        // The wiki's order decides: an earlier hit wins over a better candidate later on.
        for (const SearchResult& hit : results_) {
            for (const std::string& candidate : candidates) {
                if (hit.title == candidate)
                    return openArticle(hit.title);  // isLoading stays on for the article
            }
        }
    }
    assign(isLoading_, false, WikiBrowserField::isLoading);
}

void TravellerWikiBrowser::openArticle(std::string title) { requestArticle(std::move(title), true); }

void TravellerWikiBrowser::loadArticle(std::string title) { requestArticle(std::move(title), false); }

// Unlike search, this leaves article_ and results_ as they are, so the old article stays on show
// until the answer arrives.
void TravellerWikiBrowser::requestArticle(std::string title, bool record) {
    Batch batch(*this);
    assign(errorMessage_, std::optional<std::string>(), WikiBrowserField::errorMessage);
    const std::uint64_t number = beginRequest();
    request_ = tasks_.run(
        [service = service_, title = std::move(title)](const CancelToken& cancel) {
            return service.cancellable(cancel).fetchArticle(title);
        },
        [this, number, record](WikiResult<Article> answer) {
            if (number == latestRequest_)
                applyArticle(std::move(answer), record);
        });
}

void TravellerWikiBrowser::applyArticle(WikiResult<Article> answer, bool record) {
    Batch batch(*this);
    if (!answer) {
        // Only the error and the loading flag change here; the article, the hits and both trails
        // survive a failed load.
        assign(errorMessage_, std::optional<std::string>(answer.error().message()), WikiBrowserField::errorMessage);
        assign(isLoading_, false, WikiBrowserField::isLoading);
        return;
    }
    // The wiki's title, after redirects, is what the trail records.
    if (record && (history_.empty() || history_.back() != answer->title)) {
        history_.push_back(answer->title);
        pending_.add(WikiBrowserField::history);
        // A newly recorded title starts a new branch, so the titles ahead no longer follow from
        // it. Reopening the current title records nothing and keeps them.
        if (!forward_.empty()) {
            forward_.clear();
            pending_.add(WikiBrowserField::forward);
        }
    }
    // This moves the article out of the answer, so it must come after the title has been read for
    // the history.
    assign(article_, std::optional<Article>(std::move(*answer)), WikiBrowserField::article);
    assign(results_, std::vector<SearchResult>(), WikiBrowserField::results);
    assign(isLoading_, false, WikiBrowserField::isLoading);
}

void TravellerWikiBrowser::goBack() {
    // The last entry is the current article, so a step back needs another one before it.
    if (history_.size() < 2)
        return;
    Batch batch(*this);
    // From history A, B, C this leaves A, B with C in forward, and then loads B. The trails move
    // at once, before the load answers.
    forward_.push_back(std::move(history_.back()));
    history_.pop_back();
    pending_.add(WikiBrowserField::history);
    pending_.add(WikiBrowserField::forward);
    // loadArticle records nothing; openArticle could clear the forward trail that was just filled.
    loadArticle(history_.back());
}

void TravellerWikiBrowser::goForward() {
    if (forward_.empty())
        return;
    Batch batch(*this);
    history_.push_back(std::move(forward_.back()));
    forward_.pop_back();
    pending_.add(WikiBrowserField::history);
    pending_.add(WikiBrowserField::forward);
    loadArticle(history_.back());
}

}  // namespace orv
