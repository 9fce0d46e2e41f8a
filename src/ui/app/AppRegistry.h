#pragma once
// Where an area plugs into the application. Each area has one registration function,
// `void registerWith(AppRegistry&)` in its ui folder, called once from registerAreas(): it adds
// the area's detail screens, the contents of its windows, its menu commands and its stores'
// failures, and hands over the objects that must live as long as the application.

#include "core/app/CommandTable.h"
#include "core/app/Destination.h"
#include "core/app/StoreFailures.h"
#include "core/app/WindowCatalog.h"
#include "ui/app/DetailScreens.h"
#include "ui/app/WindowRegistry.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace orv {

struct AppContext;

class AppRegistry {
public:
    // Everything must outlive the registry; the context's pointers are set.
    AppRegistry(AppContext& context, DetailScreens& screens, WindowRegistry& windows, CommandTable& commands,
                StoreFailures& failures)
        : context_(context), screens_(screens), windows_(windows), commands_(commands), failures_(failures) {}
    AppRegistry(const AppRegistry&) = delete;
    AppRegistry& operator=(const AppRegistry&) = delete;

    // The shared objects the area's screens and commands use.
    AppContext& context() const { return context_; }

    // The screen of a sidebar destination, built afresh whenever the detail area shows it.
    void addScreen(Destination::Kind kind, DetailScreens::Factory factory) {
        screens_.registerScreen(kind, std::move(factory));
    }

    // The content of a window, opened with its typed id: `factory` takes `const T*` (null when
    // the window was opened without a value), or nothing for a window that takes no value.
    template <class T, class Factory>
    void addWindow(WindowId<T> id, Factory factory) {
        windows_.setContent(id, std::move(factory));
    }
    // A window of the area's own, not in the shell's catalog: its definition (texts must be
    // literals), before its content is added. False when the identifier is taken.
    bool defineWindow(const WindowDefinition& definition) { return windows_.define(definition); }

    // A menu command (menus are built from these when the main window opens). False when its
    // id is taken.
    bool addCommand(Command command) { return commands_.add(std::move(command)); }
    // The table itself, for core functions that add an area's commands.
    CommandTable& commands() const { return commands_; }

    // A store whose last failure the main window's message bar shows.
    void addFailures(StoreFailures::Source source) { failures_.add(std::move(source)); }

    // Keeps `object` until the application ends; returns it.
    template <class T>
    T& keep(std::unique_ptr<T> object) {
        T& kept = *object;
        kept_.push_back(std::shared_ptr<T>(std::move(object)));
        return kept;
    }

private:
    AppContext& context_;
    DetailScreens& screens_;
    WindowRegistry& windows_;
    CommandTable& commands_;
    StoreFailures& failures_;
    std::vector<std::shared_ptr<void>> kept_;
};

}  // namespace orv
