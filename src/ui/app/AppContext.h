#pragma once
// The shared objects every view reads, handed to views at construction. No globals: the
// application object owns them all and outlives every window.

#include "core/util/AppPaths.h"

namespace orv {

class UniverseManager;
class Gamemastering;
class SavedShipDesignsStore;
class TravellerWikiBrowser;
class DialogService;
class Settings;
class Scheduler;
class FocusedActions;
class WindowRegistry;
class DetailScreens;

struct AppContext {
    UniverseManager* manager = nullptr;  // its current() is the open universe
    Gamemastering* gamemastering = nullptr;
    SavedShipDesignsStore* shipDesigns = nullptr;
    TravellerWikiBrowser* wiki = nullptr;
    WindowRegistry* windows = nullptr;  // the open-window action
    DialogService* dialogs = nullptr;
    Settings* settings = nullptr;
    Scheduler* scheduler = nullptr;
    FocusedActions* focus = nullptr;
    DetailScreens* screens = nullptr;  // the tool screens of the main window's detail area
    AppPaths paths;
};

}  // namespace orv
