#pragma once
// What the system editor's list has selected: one star or one world (a satellite is a world),
// named by id so that nothing is ever found again by a remembered position.

#include "core/util/Uuid.h"

namespace orv {

struct EditorSelection {
    enum class Kind { star, world };
    Kind kind = Kind::world;
    Uuid id;

    static EditorSelection star(const Uuid& id) { return {Kind::star, id}; }
    static EditorSelection world(const Uuid& id) { return {Kind::world, id}; }
    bool isStar() const { return kind == Kind::star; }
    bool isWorld() const { return kind == Kind::world; }

    friend bool operator==(const EditorSelection&, const EditorSelection&) = default;
};

}  // namespace orv
