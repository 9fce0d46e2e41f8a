/*
 * Rebuilds a ShipSummary in place, treating the last build's blocks and lines as slots to write
 * over. Two counters mark how far this build has come: slots are reused up to the old size, added
 * beyond it, and cut off when a block or the whole build ends. The number texts are opened in the
 * constructor and closed in the destructor, so the summary is complete only once the writer is
 * destroyed.
 */
#include "core/ships/ShipSummaryWriter.h"

#include "core/ships/model/ShipDesign.h"

namespace orv {

ShipSummaryWriter::ShipSummaryWriter(ShipSummary& summary, const ShipDesign& design)
    : summary_(summary),
      design_(design),
      tonnageUsed_(design.totalTonnageUsed()),
      totalCost_(design.totalCost()) {
    summary_.numbers_.begin();
}

ShipSummaryWriter::~ShipSummaryWriter() {
    endBlock();
    summary_.blocks_.resize(blockCount_);
    summary_.numbers_.end();
}

// Trims the current block: if it had 5 lines last time and 3 were written now, the last 2 go.
// Before the first block there is nothing to trim.
void ShipSummaryWriter::endBlock() {
    if (blockCount_ > 0)
        summary_.blocks_[blockCount_ - 1].lines.resize(lineCount_);
}

void ShipSummaryWriter::block(std::string_view key, int spacing, bool shown) {
    endBlock();
    if (blockCount_ == summary_.blocks_.size())
        summary_.blocks_.emplace_back();
    ShipSummaryBlock& block = summary_.blocks_[blockCount_++];
    // The key is kept as a view, so its characters must outlive the summary, as a string literal's
    // do.
    block.key = key;
    block.spacing = spacing;
    block.shown = shown;
    lineCount_ = 0;
}

// Needs a block() call first, since the index is blockCount_ - 1. The reference returned may
// dangle after the next line() in the same block, because growing the vector can move its lines.
ShipSummaryLine& ShipSummaryWriter::line(std::string_view key, ShipSummaryRole role, int inset, bool shown) {
    std::vector<ShipSummaryLine>& lines = summary_.blocks_[blockCount_ - 1].lines;
    if (lineCount_ == lines.size())
        lines.emplace_back();
    ShipSummaryLine& line = lines[lineCount_++];
    // Cleared rather than replaced, so the strings keep their storage.
    line.key = key;
    line.role = role;
    line.shown = shown;
    line.inset = inset;
    line.text.clear();
    line.hasDetail = false;
    line.detail.clear();
    line.tons.clear();
    line.cost.clear();
    line.value.clear();
    line.tonsFigure = 0;
    line.figure = 0;
    return line;
}

ShipSummaryLine& ShipSummaryWriter::single(std::string_view key, ShipSummaryRole role, int inset, bool shown) {
    block(key, 0, shown);
    return line(key, role, inset, shown);
}

void ShipSummaryWriter::divider(std::string_view key, int inset) {
    line(key, ShipSummaryRole::divider, inset, true);
}

void ShipSummaryWriter::appendNumber(std::string& out, SummaryNumberTexts::Kind kind, double value) {
    summary_.numbers_.append(out, kind, value);
}

void ShipSummaryWriter::setMonthly(ShipSummaryLine& line, double credits) {
    line.figure = credits;
    line.value = "Cr";
    appendNumber(line.value, SummaryNumberTexts::Kind::wholeCredits, credits);
    line.value += "/month";
}

// Appends to the value, so it relies on line() having just cleared it; setMonthly assigns its
// prefix instead.
void ShipSummaryWriter::setPower(ShipSummaryLine& line, double power) {
    line.figure = power;
    appendDecimal(line.value, power);
}

}  // namespace orv
