#pragma once
// The faction screens of the main window's detail area (the faction editor of a sidebar faction
// or of "New Faction", and the Factions Lists screen) and the "Faction Info" window.

#include "core/util/Uuid.h"

#include <memory>
#include <optional>

class QWidget;

namespace orv {

class AppRegistry;
class VelmariUniverse;

// Registers the screens and the window with the application.
void registerFactions(AppRegistry& registry);

// Each screen over the open universe it is built on (the detail area builds a fresh one when
// the universe is replaced).
struct FactionScreens {
    // The editor of the faction with `factionID`, or of a new faction for none; a placeholder
    // when no faction has that id.
    static QWidget* factionEditor(const std::shared_ptr<VelmariUniverse>& universe,
                                  const std::optional<Uuid>& factionID);
    static QWidget* factionLists(const std::shared_ptr<VelmariUniverse>& universe);
};

}  // namespace orv
