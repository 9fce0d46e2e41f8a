#pragma once
// Actions that the screen in the focused window publishes for the menu commands (the campaign
// screen's "add a note"); a menu item is enabled only while its action is present.

#include "core/util/Signal.h"

#include <functional>
#include <utility>

namespace orv {

class FocusedActions {
public:
    // Publishes `action` on behalf of `owner`, replacing what another owner published.
    void publishNewCampaignNote(const void* owner, std::function<void()> action) {
        owner_ = owner;
        newCampaignNote_ = std::move(action);
        changed.emit();
    }
    // Withdraws the action, only if `owner` is the one that published it.
    void withdrawNewCampaignNote(const void* owner) {
        if (owner_ != owner || !newCampaignNote_) return;
        owner_ = nullptr;
        newCampaignNote_ = nullptr;
        changed.emit();
    }
    bool canAddCampaignNote() const { return static_cast<bool>(newCampaignNote_); }
    // Runs the published action; does nothing when none is present.
    void addCampaignNote() const {
        if (newCampaignNote_) {
            auto action = newCampaignNote_;  // the action may withdraw itself
            action();
        }
    }

    Signal<> changed;

private:
    const void* owner_ = nullptr;
    std::function<void()> newCampaignNote_;
};

}  // namespace orv
