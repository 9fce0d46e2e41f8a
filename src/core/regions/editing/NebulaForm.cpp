/*
 * Holds a nebula being edited and turns it back into a record on save. The fields are filled by
 * the constructor, changed through the hex list methods, gathered by nebula() under an id, and
 * written through OverlayEdits by the save rule, which is also given resetForm() as a callback.
 */
#include "core/regions/editing/NebulaForm.h"

#include "core/regions/editing/HexPositionFields.h"
#include "core/regions/editing/OverlayEdits.h"

#include <algorithm>

namespace orv {

NebulaForm::NebulaForm(const std::optional<Nebula>& nebula) : editing_(nebula) {
    if (!nebula)
        return;
    name = nebula->name;
    type = nebula->type;
    hexes = nebula->hexes;
}

std::string NebulaForm::caption() const {
    return HexPositionFields::hexText(typedHex);
}

std::vector<NebulaForm::HexRow> NebulaForm::hexRows(const VelmariUniverse& universe) const {
    std::vector<HexRow> rows;
    rows.reserve(hexes.size());
    for (const GalacticCoordinates& hex : hexes)
        rows.push_back({HexPositionFields::hexText(hex), HexPositionFields::systemNameAtHex(universe, hex)});
    return rows;
}

bool NebulaForm::canAddHex() const {
    return std::find(hexes.begin(), hexes.end(), typedHex) == hexes.end();
}

void NebulaForm::addHex() {
    if (canAddHex())
        hexes.push_back(typedHex);
}

void NebulaForm::removeHexOfRow(std::size_t position) {
    if (position >= hexes.size())
        return;
    // A copy, not a reference: std::erase shifts elements while it compares, so a reference into
    // hexes could change value halfway through.
    const GalacticCoordinates hex = hexes[position];
    std::erase(hexes, hex);
}

// Positions refer to the list as it stands before the call, so they may come in any order, repeat
// or lie past the end. Unlike removeHexOfRow, this keeps an equal hex at an unlisted position.
void NebulaForm::removeHexes(const std::vector<std::size_t>& positions) {
    std::vector<GalacticCoordinates> kept;
    kept.reserve(hexes.size());
    for (std::size_t i = 0; i < hexes.size(); ++i)
        if (std::find(positions.begin(), positions.end(), i) == positions.end())
            kept.push_back(hexes[i]);
    hexes = std::move(kept);
}

Nebula NebulaForm::nebula(const Uuid& id) const {
    Nebula n;
    n.id = id;
    n.name = name;
    n.type = type;
    n.hexes = hexes;
    return n;
}

Status NebulaForm::save(VelmariUniverse& universe) {
    return saveRule_.save(
        editing_, [this](const Uuid& id) { return nebula(id); },
        [&](const Nebula& saved) { return OverlayEdits::saveNebula(universe, saved); },
        [this] { resetForm(); });
}

void NebulaForm::resetForm() {
    name.clear();
    type = NebulaType::emission;
    hexes.clear();
    typedHex = {};
}

}  // namespace orv
