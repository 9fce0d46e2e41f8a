#pragma once
// The save sheet's form: the four texts a saved ship carries, whether Save is enabled, and the
// record Save builds. It stores nothing itself: the caller saves the record (the designer through
// SavedShipDesignsStore). Two roles: a new ship (a new id, no images, created now, even when the
// texts start from a saved ship) and editing a saved ship's details (its id, images and creation
// date kept).

#include "core/ships/model/SavedShipDesign.h"
#include "core/ships/model/ShipDesign.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class SaveShipForm {
public:
    using Clock = std::function<WholeSeconds()>;

    static constexpr std::string_view kSaveTitle = "Save Ship";
    static constexpr std::string_view kEditTitle = "Edit Ship Details";
    static constexpr std::string_view kConfigurationLabel = "Configuration Name";
    static constexpr std::string_view kConfigurationExample = "e.g. Far Trader";
    static constexpr std::string_view kTypeLabel = "Type";
    static constexpr std::string_view kTypeExample = "e.g. TYPE: A2 (HERO-CLASS)";
    static constexpr std::string_view kShipNameLabel = "Ship Name";
    static constexpr std::string_view kShipNameExample = "e.g. The Wandering Star";
    static constexpr std::string_view kDescriptionLabel = "Description";
    static constexpr std::string_view kMarkdownNote =
        "Supports Markdown (**bold**, *italic*, etc.) \u2014 rendered wherever this ship's summary is shown.";
    static constexpr std::string_view kCancel = "Cancel";
    static constexpr std::string_view kSave = "Save";

    // The widths of the sheet's fields, in points, from the caller's base width (the designer
    // passes 300).
    struct Widths {
        double shortField;   // configuration name and type
        double nameField;    // ship name
        double description;  // the description block
    };
    static Widths widths(double textFieldWidth);

    // The texts start as `prefill`'s, in both roles, else empty.
    SaveShipForm(ShipDesign design, std::optional<SavedShipDesign> prefill, bool preservesIdentity, Clock now = {});

    const std::string& title() const;
    bool preservesIdentity() const { return preservesIdentity_; }

    // As typed; they are stored without trimming.
    std::string configurationName;
    std::string typeLabel;
    std::string shipName;
    std::string description;

    // While the ship name, blanks and tabs removed from both ends (line breaks kept), is not
    // empty. The other texts may be empty.
    bool canSave() const;
    // The record Save hands over, dated now.
    SavedShipDesign record() const;

private:
    ShipDesign design_;
    std::optional<SavedShipDesign> prefill_;
    bool preservesIdentity_;
    Clock now_;
    std::string title_;
};

}  // namespace orv
