#pragma once
// The rutter editor's state: the owning faction, both endpoints, whether it is a main trade
// route and its age. Set once from the rutter it is given (or blank), it touches the universe
// only in save().

#include "core/factions/FactionMenu.h"
#include "core/travel/Rutter.h"
#include "core/universe/FormSaveRule.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

class RutterForm {
public:
    static constexpr const char* kNoFactionsTitle = "No Factions";
    static constexpr const char* kNoFactionsSymbol = "flag.slash";
    static constexpr const char* kNoFactionsText =
        "Create a faction before adding a rutter \u2014 a rutter belongs to a faction.";
    static constexpr const char* kNoFactionChoice = "Select a faction";

    explicit RutterForm(const std::optional<Rutter>& rutter = std::nullopt);

    // The form's fields, bound to its controls.
    std::optional<Uuid> factionID;
    bool mainTradeRoute = false;
    RutterAge age = RutterAge::recent;
    GalacticCoordinates start;
    GalacticCoordinates end;

    bool isEditing() const { return editing_.has_value(); }
    const std::optional<Rutter>& editingRutter() const { return editing_; }
    // "Edit Rutters" / "Rutters Creation", "Routes" on the Traveller scale.
    std::string title(const VelmariUniverse& universe) const;
    std::string saveTitle() const { return isEditing() ? "Save Changes" : "Create Rutter"; }
    bool canSave() const { return factionID.has_value(); }
    // Without factions the form gives way to the "No Factions" view.
    static bool offersForm(const VelmariUniverse& universe);
    // The picker's items after "Select a faction", by factionNameOrder.
    static std::vector<FactionMenuRow> factionChoices(const VelmariUniverse& universe);
    // "From: " / "To: " lines: the endpoint's location code.
    std::string startCode() const;
    std::string endCode() const;

    // The rutter the form describes, under `id`.
    Rutter rutter(const Uuid& id) const;
    // Does nothing without a faction, or when the chosen faction is gone. Otherwise replaces the
    // edited rutter in place, keeping the values; or appends (a new rutter, or an edited one that
    // is no longer stored, under its id) and clears the form, which is then a creation form. On a
    // failed write the form keeps everything and saveMessage() holds the store's sentence.
    Status save(VelmariUniverse& universe);
    const std::string& saveMessage() const { return saveRule_.message(); }
    FormSaveRule& saveRule() { return saveRule_; }
    // The values of a new rutter; the edited rutter stays.
    void resetForm();

private:
    std::optional<Rutter> editing_;
    FormSaveRule saveRule_;
};

}  // namespace orv
