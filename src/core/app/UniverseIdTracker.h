#pragma once
// Tells a change of the open universe's id apart from a replacement by an object with the same
// id: only the former runs the campaign reconciliation and clears a faction selection.

#include "core/util/Uuid.h"

#include <optional>
#include <utility>

namespace orv {

class UniverseIdTracker {
public:
    explicit UniverseIdTracker(const Uuid& initial) : id_(initial) {}

    // The (old, new) pair when `id` differs from the last one seen.
    std::optional<std::pair<Uuid, Uuid>> update(const Uuid& id) {
        if (id == id_) return std::nullopt;
        return std::pair{std::exchange(id_, id), id};
    }
    const Uuid& id() const { return id_; }

private:
    Uuid id_;
};

}  // namespace orv
