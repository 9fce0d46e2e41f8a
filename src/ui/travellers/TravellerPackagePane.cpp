#include "ui/travellers/TravellerPackagePane.h"

#include "ui/app/ContentUnavailableView.h"

namespace orv {

// A placeholder until the package creation screen is built.
QWidget* makeTravellerPackagePane(AppContext&, TravellerPaneActions) {
    return ContentUnavailableView::toolNotAvailable(QObject::tr("Career Packages"));
}

}  // namespace orv
