#include "ui/travellers/TravellerEditorPanes.h"

#include "ui/app/ContentUnavailableView.h"

namespace orv {

// Placeholders until the Traveller editor is built.
QWidget* makeNewTravellerPane(AppContext&, TravellerPaneActions) {
    return ContentUnavailableView::toolNotAvailable(QObject::tr("New Traveller"));
}

QWidget* makeTravellerEditorPane(AppContext&, const Traveller&, TravellerPaneActions) {
    return ContentUnavailableView::toolNotAvailable(QObject::tr("Edit Traveller"));
}

}  // namespace orv
