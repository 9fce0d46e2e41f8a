#pragma once
// The region editor's state: name, colour, fill, the anchors with the composer of the next one,
// and the optional hex of the name label. Set once from the region it is given (or blank), it
// touches the universe only in save().

#include "core/regions/Region.h"
#include "core/universe/FormSaveRule.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

class RegionForm {
public:
    // The corner stepper counts as corners are shown, 1 to 6; they are stored 0 to 5.
    static constexpr std::int64_t kShownCornerMinimum = 1;
    static constexpr std::int64_t kShownCornerMaximum = 6;
    static constexpr const char* kNoAnchorsText = "No anchors yet \u2014 add at least two to trace a border.";
    static constexpr const char* kLabelAtCenterText = "Name drawn at the center of the anchors.";

    // One row of the anchor list.
    struct AnchorRow {
        std::string number;  // "1."
        std::string text;    // anchorText
        std::string systemName;
    };

    explicit RegionForm(const std::optional<Region>& region = std::nullopt);

    // The form's fields, bound to its controls.
    std::string name;
    FactionColor color = FactionColor::white;
    bool closed = false;
    std::vector<RegionAnchor> anchors;
    GalacticCoordinates anchorHex;  // the next anchor's hex, starting on 00-0000
    std::int64_t corner = 0;        // 0 to 5, shown 1 to 6
    bool useCustomLabel = false;
    GalacticCoordinates labelHex;

    bool isEditing() const { return editing_.has_value(); }
    const std::optional<Region>& editingRegion() const { return editing_; }
    std::string title() const { return isEditing() ? "Edit Region" : "Region Creation"; }
    std::string saveTitle() const { return isEditing() ? "Save Changes" : "Create Region"; }
    bool canSave() const { return anchors.size() >= 2; }

    // "00-0101 · corner 1": the hex, then the corner counted from 1.
    static std::string anchorText(const RegionAnchor& anchor);
    std::string pendingAnchorText() const { return anchorText({anchorHex, corner}); }
    std::int64_t shownCorner() const { return corner + 1; }
    void setShownCorner(std::int64_t shown) { corner = shown - 1; }
    std::vector<AnchorRow> anchorRows(const VelmariUniverse& universe) const;
    // "Name drawn at 00-0101", or the text for the centre of the anchors.
    std::string labelPositionText() const;

    // Appends the pending anchor as it is; the pending values stay for the next press.
    void addAnchor() { anchors.push_back({anchorHex, corner}); }
    void removeAnchors(const std::vector<std::size_t>& positions);
    // Moves the anchors at `positions` before the anchor now at `destination` (the end when it
    // equals the count), keeping their order.
    void moveAnchors(const std::vector<std::size_t>& positions, std::size_t destination);

    // The region the form describes, under `id`.
    Region region(const Uuid& id) const;
    // Puts the region in place of the edited one, or appends it, and writes the file. Keeps the
    // values after a change to the edited region; clears them after an append. On a failed write
    // the form keeps everything and saveMessage() holds the store's sentence.
    Status save(VelmariUniverse& universe);
    const std::string& saveMessage() const { return saveRule_.message(); }
    // Where the editor learns that a write still to land has landed.
    FormSaveRule& saveRule() { return saveRule_; }
    // Blank values; the edited region stays.
    void resetForm();

private:
    std::optional<Region> editing_;
    FormSaveRule saveRule_;
};

}  // namespace orv
