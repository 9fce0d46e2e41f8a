#pragma once
// The navigation value that asks the Systems tool for the system editor of one hex: the hex's
// id, looked up in the open universe when the editor opens.

#include "core/util/Uuid.h"

namespace orv {

struct EditRoute {
    Uuid hexID;
    friend bool operator==(const EditRoute&, const EditRoute&) = default;
};

}  // namespace orv
