/*
 * Builds the Traveller form for both kinds of pane through one helper, which adapts the pane's
 * id-taking callback to the form's Traveller-taking one.
 */
#include "ui/travellers/TravellerEditorPanes.h"

#include "ui/travellers/TravellerEditingView.h"

namespace orv {

namespace {

QWidget* editorPane(AppContext& context, const std::optional<Uuid>& id, TravellerPaneActions actions) {
    std::function<void(const Traveller&)> saved;
    // Wrapped only when set: a lambda around an empty function would make onSave look given.
    if (actions.saved)
        saved = [told = std::move(actions.saved)](const Traveller& traveller) { told(traveller.id); };
    return new TravellerEditingView(context, id, std::move(saved), std::move(actions.cancelled));
}

}  // namespace

QWidget* makeNewTravellerPane(AppContext& context, TravellerPaneActions actions) {
    return editorPane(context, std::nullopt, std::move(actions));
}

QWidget* makeTravellerEditorPane(AppContext& context, const Uuid& travellerID, TravellerPaneActions actions) {
    return editorPane(context, travellerID, std::move(actions));
}

}  // namespace orv
