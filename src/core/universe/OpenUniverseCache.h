#pragma once
// One value per open universe, made on first use and dropped when another universe object is
// opened: what a screen derives from the universe alone (an index, traced outlines) survives the
// screen being built again each time its tool is shown.

#include "core/universe/UniverseManager.h"
#include "core/util/Signal.h"

#include <functional>
#include <memory>
#include <utility>

namespace orv {

template <class T>
class OpenUniverseCache {
public:
    using Factory = std::function<std::shared_ptr<T>(const std::shared_ptr<VelmariUniverse>&)>;

    // The manager must outlive the cache.
    OpenUniverseCache(UniverseManager& manager, Factory make) : manager_(manager), make_(std::move(make)) {
        connection_ = manager_.changed.connect([this](ManagerField field) {
            if (field == ManagerField::current && manager_.current() != universe_)
                drop();
        });
    }
    OpenUniverseCache(const OpenUniverseCache&) = delete;
    OpenUniverseCache& operator=(const OpenUniverseCache&) = delete;

    // The value for the open universe, made now when there is none yet.
    std::shared_ptr<T> current() {
        const std::shared_ptr<VelmariUniverse>& universe = manager_.current();
        if (!value_ || universe != universe_) {
            drop();
            universe_ = universe;
            value_ = make_(universe);
        }
        return value_;
    }
    // Whether a value is kept (for the open universe).
    bool holdsValue() const { return value_ != nullptr; }

private:
    void drop() {
        value_.reset();
        universe_.reset();
    }

    UniverseManager& manager_;
    Factory make_;
    std::shared_ptr<VelmariUniverse> universe_;
    std::shared_ptr<T> value_;
    ScopedConnection connection_;
};

}  // namespace orv
