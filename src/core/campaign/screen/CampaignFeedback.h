#pragma once
// The campaign screen's feedback line: the current message and the five before it, newest
// first, and which of them the bar shows. Posting moves the current message into the history;
// restoring (another campaign chosen) replaces both without recording anything.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace orv {

class CampaignFeedback {
public:
    static constexpr std::size_t kHistoryLimit = 5;

    // A non-empty current message enters the history at the front (the oldest beyond five is
    // dropped) and the bar returns to the newest; then `text` is current. Repeats are kept.
    void post(std::string text);
    // A campaign's stored messages; the bar shows the newest.
    void restore(std::string current, std::vector<std::string> history);

    const std::string& current() const { return current_; }
    const std::vector<std::string>& history() const { return history_; }
    // 0: the current message; n: the n-th of the history, 1 the newest.
    std::int64_t offset() const { return offset_; }
    // Kept within 0 to the length of the history. True when it changed.
    bool setOffset(std::int64_t offset);
    // What the bar shows.
    const std::string& displayed() const;

private:
    std::string current_;
    std::vector<std::string> history_;
    std::int64_t offset_ = 0;
};

}  // namespace orv
