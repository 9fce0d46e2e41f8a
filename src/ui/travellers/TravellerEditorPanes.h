#pragma once
// The Traveller editor's panes in the Travellers screen: an empty form for a new Traveller and
// the form of an existing one. The screen builds them only through these two calls.

#include "ui/travellers/TravellerPaneActions.h"

class QWidget;

namespace orv {

struct AppContext;
struct Traveller;

QWidget* makeNewTravellerPane(AppContext& context, TravellerPaneActions actions);
// `traveller` is a copy of the record the form starts from.
QWidget* makeTravellerEditorPane(AppContext& context, const Traveller& traveller, TravellerPaneActions actions);

}  // namespace orv
