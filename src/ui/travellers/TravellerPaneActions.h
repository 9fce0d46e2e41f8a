#pragma once
// What a pane of the Travellers screen that stores Travellers tells the screen.

#include "core/util/Uuid.h"

#include <functional>

namespace orv {

struct TravellerPaneActions {
    // The Traveller with this id was stored: the screen shows it.
    std::function<void(const Uuid& id)> saved;
    // The user left without saving; none: the pane offers no "Cancel".
    std::function<void()> cancelled;
};

}  // namespace orv
