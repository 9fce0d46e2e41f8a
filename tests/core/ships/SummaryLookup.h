#pragma once
// Finding the elements of a ship summary in tests.

#include "core/ships/ShipSummary.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace orv::testing {

// The line with `key`; a failure and an empty line when there is none.
inline const ShipSummaryLine& lineOf(const ShipSummary& summary, std::string_view key) {
    static const ShipSummaryLine missing;
    const ShipSummaryLine* line = summary.line(key);
    if (!line) {
        ADD_FAILURE() << "no line " << key;
        return missing;
    }
    return *line;
}

// Whether the line shows: it and its block are shown.
inline bool isShown(const ShipSummary& summary, std::string_view key) {
    for (const ShipSummaryBlock& block : summary.blocks())
        for (const ShipSummaryLine& line : block.lines)
            if (line.key == key)
                return block.shown && line.shown;
    ADD_FAILURE() << "no line " << key;
    return false;
}

// The shown lines of a block, in order.
inline std::vector<const ShipSummaryLine*> shownLines(const ShipSummary& summary, std::string_view blockKey) {
    std::vector<const ShipSummaryLine*> lines;
    const ShipSummaryBlock* block = summary.block(blockKey);
    if (!block) {
        ADD_FAILURE() << "no block " << blockKey;
        return lines;
    }
    if (block->shown)
        for (const ShipSummaryLine& line : block->lines)
            if (line.shown)
                lines.push_back(&line);
    return lines;
}

// "label=value" of each shown stat row of a block, or "label" alone for a divider.
inline std::vector<std::string> shownRows(const ShipSummary& summary, std::string_view blockKey) {
    std::vector<std::string> rows;
    for (const ShipSummaryLine* line : shownLines(summary, blockKey))
        rows.push_back(line->role == ShipSummaryRole::divider ? std::string("---") : line->text + "=" + line->value);
    return rows;
}

}  // namespace orv::testing
