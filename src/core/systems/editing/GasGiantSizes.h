#pragma once
// The world pane's rules that depend on the kind of body: a gas giant gets a small panel of its
// own (name, size, notes) and no profile legend; every other body the full world editor.

#include "core/model/WorldType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct WorldData;

// The sizes the picker offers, 20 to 31.
const std::vector<std::int64_t>& gasGiantSizeChoices();
// "27: Jupiter"; the number alone for an unnamed size.
std::string gasGiantSizeLabel(std::int64_t size);
// The picker's choice: the stored size when it is offered, else none (the value stays stored).
std::optional<std::int64_t> gasGiantSizeSelection(const WorldData& world);
// "Small gas giant sizes normally range 21–27."
std::string gasGiantSizeCaption(WorldType type);

}  // namespace orv
