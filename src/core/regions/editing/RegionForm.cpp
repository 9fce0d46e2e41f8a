/*
 * Holds a region being edited, from the constructor's copy to the record handed to OverlayEdits.
 * The list methods change anchors in the form alone; region() gathers the fields under an id, and
 * save() gives the save rule that builder, the write and resetForm() as callbacks.
 */
#include "core/regions/editing/RegionForm.h"

#include "core/regions/editing/HexPositionFields.h"
#include "core/regions/editing/OverlayEdits.h"

#include <algorithm>
#include <cstdint>

namespace orv {

RegionForm::RegionForm(const std::optional<Region>& region) : editing_(region) {
    if (!region)
        return;
    name = region->name;
    color = region->color;
    closed = region->closed;
    anchors = region->anchors;
    useCustomLabel = region->labelCoordinates.has_value();
    // Without a stored label position the hex falls back to default coordinates; useCustomLabel,
    // not this value, records that there was none.
    labelHex = region->labelCoordinates.value_or(GalacticCoordinates{});
}

std::string RegionForm::anchorText(const RegionAnchor& anchor) {
    // Stored corners are shown counted from 1, also outside 0 to 5 (a hand-edited file), saturating.
    const std::int64_t shown = anchor.corner < INT64_MAX ? anchor.corner + 1 : anchor.corner;
    return HexPositionFields::hexText(anchor.hex) + " \u00B7 corner " + std::to_string(shown);
}

std::vector<RegionForm::AnchorRow> RegionForm::anchorRows(const VelmariUniverse& universe) const {
    std::vector<AnchorRow> rows;
    rows.reserve(anchors.size());
    for (std::size_t i = 0; i < anchors.size(); ++i)
        rows.push_back({std::to_string(i + 1) + ".", anchorText(anchors[i]),
                        HexPositionFields::systemNameAtHex(universe, anchors[i].hex)});
    return rows;
}

std::string RegionForm::labelPositionText() const {
    if (!useCustomLabel)
        return kLabelAtCenterText;
    return "Name drawn at " + HexPositionFields::hexText(labelHex);
}

void RegionForm::removeAnchors(const std::vector<std::size_t>& positions) {
    std::vector<RegionAnchor> kept;
    kept.reserve(anchors.size());
    for (std::size_t i = 0; i < anchors.size(); ++i)
        if (std::find(positions.begin(), positions.end(), i) == positions.end())
            kept.push_back(anchors[i]);
    anchors = std::move(kept);
}

// Moves the listed anchors together to the gap before destination, counted in the list as it was.
// With A, B, C, D, positions {0} and destination 3, rest becomes B, C, D, insertAt ends at 2 and
// the result is B, C, A, D. The moved anchors keep their list order, whatever the order of
// positions.
void RegionForm::moveAnchors(const std::vector<std::size_t>& positions, std::size_t destination) {
    std::vector<RegionAnchor> moved;
    std::vector<RegionAnchor> rest;
    std::size_t insertAt = 0;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        if (std::find(positions.begin(), positions.end(), i) != positions.end()) {
            moved.push_back(anchors[i]);
        } else {
            rest.push_back(anchors[i]);
            if (i < destination)
                insertAt = rest.size();
        }
    }
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(insertAt), moved.begin(), moved.end());
    anchors = std::move(rest);
}

Region RegionForm::region(const Uuid& id) const {
    Region r;
    r.id = id;
    r.name = name;
    r.color = color;
    r.anchors = anchors;
    r.closed = closed;
    // The label hex is left out while the custom label is off, even if the form still holds one.
    if (useCustomLabel)
        r.labelCoordinates = labelHex;
    return r;
}

Status RegionForm::save(VelmariUniverse& universe) {
    return saveRule_.save(
        editing_, [this](const Uuid& id) { return region(id); },
        [&](const Region& saved) { return OverlayEdits::saveRegion(universe, saved); },
        [this] { resetForm(); });
}

void RegionForm::resetForm() {
    name.clear();
    color = FactionColor::white;
    closed = false;
    anchors.clear();
    anchorHex = {};
    corner = 0;
    useCustomLabel = false;
    labelHex = {};
}

}  // namespace orv
