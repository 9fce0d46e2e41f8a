#pragma once
// The package creation screen's pane in the Travellers screen; the screen builds it only
// through this call.

#include "ui/travellers/TravellerPaneActions.h"

class QWidget;

namespace orv {

struct AppContext;

QWidget* makeTravellerPackagePane(AppContext& context, TravellerPaneActions actions);

}  // namespace orv
