#pragma once
// The Regions, Labels and Nebulae screens of the main window's detail area: each the record list
// screen over one of the universe's overlay arrays, with its editor.

#include <memory>

class QWidget;

namespace orv {

struct AppContext;
class DetailScreens;
class VelmariUniverse;

struct RegionScreens {
    static void registerWith(DetailScreens& screens, AppContext& context);

    static QWidget* regions(const std::shared_ptr<VelmariUniverse>& universe);
    static QWidget* labels(const std::shared_ptr<VelmariUniverse>& universe);
    static QWidget* nebulae(const std::shared_ptr<VelmariUniverse>& universe);
};

}  // namespace orv
