#pragma once
// A change that moves money between the campaign list and the universe (a payment from the
// common credits to Travellers): the campaign side is written first; the universe side is
// applied, and saved, only once that write has landed and the universe is still the open one.
// When the write fails or the universe side cannot be applied, the campaign side is taken back.

#include "core/util/Result.h"

#include <functional>
#include <memory>
#include <string>

namespace orv {

class Gamemastering;
class VelmariUniverse;

struct CampaignMoneyMove {
    // One edit of the store; false when it changed nothing (the move is then not run).
    std::function<bool(Gamemastering&)> changeCampaign;
    // The universe side, checked again against the universe as it is when the write landed.
    std::function<Status(VelmariUniverse&)> applyToUniverse;
    // The campaign side undone.
    std::function<void(Gamemastering&)> takeBack;
    // The failure told when the universe went before the write landed.
    std::string universeGoneText;
};

// Runs `move`; `done` is told the outcome on the main thread (before this returns when the
// store writes without a worker). False when the campaign side changed nothing: `done` is told
// nothing.
bool runCampaignMoneyMove(Gamemastering& store, const std::shared_ptr<VelmariUniverse>& universe,
                          std::function<bool()> stillOpen, CampaignMoneyMove move,
                          std::function<void(const Status&)> done);

}  // namespace orv
