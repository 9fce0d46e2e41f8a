#pragma once
// The system editor's list of stars and bodies: one section per star (headed "Primary" and
// "Companion" once there are two stars or more), the star's row, then its bodies in orbit order
// with satellites under their planets; and which star receives new bodies.

#include "core/systems/editing/EditorSelection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orv {

struct Star;
struct StarSystem;
struct WorldData;

struct EditorListRow {
    EditorSelection tag;
    std::string label;      // the star's or the body's display name
    std::string orbitText;  // a body's: "3", "-1" for orbit P, "↳B" for a satellite; empty for a star
    bool mainWorld = false;
    bool satellite = false;  // drawn indented under its planet
    friend bool operator==(const EditorListRow&, const EditorListRow&) = default;
};

struct EditorListSection {
    std::string header;  // "Primary", "Companion"; empty while the system has one star
    std::vector<EditorListRow> rows;
    friend bool operator==(const EditorListSection&, const EditorListSection&) = default;
};

std::vector<EditorListSection> editorListSections(const StarSystem& system);

// Star orbit (P, then 0 to 20), then satellite orbit ("0", then A to Z); the stored list keeps its order.
std::vector<const WorldData*> sortedWorlds(const Star& star);

// The orbit column of a body's row.
std::string orbitColumnText(const WorldData& world);

// The star that receives added bodies: the selected star, the selected world's star, else the
// primary (also when the selected id is gone).
std::int64_t targetStarIndex(const StarSystem& system, const std::optional<EditorSelection>& selection);

// What "Satellite of" offers: the star's bodies at satellite orbit "0", in list order.
std::vector<const WorldData*> satelliteParentCandidates(const StarSystem& system, std::int64_t starIndex);

}  // namespace orv
