// The component and cost breakdown: a header, the eighteen row slots of the components, and the
// design's total price.

#include "core/ships/ShipSummaryTexts.h"
#include "core/ships/ShipSummaryWriter.h"
#include "core/ships/model/ShipDesign.h"

#include <optional>
#include <string>

namespace orv {

namespace {

constexpr std::string_view kNone = "\u2014";  // an em dash: no tons, no cost, no systems

// Counts are widened to double before they meet the rates below, so half-ton and cost products are
// worked out in floating point; whole numbers up to 2^53 convert exactly.
double real(std::int64_t value) {
    return static_cast<double>(value);
}

// One row slot. Tons that are absent or zero and a cost that is hidden or zero show "—".
void row(ShipSummaryWriter& w, std::string_view key, bool shown, std::string_view label,
         std::optional<std::string> detail, std::optional<double> tons, double cost, bool hideCost = false) {
    // The slot is requested even when `shown` is false, and its texts and figures are filled in
    // all the same.
    ShipSummaryLine& line = w.line(key, ShipSummaryRole::breakdownRow, 8, shown);
    line.text = label;
    // An absent detail and an empty one are treated alike: neither sets `hasDetail`.
    if (detail && !detail->empty()) {
        line.hasDetail = true;
        line.detail = std::move(*detail);
    }
    line.tonsFigure = tons.value_or(0);
    // The test is for exactly zero, so a tiny or negative tonnage still goes to appendDecimal
    // instead of becoming a dash.
    if (line.tonsFigure == 0)
        line.tons = kNone;
    else
        w.appendDecimal(line.tons, line.tonsFigure);
    // The numeric figure keeps the cost even when `hideCost` puts a dash in the text.
    line.figure = cost;
    if (hideCost || cost == 0)
        line.cost = kNone;
    else
        w.appendMegacredits(line.cost, cost);
}

// {"A", "B"} gives "A, B"; an empty list gives the dash, so the row still has a detail.
std::string joinedOrNone(const std::vector<std::string>& lines) {
    if (lines.empty())
        return std::string(kNone);
    // Two extra bytes per piece cover the separators with one pair to spare: "A" and "B" reserve 6
    // and use 4.
    std::size_t size = 0;
    for (const std::string& piece : lines)
        size += piece.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& piece : lines) {
        if (!text.empty())
            text += ", ";
        text += piece;
    }
    return text;
}

// The first match wins: a cockpit hides both bridge flags, and a command bridge hides
// `smallerBridge`. `dualCockpit` counts only together with `useCockpit`.
std::string bridgeDetail(const ShipDesign& d) {
    if (d.useCockpit)
        return d.dualCockpit ? "Dual Cockpit" : "Cockpit";
    if (d.commandBridge)
        return "Command Bridge";
    return d.smallerBridge ? "Smaller Bridge" : "Bridge";
}

}  // namespace

// Rows are requested in display order. A hidden row's arguments are evaluated too, so the detail
// helpers also run for components the design lacks.
void writeComponentBreakdown(ShipSummaryWriter& w) {
    const ShipDesign& d = w.design();
    w.block("breakdown", 0, true);
    ShipSummaryLine& header = w.line("breakdown.header", ShipSummaryRole::breakdownHeader, 0, true);
    header.text = "TL" + std::to_string(d.techLevel);
    w.divider("breakdown.headerDivider", 0);

    // The hull's tonnage stands in the detail and its tons column gets a dash, because it is the
    // capacity the other rows draw on.
    row(w, "breakdown.hull", true, "Hull",
        std::to_string(d.tonnage) + " tons, " + std::string(displayName(d.configuration)), std::nullopt, d.hullCost());
    row(w, "breakdown.armour", d.armour != HullArmour::none, "Armour",
        std::string(displayName(d.armour)) + ", Protection " + std::to_string(d.armourProtection), d.armourTonnage(),
        d.armourCost());
    row(w, "breakdown.mDrive", true, "M-Drive", "Thrust " + std::to_string(d.manoeuvreDriveRating),
        d.manoeuvreDriveTonnage(), d.manoeuvreDriveCost());
    row(w, "breakdown.rDrive", d.hasReactionDrive, "R-Drive", "Thrust " + std::to_string(d.reactionDriveRating),
        d.reactionDriveTonnage(), d.reactionDriveCost());
    row(w, "breakdown.jDrive", d.hasJumpDrive, "J-Drive", "Jump " + std::to_string(d.jumpDriveRating),
        d.jumpDriveTonnage(), d.jumpDriveCost());

    // appendDecimal adds to the end of an existing string, so this detail is built up before the
    // call and then moved in.
    std::string plant(displayName(d.powerPlantType));
    plant += ", Power ";
    w.appendDecimal(plant, d.powerPlantOutput());
    row(w, "breakdown.powerPlant", true, "Power Plant", std::move(plant), real(d.powerPlantTonnage),
        d.powerPlantCost());
    row(w, "breakdown.fuelTanks", true, "Fuel Tanks", fuelTanksDetail(d), d.totalFuelTons(), 0, true);
    row(w, "breakdown.bridge", true, "Bridge", bridgeDetail(d), d.bridgeTonnage(), d.bridgeCost());
    row(w, "breakdown.computer", true, "Computer", computerDetail(d), std::nullopt, d.computersCost());
    row(w, "breakdown.sensors", true, "Sensors", std::string(displayName(d.sensorSuite)), d.sensorTonnage(),
        d.sensorCost());
    row(w, "breakdown.weapons", d.weaponMounts && !d.weaponMounts->empty(), "Weapons", weaponsDetail(d),
        d.weaponMountsTonnage(), d.weaponsCost());

    // The model counts high and luxury staterooms among the optional systems; they are shown
    // with the staterooms instead, so each is counted once.
    const double high = real(d.highStateroomCount);
    const double luxury = real(d.luxuryStateroomCount);
    // These rates must match those in the staterooms row, or tons would be lost or counted twice.
    // With 26 optional tons, one high and one luxury stateroom, 26 - 6 - 10 leaves 10 here.
    const double systemsTons = d.optionalSystemsTonnage() - 6 * high - 10 * luxury;
    const double systemsCost = d.optionalSystemsCost() - 800'000 * high - 1'500'000 * luxury;
    // Either figure is enough, so a system that costs money but takes no space still shows.
    row(w, "breakdown.systems", systemsTons > 0 || systemsCost > 0, "Systems",
        joinedOrNone(d.optionalSystemsSummary()), systemsTons, systemsCost);
    const double highGuardTons = d.highGuard.totalTonnage();
    const double highGuardCost = d.highGuard.totalCost();
    row(w, "breakdown.highGuard", highGuardTons > 0 || highGuardCost > 0, "High Guard",
        joinedOrNone(d.highGuard.summaryLines()), highGuardTons, highGuardCost);
    row(w, "breakdown.software", true, "Software", softwareDetail(d), std::nullopt, d.software.totalCost());

    const double standard = real(d.stateroomCount);
    // Ten standard, two high and one luxury give 40 + 12 + 10 = 62 tons and 5,000,000 + 1,600,000
    // + 1,500,000 = 8,100,000 credits.
    row(w, "breakdown.staterooms", true, "Staterooms", stateroomsDetail(d), 4 * standard + 6 * high + 10 * luxury,
        500'000 * standard + 800'000 * high + 1'500'000 * luxury);
    row(w, "breakdown.commonAreas", d.commonAreaTonnage >= 1, "Common Areas", std::nullopt,
        real(d.commonAreaTonnage), real(d.commonAreaTonnage) * 100'000);
    // Four low berths and one emergency berth give 2 + 1 = 3 tons and 200,000 + 1,000,000 =
    // 1,200,000 credits.
    const double lowBerthTons = 0.5 * real(d.lowBerthCount) + real(d.emergencyLowBerthCount);
    row(w, "breakdown.lowBerths", lowBerthTons > 0, "Low Berths", lowBerthsDetail(d), lowBerthTons,
        50'000 * real(d.lowBerthCount) + 1'000'000 * real(d.emergencyLowBerthCount));
    // Cargo is whatever tonnage is left over. An overfilled hull makes this negative; the row then
    // gets 0, which shows as a dash.
    const double cargo = real(d.tonnage) - w.tonnageUsed();
    row(w, "breakdown.cargo", true, "Cargo", std::nullopt, cargo > 0 ? cargo : 0, 0, true);

    w.divider("breakdown.totalDivider", 8);
    ShipSummaryLine& total = w.line("breakdown.total", ShipSummaryRole::breakdownTotal, 8, true);
    total.text = "Total";
    // The total comes from the writer and is not summed from the rows, so changing a rate above
    // does not change it.
    total.figure = w.totalCost();
    // The prefix is assigned first because appendMegacredits then adds the amount after it.
    total.cost = "MCr";
    w.appendMegacredits(total.cost, total.figure);
}

}  // namespace orv
