#pragma once
// Writes a ShipSummary's blocks and lines in column order over those of its last build, whose
// strings keep their storage, so a refresh allocates little. For the summary's sources only.

#include "core/ships/ShipSummary.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace orv {

struct ShipDesign;

class ShipSummaryWriter {
public:
    ShipSummaryWriter(ShipSummary& summary, const ShipDesign& design);
    ShipSummaryWriter(const ShipSummaryWriter&) = delete;
    ShipSummaryWriter& operator=(const ShipSummaryWriter&) = delete;
    // Drops what the last build had beyond this one's.
    ~ShipSummaryWriter();

    const ShipDesign& design() const { return design_; }
    // Two figures more than one child shows, computed once.
    double tonnageUsed() const { return tonnageUsed_; }
    double totalCost() const { return totalCost_; }

    // Starts the next child of the column.
    void block(std::string_view key, int spacing, bool shown);
    // The next line of the current block, every field reset.
    ShipSummaryLine& line(std::string_view key, ShipSummaryRole role, int inset, bool shown);
    // A child of a single element, keyed alike.
    ShipSummaryLine& single(std::string_view key, ShipSummaryRole role, int inset, bool shown);
    void divider(std::string_view key, int inset);

    void appendNumber(std::string& out, SummaryNumberTexts::Kind kind, double value);
    // Tons or power: grouped, at most six fraction digits.
    void appendDecimal(std::string& out, double value) { appendNumber(out, SummaryNumberTexts::Kind::decimal, value); }
    void appendMegacredits(std::string& out, double credits) {
        appendNumber(out, SummaryNumberTexts::Kind::megacredits, credits);
    }
    // "Cr12,308/month": truncated toward zero, grouped.
    void setMonthly(ShipSummaryLine& line, double credits);
    // A power figure as the value of a stat row.
    void setPower(ShipSummaryLine& line, double power);

private:
    void endBlock();

    ShipSummary& summary_;
    const ShipDesign& design_;
    double tonnageUsed_;
    double totalCost_;
    std::size_t blockCount_ = 0;
    std::size_t lineCount_ = 0;
};

// The component and cost breakdown, the first child of the column.
void writeComponentBreakdown(ShipSummaryWriter& writer);

}  // namespace orv
