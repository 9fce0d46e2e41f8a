#pragma once
// What the main window's message bar shows: the last failure of every store that has one, one
// line each, in the order the stores were added. Dismissing clears them all.

#include "core/util/Signal.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class Gamemastering;
class SavedShipDesignsStore;
class UniverseManager;

class StoreFailures {
public:
    // How to read, clear and watch one store's last failure.
    struct Source {
        std::function<std::optional<std::string>()> lastError;
        std::function<void()> dismiss;
        // Calls `refresh` whenever the store's failure may have changed, while the connection lives.
        std::function<Connection(std::function<void()> refresh)> watch;
    };

    StoreFailures() = default;
    StoreFailures(const StoreFailures&) = delete;
    StoreFailures& operator=(const StoreFailures&) = delete;

    void add(Source source);

    std::vector<std::string> lines() const;
    // The lines joined by line breaks; empty when no store has a failure.
    std::string text() const;
    void dismissAll();

    // After any store's failure changed.
    Signal<> changed;

private:
    std::vector<Source> sources_;
    std::vector<ScopedConnection> connections_;
};

// The failures of the application's stores: the open universe's last failed save, the
// campaign files, the ship designs folder.
StoreFailures::Source failuresOf(UniverseManager& manager);
StoreFailures::Source failuresOf(Gamemastering& gamemastering);
StoreFailures::Source failuresOf(SavedShipDesignsStore& designs);

}  // namespace orv
