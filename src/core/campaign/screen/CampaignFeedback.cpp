/*
 * Keeps the current message apart from the history, with offset_ choosing between them: 0 shows
 * current_, and n shows history_[n - 1].
 */
#include "core/campaign/screen/CampaignFeedback.h"

#include <algorithm>
#include <utility>

namespace orv {

void CampaignFeedback::post(std::string text) {
    if (!current_.empty()) {
        history_.insert(history_.begin(), std::move(current_));
        // New entries go in at the front, so shrinking the list drops the oldest.
        if (history_.size() > kHistoryLimit)
            history_.resize(kHistoryLimit);
        offset_ = 0;
    }
    current_ = std::move(text);
}

void CampaignFeedback::restore(std::string current, std::vector<std::string> history) {
    current_ = std::move(current);
    history_ = std::move(history);
    offset_ = 0;
}

bool CampaignFeedback::setOffset(std::int64_t offset) {
    // The upper bound is the size itself, not size - 1, because offset 0 is taken by the current
    // message.
    const auto bounded = std::clamp<std::int64_t>(offset, 0, static_cast<std::int64_t>(history_.size()));
    if (bounded == offset_)
        return false;
    offset_ = bounded;
    return true;
}

const std::string& CampaignFeedback::displayed() const {
    if (offset_ > 0 && static_cast<std::size_t>(offset_) <= history_.size())
        return history_[static_cast<std::size_t>(offset_ - 1)];
    return current_;
}

}  // namespace orv
