/*
 * Builds the package creation view and adapts the pane's callback, which takes an id, to the
 * view's, which takes a Traveller; an empty callback stays empty.
 */
#include "ui/travellers/TravellerPackagePane.h"

#include "ui/travellers/TravellerPackageView.h"

namespace orv {

QWidget* makeTravellerPackagePane(AppContext& context, TravellerPaneActions actions) {
    std::function<void(const Traveller&)> saved;
    if (actions.saved)
        saved = [told = std::move(actions.saved)](const Traveller& traveller) { told(traveller.id); };
    return new TravellerPackageView(context, std::move(saved), std::move(actions.cancelled));
}

}  // namespace orv
