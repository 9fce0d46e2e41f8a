#pragma once
// A restore whose outcome a test reads at once: the manager tells it as it returns when no write
// is under way. A restore that still waits for a write comes out as a failure saying so.

#include "core/universe/UniverseManager.h"
#include "core/util/Result.h"

#include <memory>
#include <optional>
#include <utility>

namespace orv::testing {

inline Status restoreNow(UniverseManager& manager, std::shared_ptr<VelmariUniverse> universe) {
    auto told = std::make_shared<std::optional<Status>>();
    manager.restoreUniverse(std::move(universe), [told](Status outcome) { *told = std::move(outcome); });
    return told->has_value() ? **told : fail("The restore still waits for a write.");
}

}  // namespace orv::testing
