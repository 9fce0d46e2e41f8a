#pragma once
// The Traveller editor's panes in the Travellers screen: an empty form for a new Traveller and
// the form of an existing one. The screen builds them only through these two calls.

#include "ui/travellers/TravellerPaneActions.h"

class QWidget;

namespace orv {

struct AppContext;

QWidget* makeNewTravellerPane(AppContext& context, TravellerPaneActions actions);
QWidget* makeTravellerEditorPane(AppContext& context, const Uuid& travellerID, TravellerPaneActions actions);

}  // namespace orv
