/*
 * Pairs the constructor's openEdit with a single closeEdit, even when the edit is moved or closed
 * twice.
 */
#include "core/universe/UniverseEdit.h"

#include "core/universe/VelmariUniverse.h"

#include <utility>

namespace orv {

UniverseEdit::UniverseEdit(VelmariUniverse& universe, SaveMode mode) : universe_(&universe) {
    universe_->openEdit(mode);
}

UniverseEdit::UniverseEdit(UniverseEdit&& other) noexcept
    : universe_(std::exchange(other.universe_, nullptr)) {}

void UniverseEdit::close() {
    // Nulls the pointer before closeEdit runs, so the destructor's later close does nothing.
    if (auto* universe = std::exchange(universe_, nullptr))
        universe->closeEdit();
}

}  // namespace orv
