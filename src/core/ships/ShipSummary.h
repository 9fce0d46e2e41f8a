#pragma once
// The ship summary panel as data: every element of its column in order, each with its role,
// texts, whether it shows, and the figure behind its number, for one design. The panel widget and
// the datasheet page draw it; nothing here is Qt. Every figure comes from the design's own
// statistics. refresh() rebuilds it for another design in place and writes again only the numbers
// that changed, since the designer refreshes it on every edit.

#include "core/ships/SummaryNumberTexts.h"

#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct ShipDesign;

// How an element is drawn; the fields each role reads are named after it.
enum class ShipSummaryRole {
    breakdownHeader,  // text ("TL12") at the left, the column titles "Tons" and "Cost (MCr)"
    breakdownRow,     // text (bold) over an optional detail (dimmed, wrapping); tons; cost
    breakdownTotal,   // text ("Total") and cost ("MCr37.45"), both bold
    divider,          // a plain line
    sectionHeader,    // the orange bar: text at the left, the detail (a subtitle) at the right
    statRow,          // text (dimmed) at the left, value (bold) at the right
    crewRoles,        // text, callout style
    hullPoints,       // text, title-2 style, bold
    subheading,       // text, caption style, bold
    note,             // text, the smallest style, dimmed, wrapping
    warning,          // text, caption style, bold, orange, wrapping
    hazard,           // text, caption style, bold, red, wrapping
};

struct ShipSummaryLine {
    // The element's identity, unique in the panel but for the jump configuration's allocation
    // rows, which share "jump.allocation" and are told apart by their text (the system's label).
    std::string_view key;
    ShipSummaryRole role = ShipSummaryRole::note;
    bool shown = true;
    int inset = 0;  // points at both sides
    std::string text;
    bool hasDetail = false;
    std::string detail;
    std::string tons;   // breakdown row: the tons cell, "—" when there are none
    std::string cost;   // breakdown row and total: the cost cell, "—" when none is shown
    std::string value;  // stat row
    // The figures the cells show, unrounded: tons, and the credits or power of cost or value.
    double tonsFigure = 0;
    double figure = 0;

    friend bool operator==(const ShipSummaryLine&, const ShipSummaryLine&) = default;
};

// One child of the panel's column: a single element, or a group of rows with its own spacing.
struct ShipSummaryBlock {
    std::string_view key;
    bool shown = true;
    int spacing = 0;  // points between its shown lines
    std::vector<ShipSummaryLine> lines;

    friend bool operator==(const ShipSummaryBlock&, const ShipSummaryBlock&) = default;
};

class ShipSummary {
public:
    // Points between the shown children of the column.
    static constexpr int kSpacing = 14;

    ShipSummary() = default;
    explicit ShipSummary(const ShipDesign& design) { refresh(design); }

    void refresh(const ShipDesign& design);

    const std::vector<ShipSummaryBlock>& blocks() const { return blocks_; }
    // The block or the first line with `key`; null when there is none.
    const ShipSummaryBlock* block(std::string_view key) const;
    const ShipSummaryLine* line(std::string_view key) const;

private:
    friend class ShipSummaryWriter;

    std::vector<ShipSummaryBlock> blocks_;
    SummaryNumberTexts numbers_;
};

}  // namespace orv
