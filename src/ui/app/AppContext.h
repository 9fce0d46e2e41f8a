#pragma once
// The shared objects every view reads, handed to views at construction. No globals: the
// application object owns them all and outlives every window.

#include "core/util/AppPaths.h"

#include <functional>
#include <string>

namespace orv {

class UniverseManager;
class Gamemastering;
class SavedShipDesignsStore;
class TravellerWikiBrowser;
class DialogService;
class Settings;
class Scheduler;
class TaskRunner;
class Log;
class StoreFailures;
class FocusedActions;
class WindowRegistry;
class DetailScreens;
class CommandTable;
class FileLinks;
class ImageLoader;

struct AppContext {
    UniverseManager* manager = nullptr;  // its current() is the open universe
    Gamemastering* gamemastering = nullptr;
    SavedShipDesignsStore* shipDesigns = nullptr;
    TravellerWikiBrowser* wiki = nullptr;
    WindowRegistry* windows = nullptr;  // the open-window action
    DialogService* dialogs = nullptr;
    Settings* settings = nullptr;
    Scheduler* scheduler = nullptr;
    TaskRunner* tasks = nullptr;        // background work; shut down at quit
    Log* log = nullptr;                 // the diagnostic lines of every store
    StoreFailures* failures = nullptr;  // what the message bar shows
    FocusedActions* focus = nullptr;     // what the focused screen offers the commands
    CommandTable* commands = nullptr;    // the menu commands every area added
    DetailScreens* screens = nullptr;  // the tool screens of the main window's detail area
    const FileLinks* fileLinks = nullptr;  // the files attached to campaign notes
    ImageLoader* images = nullptr;     // every picture from the user's files or the web
    AppPaths paths;
    std::function<void()> quit;                            // flushes what is pending and ends the application
    std::function<void(const std::string&)> openAddress;  // an http(s) address, in the browser
};

}  // namespace orv
