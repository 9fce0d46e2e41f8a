/*
 * Turns the universe's regions, labels and nebulae into list rows, and supplies each screen's
 * fixed texts. Regions and labels are sorted through byLowercased, which returns positions rather
 * than moved records, so the universe's own arrays are only read. Each row takes its title from
 * the record, with a fallback for an empty one, and its detail line from anchorLine, positionLine
 * or, for nebulae, the display name of the kind.
 */
#include "core/regions/editing/OverlayLists.h"

#include "core/model/RoundToInt64.h"
#include "core/regions/editing/HexPositionFields.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <numeric>

namespace orv {

namespace {

// The words passed in carry their own leading space. Only 1 takes the singular, so 0 gives "0
// anchors".
std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + (n == 1 ? one : many);
}

// Positions of `records` by the lower-cased key, each key computed once.
template <class Record, class Key>
std::vector<std::size_t> byLowercased(const std::vector<Record>& records, Key key) {
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const Record& r : records)
        keys.push_back(TextServices::lowercased(key(r)));
    // Sorts indices, not records: the names "beta" and "Alpha" give the keys "beta" and "alpha"
    // and so the order 1, 0.
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Has to be a stable sort: std::sort could swap records whose names differ only in case.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
    return order;
}

// The text up to its first line break, with an ellipsis when more follows.
std::string firstLine(const std::string& text) {
    // Either character ends the line, so "Core\nWorlds" and "Core\r\nWorlds" both give "Core" and
    // the ellipsis.
    const auto end = text.find_first_of("\r\n");
    if (end == std::string::npos)
        return text;
    return text.substr(0, end) + "\u2026";
}

}  // namespace

std::vector<RecordListRow> OverlayLists::regionRows(const VelmariUniverse& universe) {
    const auto& regions = universe.regions();
    std::vector<RecordListRow> rows;
    rows.reserve(regions.size());
    // Sorted by the stored name, not the title shown, so a region without a name is not placed
    // under the U of "Unnamed Region".
    for (std::size_t i :
         byLowercased(regions, [](const Region& r) -> const std::string& { return r.name; })) {
        const Region& r = regions[i];
        rows.push_back({r.id, r.name.empty() ? "Unnamed Region" : r.name, anchorLine(r), {}, color(r.color), {}, false});
    }
    return rows;
}

std::vector<RecordListRow> OverlayLists::labelRows(const VelmariUniverse& universe) {
    const auto& labels = universe.starmapLabels();
    std::vector<RecordListRow> rows;
    rows.reserve(labels.size());
    for (std::size_t i :
         byLowercased(labels, [](const StarmapLabel& l) -> const std::string& { return l.text; })) {
        const StarmapLabel& l = labels[i];
        // Only the title is cut to its first line; the sorting above used the whole text.
        rows.push_back({l.id,
                        l.text.empty() ? "Unnamed Label" : firstLine(l.text),
                        positionLine(l),
                        {},
                        color(l.color), {}, false});
    }
    return rows;
}

// Nothing is sorted here, so the rows follow the array directly. The hex count fills the slot that
// region and label rows leave empty.
std::vector<RecordListRow> OverlayLists::nebulaRows(const VelmariUniverse& universe) {
    std::vector<RecordListRow> rows;
    rows.reserve(universe.nebulae().size());
    for (const Nebula& n : universe.nebulae())
        rows.push_back({n.id, n.name.empty() ? "Unnamed Nebula" : n.name, std::string(displayName(n.type)),
                        hexLine(n), nebulaSwatch(n.type), {}, false});
    return rows;
}

RecordListTexts OverlayLists::regionTexts() {
    return {"Regions",
            "No regions",
            "New Region",
            "No Region Selected",
            "point.topleft.down.to.point.bottomright.curvepath",
            "Choose a region or create a new one."};
}

RecordListTexts OverlayLists::labelTexts() {
    return {"Labels",     "No labels",
            "New Label",  "No Label Selected",
            "textformat", "Choose a label or create a new one."};
}

RecordListTexts OverlayLists::nebulaTexts() {
    return {"Nebulae",
            "No nebulae",
            "New Nebula",
            "No Nebula Selected",
            "point.topleft.down.to.point.bottomright.curvepath",
            "Choose a nebula or create a new one."};
}

std::string OverlayLists::anchorLine(const Region& region) {
    return counted(region.anchors.size(), " anchor", " anchors") + " \u00B7 " +
           (region.closed ? "closed" : "open");
}

std::string OverlayLists::positionLine(const StarmapLabel& label) {
    // The fraction of the size is dropped, not rounded: 14.9 shows as "14 pt".
    std::string line = HexPositionFields::hexText(label.position) + " \u00B7 " +
                       std::to_string(truncateToInt64(label.size)) + " pt";
    if (!label.category.empty())
        line += " \u00B7 " + label.category;
    return line;
}

std::string OverlayLists::hexLine(const Nebula& nebula) {
    return counted(nebula.hexes.size(), " hex", " hexes");
}

ColorComponents OverlayLists::nebulaSwatch(NebulaType type) {
    // The desktop's own yellow, green, blue and red; a dark nebula is a light grey.
    switch (type) {
        case NebulaType::emission:
            return {1.0, 0.8, 0.0};
        case NebulaType::reflection:
            return {0.2, 0.78, 0.35};
        case NebulaType::dark:
            return {0.94, 0.94, 0.94};
        case NebulaType::planetary:
            return {0.0, 0.48, 1.0};
        case NebulaType::supernovaRemnant:
            return {1.0, 0.23, 0.19};
    }
    // Reached only by a value outside the enumerators, which gets the same grey as a dark nebula.
    // With no default case in the switch, a compiler can still warn when a new kind is not
    // handled.
    return {0.94, 0.94, 0.94};
}

}  // namespace orv
