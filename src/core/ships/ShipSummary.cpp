// The summary's column: the breakdown, crew roles, passengers, hull, running costs, power, the
// jump configuration and the design warnings.

#include "core/ships/ShipSummary.h"

#include "core/ships/ShipSummaryTexts.h"
#include "core/ships/ShipSummaryWriter.h"
#include "core/ships/model/ShipDesign.h"

#include <array>

namespace orv {

namespace {

using Role = ShipSummaryRole;

constexpr int kRowSpacing = 6;
constexpr int kRowInset = 8;

void sectionHeader(ShipSummaryWriter& w, std::string_view key, std::string_view title, bool shown = true) {
    w.single(key, Role::sectionHeader, 0, shown).text = title;
}

// Adds a row with its label and returns it for the caller to fill in the value; callers finish
// with one line before asking for the next.
ShipSummaryLine& statRow(ShipSummaryWriter& w, std::string_view key, std::string_view label, bool shown,
                         int inset = kRowInset) {
    ShipSummaryLine& line = w.line(key, Role::statRow, inset, shown);
    line.text = label;
    return line;
}

void writeCrew(ShipSummaryWriter& w) {
    const ShipDesign& d = w.design();
    ShipSummaryLine& header = w.single("crew.header", Role::sectionHeader, 0, true);
    header.text = "Crew Roles";
    // The detail is written only while the design's override flag is set; the roles below are
    // written either way.
    if (d.overrideActualCrewCount) {
        header.hasDetail = true;
        header.detail = "Actual Crew: " + std::to_string(d.actualCrewCount);
    }
    w.single("crew.roles", Role::crewRoles, kRowInset, true).text = crewRolesText(d);
}

void writePassengers(ShipSummaryWriter& w) {
    const ShipDesign& d = w.design();
    const std::int64_t middle = d.middlePassengers();  // berths left after the crew
    // True exactly when at least one of the four rows below shows. A new kind of passage has to be
    // added here too, or a ship with nothing else would hide its row along with the block.
    const bool shown = d.highStateroomCount >= 1 || d.luxuryStateroomCount >= 1 || middle >= 1 || d.lowBerthCount >= 1;
    sectionHeader(w, "passengers.header", "Passengers", shown);
    w.block("passengers", kRowSpacing, shown);
    // A row with a count below 1 is still written, but not shown. `figure` carries the number that
    // `value` spells out. The inset is 2 × 8 = 16, twice that of an ordinary row.
    const auto passage = [&w](std::string_view key, std::string_view label, std::int64_t count) {
        ShipSummaryLine& line = statRow(w, key, label, count >= 1, 2 * kRowInset);
        line.value = std::to_string(count);
        line.figure = static_cast<double>(count);
    };
    passage("passengers.high", "High Passage", d.highStateroomCount);
    passage("passengers.luxury", "Luxury Passage", d.luxuryStateroomCount);
    passage("passengers.middle", "Middle Passage", middle);
    passage("passengers.low", "Low Passage", d.lowBerthCount);
}

void writeHull(ShipSummaryWriter& w) {
    sectionHeader(w, "hull.header", "Hull");
    ShipSummaryLine& points = w.single("hull.points", Role::hullPoints, kRowInset, true);
    const std::int64_t hullPoints = w.design().hullPoints();
    points.text = std::to_string(hullPoints);
    points.figure = static_cast<double>(hullPoints);
}

void writeRunningCosts(ShipSummaryWriter& w) {
    const ShipDesign& d = w.design();
    sectionHeader(w, "running.header", "Running Costs");
    w.block("running", kRowSpacing, true);
    // Kept for the total at the end, so that the row and the total rest on the same amount.
    const double maintenance = d.monthlyMaintenance();
    w.setMonthly(statRow(w, "running.maintenance", "Maintenance Cost", true), maintenance);
    ShipSummaryLine& purchase = statRow(w, "running.purchase", "Purchase Cost", true);
    purchase.figure = d.discountedPrice();
    purchase.value = "MCr";
    w.appendMegacredits(purchase.value, purchase.figure);
    w.divider("running.costsDivider", kRowInset);

    // One call serves the four rows below. Staterooms and low berths show by their number, even at
    // a cost of 0, the other quarters show by their cost, and the row for the people aboard is
    // shown for every design.
    const ShipDesign::LifeSupportParts parts = d.monthlyLifeSupportParts();
    w.setMonthly(statRow(w, "running.staterooms", "Life Support (Staterooms)", d.stateroomCount >= 1),
                 parts.staterooms);
    w.setMonthly(statRow(w, "running.crewAndPassengers", "Life Support (Crew & Passengers)", true),
                 parts.peopleAboard);
    w.setMonthly(statRow(w, "running.lowBerths", "Life Support (Low Berths)", d.lowBerthCount >= 1),
                 parts.lowBerths);
    w.setMonthly(statRow(w, "running.otherQuarters", "Life Support (High Guard/High/Luxury)",
                         parts.otherQuarters > 0),
                 parts.otherQuarters);
    // Asked from the model instead of adding up the four rows, so a hidden row makes no difference
    // to it.
    const double lifeSupport = d.monthlyLifeSupportCost();
    w.setMonthly(statRow(w, "running.lifeSupport", "Total Life Support", true), lifeSupport);
    w.divider("running.totalDivider", kRowInset);
    // Truncated once, as a whole: the maintenance keeps its fraction until then.
    w.setMonthly(statRow(w, "running.total", "Total Monthly Costs", true), maintenance + lifeSupport);
}

// The parts of the day-to-day power, each in the power requirements and again, with keys of its
// own, in the normal operations of the jump configuration block.
struct PowerPart {
    std::string_view key;
    std::string_view normalKey;
    std::string_view label;
    // A plain function pointer, which the captureless lambdas of kPowerParts convert to and which
    // lets that table be constexpr.
    double (*power)(const ShipDesign&);
};

// The order here is the order of the rows. writePowerRows relies on index 0 being the basic
// systems and index 1 the manoeuvre drive, so moving either means changing its tests too.
constexpr std::array<PowerPart, 7> kPowerParts{{
    {"power.basic", "normal.basic", "Basic Ship Systems", [](const ShipDesign& d) { return d.basicSystemsPower(); }},
    {"power.manoeuvre", "normal.manoeuvre", "Manoeuvre Drive",
     [](const ShipDesign& d) { return d.manoeuvreDrivePower(); }},
    {"power.sensors", "normal.sensors", "Sensors", [](const ShipDesign& d) { return d.sensorPower(); }},
    {"power.weapons", "normal.weapons", "Weapons", [](const ShipDesign& d) { return d.weaponsPower(); }},
    {"power.optional", "normal.optional", "Optional Systems",
     [](const ShipDesign& d) { return d.optionalSystemsPower(); }},
    {"power.lowBerths", "normal.lowBerths", "Low Berths", [](const ShipDesign& d) { return d.lowBerthsPower(); }},
    {"power.highGuard", "normal.highGuard", "High Guard Options",
     [](const ShipDesign& d) { return d.highGuard.totalPower(); }},
}};

// The power rows: with the jump drive (after the manoeuvre drive) for the requirements, without
// it for normal operations. Basic ship systems always show, every other part only above zero.
void writePowerRows(ShipSummaryWriter& w, const std::array<double, kPowerParts.size()>& parts, bool withJump,
                    std::string_view dividerKey, std::string_view totalKey, double total) {
    const ShipDesign& d = w.design();
    for (std::size_t i = 0; i < kPowerParts.size(); ++i) {
        const PowerPart& part = kPowerParts[i];
        // The second set of keys keeps the two blocks apart for ShipSummary::line, which returns
        // the first line with a key. With parts {20, 0, 1, 0, 0, 0, 0}, basic systems and sensors
        // show, and the manoeuvre drive is written but not shown.
        w.setPower(statRow(w, withJump ? part.key : part.normalKey, part.label, i == 0 || parts[i] > 0), parts[i]);
        // Follows the manoeuvre drive even when that row is hidden, and goes by the presence of a
        // jump drive, not by its power.
        if (withJump && i == 1)
            w.setPower(statRow(w, "power.jump", "Jump Drive", d.hasJumpDrive), d.jumpDrivePower());
    }
    w.divider(dividerKey, kRowInset);
    w.setPower(statRow(w, totalKey, "Total", true), total);
}

void writeAllocationRow(ShipSummaryWriter& w, const PowerAllocationEntry& entry) {
    // These rows share one key, so ShipSummary::line finds just the first of them.
    ShipSummaryLine& line = statRow(w, "jump.allocation", entry.label, true);
    // The figure is drawnPower() whatever the status, while the text goes by the status: a
    // fullPower of 15 reads as 7.5 with " (half)" after it when halved.
    line.figure = entry.drawnPower();
    switch (entry.status) {
        case PowerAllocationEntry::Status::full:
            w.appendDecimal(line.value, entry.fullPower);
            break;
        case PowerAllocationEntry::Status::half:
            w.appendDecimal(line.value, entry.fullPower * 0.5);
            line.value += " (half)";
            break;
        case PowerAllocationEntry::Status::off:
            line.value = "off";
            break;
    }
}

void writePower(ShipSummaryWriter& w) {
    const ShipDesign& d = w.design();
    const double available = d.powerPlantOutput();
    ShipSummaryLine& header = w.single("power.header", Role::sectionHeader, 0, true);
    header.text = "Power Requirements";
    header.hasDetail = true;
    header.detail = "Available: ";
    w.appendDecimal(header.detail, available);
    header.figure = available;

    // Worked out once, because the requirements and the normal operations list the same parts.
    std::array<double, kPowerParts.size()> parts{};
    for (std::size_t i = 0; i < kPowerParts.size(); ++i)
        parts[i] = kPowerParts[i].power(d);
    const double dayToDay = d.totalPowerRequired();
    w.block("power", kRowSpacing, true);
    writePowerRows(w, parts, true, "power.divider", "power.total", d.totalPowerRequiredWithJump());

    // The plant covers the day-to-day power but not the jump drive besides.
    const bool jumpBlock = d.needsPowerDownForJump();
    // From here to the hazard, the headings, notes and blocks are written on every refresh, and
    // `jumpBlock` decides whether they show.
    w.single("jump.note", Role::note, 0, jumpBlock).text =
        "The power plant can't run day-to-day systems and the Jump Drive at once \u2014 systems must be powered "
        "down for the duration of the jump.";
    w.single("jump.normalHeading", Role::subheading, 0, jumpBlock).text = "Normal Operations";
    w.block("jump.normal", kRowSpacing, jumpBlock);
    writePowerRows(w, parts, false, "normal.divider", "normal.total", dayToDay);
    w.single("jump.configurationHeading", Role::subheading, 0, jumpBlock).text = "Jump Configuration";
    w.block("jump.configuration", kRowSpacing, jumpBlock);
    // Stays 0 when the block is hidden; the total row is still written then.
    double drawn = 0;
    if (jumpBlock) {
        // Only the block shows the allocation, which the model works out on each call.
        for (const PowerAllocationEntry& entry : d.powerAllocationEntries()) {
            writeAllocationRow(w, entry);
            // Adds the same amount as the row's figure, so the total agrees with the rows.
            drawn += entry.drawnPower();
        }
    }
    w.divider("jump.divider", kRowInset);
    w.setPower(statRow(w, "jump.total", "Total", true), drawn);
    w.single("jump.advice", Role::note, 0, jumpBlock).text =
        "Manoeuvre Drive is switched off (not needed in jump space); other systems are suggested cuts \u2014 adjust "
        "to taste. There's no rulebook-specified priority order for this.";
    w.single("jump.hazard", Role::hazard, 0, jumpBlock && d.basicSystemsOffDuringJump()).text =
        "Even at half power, Basic Ship Systems can't be sustained during the jump: life support becomes "
        "unsurvivable in D3+3 days, doors/irises lock, most terminals and shipboard comms stop, and grav plating "
        "fails.";

    // Strictly above: 200 tons used on a 200-ton design give no warning. Neither warning depends
    // on `jumpBlock`.
    w.single("warning.tonnage", Role::warning, 0, w.tonnageUsed() > static_cast<double>(d.tonnage)).text =
        "Over tonnage budget.";
    // Compares the day-to-day power, so a plant that falls short only with the jump drive added
    // brings up the jump block instead.
    w.single("warning.power", Role::warning, 0, dayToDay > available).text = "Insufficient day-to-day power.";
}

}  // namespace

// The writer is made for this one refresh and ties the design to this summary. The calls follow
// the column from top to bottom.
void ShipSummary::refresh(const ShipDesign& design) {
    ShipSummaryWriter writer(*this, design);
    writeComponentBreakdown(writer);
    writeCrew(writer);
    writePassengers(writer);
    writeHull(writer);
    writeRunningCosts(writer);
    writePower(writer);
}

// Compares keys one by one and gives nullptr for an unknown key. The pointer is into blocks_, so
// it must not be kept past a change to them, which a refresh may bring.
const ShipSummaryBlock* ShipSummary::block(std::string_view key) const {
    for (const ShipSummaryBlock& block : blocks_)
        if (block.key == key)
            return &block;
    return nullptr;
}

// Looks through the blocks in order and returns the first match, so a repeated key such as
// "jump.allocation" never leads to the later lines. The pointer has the same limit as the one from
// block().
const ShipSummaryLine* ShipSummary::line(std::string_view key) const {
    for (const ShipSummaryBlock& block : blocks_)
        for (const ShipSummaryLine& line : block.lines)
            if (line.key == key)
                return &line;
    return nullptr;
}

}  // namespace orv
