#pragma once
// The label editor's state: text, size, colour, angle in degrees, category and hex, with the
// preview's text and size. Set once from the label it is given (or blank), it touches the
// universe only in save().

#include "core/regions/StarmapLabel.h"
#include "core/universe/FormSaveRule.h"

#include <optional>
#include <string>
#include <vector>

namespace orv {

class VelmariUniverse;

class StarmapLabelForm {
public:
    static constexpr double kDefaultSize = 18;
    // The size and angle sliders, in steps of 1; stored values outside them are kept as they are.
    static constexpr int kSizeMinimum = 8;
    static constexpr int kSizeMaximum = 96;
    static constexpr int kAngleMinimum = -180;
    static constexpr int kAngleMaximum = 180;
    // The preview draws no larger than this, whatever the size.
    static constexpr double kPreviewSizeCap = 40;

    explicit StarmapLabelForm(const std::optional<StarmapLabel>& label = std::nullopt);

    // The form's fields, bound to its controls.
    std::string text;
    double size = kDefaultSize;
    FactionColor color = FactionColor::white;
    double angleDegrees = 0;
    std::string category;
    GalacticCoordinates position{0, 0, 1, 1};

    bool isEditing() const { return editing_.has_value(); }
    const std::optional<StarmapLabel>& editingLabel() const { return editing_; }
    std::string title() const { return isEditing() ? "Edit Label" : "Label Creation"; }
    std::string saveTitle() const { return isEditing() ? "Save Changes" : "Create Label"; }
    // Not while the text is empty or only white space.
    bool canSave() const;

    std::string sizeText() const;   // "18 pt", the size truncated toward zero
    std::string angleText() const;  // "-45°", truncated toward zero
    std::string previewText() const { return text.empty() ? "Label" : text; }
    double previewSize() const { return size < kPreviewSizeCap ? size : kPreviewSizeCap; }
    void resetAngle() { angleDegrees = 0; }

    // The non-empty categories of the universe's labels, each once (letter case counts), in
    // case-insensitive order.
    static std::vector<std::string> existingCategories(const VelmariUniverse& universe);

    // The label the form describes, under `id`: the text as typed, the category trimmed.
    StarmapLabel label(const Uuid& id) const;
    // As RegionForm::save.
    Status save(VelmariUniverse& universe);
    const std::string& saveMessage() const { return saveRule_.message(); }
    // Where the editor learns that a write still to land has landed.
    FormSaveRule& saveRule() { return saveRule_; }
    // Blank values; the edited label stays.
    void resetForm();

private:
    std::optional<StarmapLabel> editing_;
    FormSaveRule saveRule_;
};

}  // namespace orv
