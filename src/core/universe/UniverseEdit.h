#pragma once
// An open edit of a universe: the changes made while it lives are announced once, and saved
// once, when the outermost open edit closes.

#include "core/universe/UniverseField.h"

namespace orv {

class VelmariUniverse;

class [[nodiscard]] UniverseEdit {
public:
    UniverseEdit(UniverseEdit&& other) noexcept;
    UniverseEdit& operator=(UniverseEdit&&) = delete;
    UniverseEdit(const UniverseEdit&) = delete;
    UniverseEdit& operator=(const UniverseEdit&) = delete;
    ~UniverseEdit() { close(); }

    // Closes the edit before the end of its scope; later calls do nothing.
    void close();

private:
    friend class VelmariUniverse;
    UniverseEdit(VelmariUniverse& universe, SaveMode mode);

    VelmariUniverse* universe_;
};

}  // namespace orv
