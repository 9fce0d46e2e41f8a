#pragma once
// The Regions, Labels and Nebulae screens of the main window's detail area: each the record list
// screen over one of the universe's overlay arrays, with its editor.

#include <memory>

class QWidget;

namespace orv {

class AppRegistry;
class VelmariUniverse;

// Registers the three screens with the application.
void registerRegionScreens(AppRegistry& registry);

// Each screen over the open universe it is built on (the detail area builds a fresh one when
// the universe is replaced).
struct RegionScreens {
    static QWidget* regions(const std::shared_ptr<VelmariUniverse>& universe);
    static QWidget* labels(const std::shared_ptr<VelmariUniverse>& universe);
    static QWidget* nebulae(const std::shared_ptr<VelmariUniverse>& universe);
};

}  // namespace orv
