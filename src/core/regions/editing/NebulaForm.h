#pragma once
// The nebula editor's state: name, kind, the hexes it covers and the hex being typed. Set once
// from the nebula it is given (or blank), it touches the universe only in save().

#include "core/regions/Nebula.h"
#include "core/universe/FormSaveRule.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

class NebulaForm {
public:
    static constexpr const char* kNoHexesText =
        "No hexes yet \u2014 add at least one hex to define the nebula.";

    // One row of the hex list.
    struct HexRow {
        std::string text;  // "00-0101"
        std::string systemName;
    };

    explicit NebulaForm(const std::optional<Nebula>& nebula = std::nullopt);

    // The form's fields, bound to its controls.
    std::string name;
    NebulaType type = NebulaType::emission;
    std::vector<GalacticCoordinates> hexes;
    GalacticCoordinates typedHex;  // starts on 00-0000

    bool isEditing() const { return editing_.has_value(); }
    const std::optional<Nebula>& editingNebula() const { return editing_; }
    std::string title() const { return isEditing() ? "Edit Nebula" : "Nebula Creation"; }
    std::string saveTitle() const { return isEditing() ? "Save Changes" : "Create Nebula"; }
    bool canSave() const { return !hexes.empty(); }
    // The typed hex's text, without the system name.
    std::string caption() const;
    std::vector<HexRow> hexRows(const VelmariUniverse& universe) const;

    // Not while the typed hex is listed already.
    bool canAddHex() const;
    // Appends the typed hex unless it is listed; the typed values stay.
    void addHex();
    // A row's own delete: every entry equal to that row's hex goes.
    void removeHexOfRow(std::size_t position);
    // The list's delete: the entries at those positions go.
    void removeHexes(const std::vector<std::size_t>& positions);

    // The nebula the form describes, under `id`.
    Nebula nebula(const Uuid& id) const;
    // As RegionForm::save.
    Status save(VelmariUniverse& universe);
    const std::string& saveMessage() const { return saveRule_.message(); }
    // Where the editor learns that a write still to land has landed.
    FormSaveRule& saveRule() { return saveRule_; }
    // Blank values; the edited nebula stays.
    void resetForm();

private:
    std::optional<Nebula> editing_;
    FormSaveRule saveRule_;
};

}  // namespace orv
