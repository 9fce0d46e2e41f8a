// Every High Guard option and every advanced program is edited by exactly one row of the High
// Guard block, with its label and range. Which field a row edits is found by writing through the
// row and comparing the design's JSON form, so a row bound to the wrong member is caught too.

#include "core/ships/designer/DesignFormHarness.h"
#include "core/util/JsonReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

// One entry of the table the form is checked against. The bounds are compared just for integer and
// stepper rows, so checkbox and picker entries leave them at 0.
struct Expected {
    // Matched against the label of the row that heads the group, such as "Modular Hull", and not
    // against its key, which is "hg.modularHull".
    const char* section;
    const char* field;  // the JSON key; "software." before an advanced program's
    DesignRowKind kind;
    const char* label;
    std::int64_t lower = 0;
    std::int64_t upper = 0;
};

// Short names that keep the table readable. The modular hull percentage is the one stepper and
// spells its kind out. The test also uses these names to decide which extra checks a row gets.
constexpr auto number = DesignRowKind::integer;
constexpr auto checkbox = DesignRowKind::plainToggle;
constexpr auto tier = DesignRowKind::picker;

// A new option needs an entry here, because the tests compare this table with the form's rows and
// with the design's JSON keys, and report what is missing on either side. The order of the entries
// carries no meaning, since rows are looked up by field.
const std::vector<Expected>& expectedRows() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid and both tests share one table.
    static const std::vector<Expected> rows{
        {"Structure", "armouredBulkheadProtectedTonnage", number, "Bulkhead-Protected Item", 0, 2000},
        {"Structure", "adjustableHullTier", tier, "Adjustable Hull"},
        {"Structure", "hasPressureHull", checkbox,
         "Pressure Hull (25% tonnage, \u00d710 hull cost, intrinsic Armour +4)"},
        {"Modular Hull", "modularHullPercentage", DesignRowKind::stepper, "Modular Percentage (0-75%)", 0,
         75},
        {"Modular Hull", "moduleTonnage", number, "Standalone Module", 0, 2000},
        {"Power", "hasEmergencyPowerSystem", checkbox,
         "Emergency Power System (10% of power plant tons/cost)"},
        {"Power", "batteryTier", tier, "High-Efficiency Batteries"},
        {"Power", "batteryTonnage", number, "Battery Tonnage", 0, 500},
        {"Power", "solarTier", tier, "Solar Energy System"},
        {"Power", "solarIsPanel", checkbox, "Solar Panels (vs. Coating)"},
        {"Power", "solarUnits", number, "Solar Units", 0, 200},
        {"Drives", "hasConcealedManoeuvreDrive", checkbox,
         "Concealed Manoeuvre Drive (+25% tonnage/cost, half Thrust)"},
        {"Fuel", "hasSolarSail", checkbox, "Solar Sail (5% tonnage, MCr0.2/ton)"},
        {"Fuel", "dropTankCapacityTons", number, "Drop Tank Capacity", 0, 500},
        {"Fuel", "fuelCargoContainerCapacityTons", number, "Fuel/Cargo Container", 0, 500},
        {"Fuel", "fuelTankCompartmentTons", number, "Fuel Tank Compartments", 0, 500},
        {"Fuel", "hasMetalHydrideStorage", checkbox,
         "Metal Hydride Storage (doubles fuel tankage, MCr0.2/ton)"},
        {"Fuel", "mountableTankTons", number, "Mountable Tank", 0, 500},
        {"Fuel", "hasRamscoops", checkbox, "Ramscoops (1% tonnage + 5, min 10, MCr0.25/ton)"},
        {"Accommodations", "accelerationBenchCount", number, "Acceleration Benches", 0, 50},
        {"Accommodations", "accelerationSeatCount", number, "Acceleration Seats", 0, 50},
        {"Accommodations", "barracksPassengerCount", number, "Barracks Passengers", 0, 500},
        {"Accommodations", "brigUnitCount", number, "Brig Units (4t/6 prisoners each)", 0, 20},
        {"Accommodations", "cabinSpaceTons", number, "Cabin Space", 0, 500},
        {"Accommodations", "stableTons", number, "Stable", 0, 200},
        {"Cargo", "cargoNetCount", number, "Cargo Nets", 0, 20},
        {"Cargo", "externalCargoMountTons", number, "External Cargo Mount", 0, 500},
        {"Cargo", "jumpNetTier", tier, "Jump Net"},
        {"Cargo", "jumpNetCargoTons", number, "Cargo Covered by Net", 0, 5000},
        {"Cargo", "loadingBeltTier", tier, "Loading Belt"},
        {"Drones", "advancedProbeDronesTonnage", number, "Advanced Probe Drones", 0, 100},
        {"Sensors", "hasCountermeasuresSuite", checkbox, "Countermeasures Suite (TL13)"},
        {"Sensors", "hasMilitaryCountermeasuresSuite", checkbox, "Military Countermeasures Suite (TL15)"},
        {"Sensors", "deepPenetrationScannerTons", number, "Deep Penetration Scanners", 0, 50},
        {"Sensors", "sensorArrayEnhancement", tier, "Sensor Array Enhancement"},
        {"Sensors", "extensionNetTons", number, "Extension Net", 0, 50},
        {"Sensors", "hasLifeScanner", checkbox, "Life Scanner (TL12)"},
        {"Sensors", "hasLifeScannerAnalysisSuite", checkbox, "Life Scanner Analysis Suite (TL14)"},
        {"Sensors", "mailDistributionArrayTier", tier, "Mail Distribution Array"},
        {"Sensors", "hasMineralDetectionSuite", checkbox, "Mineral Detection Suite (TL12)"},
        {"Sensors", "hasShallowPenetrationSuite", checkbox, "Shallow Penetration Suite (TL10)"},
        {"Sensors", "signalProcessingTier", tier, "Signal Processing"},
        {"Sensors", "hasSensorStation", checkbox, "Sensor Station (ships \u22647,500 tons)"},
        {"External Systems", "hasBreachingTube", checkbox, "Breaching Tube"},
        {"External Systems", "dockingClampTier", tier, "Docking Clamp Tier"},
        {"External Systems", "dockingClampCount", number, "Docking Clamp Count", 0, 20},
        {"External Systems", "grapplingArmCount", number, "Grappling Arms", 0, 20},
        {"External Systems", "heavyGrapplingArmCount", number, "Heavy Grappling Arms", 0, 20},
        {"External Systems", "hasTowCable", checkbox, "Tow Cable (1% tonnage, Cr5000/ton)"},
        {"Internal Systems", "additionalAirlockTons", number, "Additional Airlocks", 0, 100},
        {"Internal Systems", "armouryTons", number, "Armoury", 0, 200},
        {"Internal Systems", "biosphereTons", number, "Biosphere", 0, 500},
        {"Internal Systems", "boobyTrappedAirlockTier", tier, "Booby-Trapped Airlock"},
        {"Internal Systems", "briefingRoomCount", number, "Briefing Rooms", 0, 20},
        {"Internal Systems", "constructionDeckTons", number, "Construction Deck", 0, 2000},
        {"Internal Systems", "fullHangarCraftTons", number, "Full Hangar (craft tonnage)", 0, 500},
        {"Internal Systems", "gravScreenTons", number, "Grav Screen", 0, 50},
        {"Internal Systems", "launchTubeCraftTons", number, "Launch Tube (craft tonnage)", 0, 100},
        {"Internal Systems", "escapePodType", tier, "Escape Pod Type"},
        {"Internal Systems", "escapePodCount", number, "Escape Pod Count", 0, 50},
        {"Internal Systems", "recoveryDeckCraftTons", number, "Recovery Deck (craft tonnage)", 0, 500},
        {"Internal Systems", "studioTons", number, "Studio", 0, 100},
        {"Internal Systems", "trainingFacilitiesTrainees", number, "Training Facilities Trainees", 0, 50},
        {"Internal Systems", "unrepSystemTons", number, "UNREP System", 0, 100},
        {"Internal Systems", "vaultTons", number, "Vault (4-40 tons)", 0, 40},
        {"Internal Systems", "workshopCount", number, "Workshops", 0, 20},
        {"Common Areas", "advancedEntertainmentSystemCost", number, "Entertainment System Cost (Cr)", 0,
         10000},
        {"Common Areas", "breweryDistilleryUnits", number, "Brewery/Distillery Units", 0, 20},
        {"Common Areas", "gourmetKitchenDiners", number, "Gourmet Kitchen Diners", 0, 50},
        {"Common Areas", "hotTubCapacity", number, "Hot Tub Capacity", 0, 20},
        {"Common Areas", "swimmingPoolType", tier, "Swimming Pool"},
        {"Common Areas", "swimmingPoolTons", number, "Pool Tonnage", 0, 50},
        {"Common Areas", "theatreTier", tier, "Theatre"},
        {"Common Areas", "theatreTons", number, "Theatre Tonnage", 0, 50},
        {"Common Areas", "hasWetBar", checkbox, "Wet Bar (Cr2000 flat, no tonnage)"},
        {"Common Areas", "hasZeroGRoomControls", checkbox, "Zero-G Room Controls (Cr50000 flat)"},
        {"Advanced Software", "software.advancedFireControlRating", number, "Advanced Fire Control (0-3)", 0,
         3},
        {"Advanced Software", "software.antiHijackRating", number, "Anti-Hijack (0-3)", 0, 3},
        {"Advanced Software", "software.battleNetworkRating", number, "Battle Network (0-2)", 0, 2},
        {"Advanced Software", "software.battleSystemRating", number, "Battle System (0-3)", 0, 3},
        {"Advanced Software", "software.hasBroadSpectrumEW", checkbox, "Broad Spectrum EW"},
        {"Advanced Software", "software.consciousIntelligenceRating", number, "Conscious Intelligence (0-3)",
         0, 3},
        {"Advanced Software", "software.electronicWarfareRating", number, "Electronic Warfare (0-3)", 0, 3},
        {"Advanced Software", "software.launchSolutionRating", number, "Launch Solution (0-3)", 0, 3},
        {"Advanced Software", "software.pointDefenceRating", number, "Point Defence (0-2)", 0, 2},
        {"Advanced Software", "software.hasScreenOptimiser", checkbox, "Screen Optimiser"},
        {"Advanced Software", "software.hasVirtualCrew", checkbox, "Virtual Crew"},
        {"Advanced Software", "software.virtualCrewRating", number, "Virtual Crew Rating (0-2)", 0, 2},
        {"Advanced Software", "software.hasVirtualGunner", checkbox, "Virtual Gunner"},
        {"Advanced Software", "software.virtualGunnerRating", number, "Virtual Gunner Rating (0-2)", 0, 2},
    };
    return rows;
}

// Every tier picker's options, in case order.
const std::map<std::string, std::vector<std::string>>& expectedOptions() {
    // Keyed by the same JSON names as the table above. A picker added there needs an entry here
    // too, because the test reads this map with at(), which throws on an unknown key. The order of
    // the texts matters, as a picker is written by index: "TL15" stands third for
    // adjustableHullTier, so it is option 2.
    static const std::map<std::string, std::vector<std::string>> options{
        {"adjustableHullTier", {"None", "TL12", "TL15"}},
        {"batteryTier", {"None", "TL10", "TL12"}},
        {"solarTier", {"None", "Basic", "Improved", "Enhanced", "Advanced"}},
        {"jumpNetTier", {"None", "Interplanetary", "Interstellar"}},
        {"loadingBeltTier", {"None", "TL7", "TL12"}},
        {"sensorArrayEnhancement",
         {"None", "Distributed Array", "Extended Array", "Rapid-Deployment Extended Array"}},
        {"mailDistributionArrayTier", {"None", "TL10", "TL13"}},
        {"signalProcessingTier", {"None", "Improved", "Enhanced"}},
        {"dockingClampTier", {"None", "Basic", "Improved", "Enhanced", "Advanced"}},
        {"boobyTrappedAirlockTier", {"None", "Basic", "Improved", "Enhanced", "Advanced"}},
        {"swimmingPoolType", {"None", "Standard", "Endless"}},
        {"theatreTier", {"None", "Basic", "Advanced"}},
        {"escapePodType",
         {"None", "Re-entry Capsule", "Assault Capsule", "High-Survivability Capsule", "Re-entry Pod"}},
    };
    return options;
}

// The High Guard options' and the software's fields as JSON texts, by key.
std::map<std::string, std::string> fieldsOf(const ShipDesign& d) {
    std::map<std::string, std::string> fields;
    // Going through the encoder yields the field names without a second list of members to
    // maintain. A member that the encoder starts to write turns up here by itself.
    auto text = encodeShipDesign(d);
    // A fatal ASSERT works only in a function that returns void, so the failure is recorded with
    // EXPECT and the function returns an empty map.
    EXPECT_TRUE(text.ok());
    if (!text.ok())
        return fields;
    auto document = JsonDocument::parse(*text);
    EXPECT_TRUE(document.ok());
    if (!document.ok())
        return fields;
    const JsonObject root = document->root().asObject();
    // Values are kept as JSON text, so numbers, booleans and enumerations can all be compared as
    // strings.
    for (const auto& [key, value] : root.requireObject("highGuard"))
        fields[std::string(key)] = value.toJson();
    // The prefix keeps the software's names apart from the High Guard ones in the shared map, and
    // matches how the table spells them.
    for (const auto& [key, value] : root.requireObject("software"))
        fields["software." + std::string(key)] = value.toJson();
    return fields;
}

// The fields a row's writer changes in the default design.
std::vector<std::string> fieldsWrittenBy(const DesignRow& row) {
    // The writer works on a copy of a fresh default design, so the form that owns the row is not
    // changed and each row is probed from the same start.
    const ShipDesign base = DesignForm::designFrom({});
    ShipDesign written = base;
    // The writer is called directly, without the form's own checks, so rows that are hidden by
    // default are probed as well. The value has to differ from the default or the write would go
    // unseen: 7 for a number, the opposite state for a checkbox, and the last option for a picker,
    // whose first one is "None". For the five solar options that is index 4.
    if (row.writeInteger)
        row.writeInteger(written, 7);
    else if (row.writeChecked)
        row.writeChecked(written, !row.checked);
    else if (row.writeOption && !row.options.empty())
        row.writeOption(written, row.options.size() - 1);

    ShipDesign rest = written;
    // With these two parts put back, anything that still differs from the base was written
    // elsewhere in the design. The JSON comparison below would miss that, because it reads these
    // two objects alone.
    rest.highGuard = base.highGuard;
    rest.software = base.software;
    EXPECT_EQ(rest, base) << row.key << " writes outside the options and the software";

    std::vector<std::string> changed;
    const auto before = fieldsOf(base);
    // This relies on both designs encoding the same keys, so a field at its default value must be
    // written out too. A key that appeared only after the write would make at() throw.
    for (const auto& [key, value] : fieldsOf(written))
        if (before.at(key) != value)
            changed.push_back(key);
    return changed;
}

// Covers more kinds of input than fieldsWrittenBy can drive. A High Guard row that had only a text
// writer or a press action would thus count as taking input, yield no changed field, and fail the
// size check instead of slipping past.
bool takesInput(const DesignRow& row) {
    return row.writeInteger || row.writeChecked || row.writeOption || row.writeText || row.press;
}

// Works in two passes. The first finds the one field that each input row of the block writes. The
// second goes through the table, checks the row found for each field and strikes it off. Rows left
// over at the end are unknown to the table.
TEST(HighGuardFieldCoverage, EachFieldIsEditedByExactlyOneRowWithItsLabelAndRange) {
    DesignForm f;
    std::map<std::string, std::string> titles;  // group key to its title
    for (const DesignRow& row : f.form.rows())
        if (row.kind == DesignRowKind::disclosure && row.key.starts_with("hg."))
            titles[row.key] = row.label;

    // Points into the form's own rows. The pointers hold because this test makes no edit through
    // the form.
    std::map<std::string, const DesignRow*> editedBy;
    for (const DesignRow& row : f.form.rows()) {
        // Rows without input, such as captions and readouts, edit nothing and are passed over.
        // Whether a row is shown plays no part here.
        if (!row.key.starts_with("hg.") || !takesInput(row))
            continue;
        SCOPED_TRACE(row.key);
        const std::vector<std::string> written = fieldsWrittenBy(row);
        // None means a writer without effect, and two or more means a row that touches several
        // fields. The assertion must stop the test, because front() below needs at least one
        // element.
        ASSERT_EQ(written.size(), 1u);
        // When a field is already taken, emplace keeps the first row and returns false, which is
        // how a second row for the same field is caught.
        EXPECT_TRUE(editedBy.emplace(written.front(), &row).second) << written.front() << " has two rows";
    }

    std::set<std::string> sectionsBuilt;
    for (const auto& [group, title] : titles)
        sectionsBuilt.insert(title);
    for (const Expected& e : expectedRows()) {
        SCOPED_TRACE(e.field);
        // Checked ahead of the row, so that a missing group is reported as such.
        ASSERT_TRUE(sectionsBuilt.contains(e.section)) << "no group titled " << e.section;
        const auto found = editedBy.find(e.field);
        ASSERT_NE(found, editedBy.end()) << "no row in " << e.section;
        const DesignRow& row = *found->second;
        // If the row's group has no title row, operator[] supplies an empty string and the
        // comparison fails.
        EXPECT_EQ(titles[row.group], e.section);
        EXPECT_EQ(row.kind, e.kind);
        EXPECT_EQ(row.label, e.label);
        // The step is 1 even where the range is wide, as with the entertainment system cost, which
        // runs from 0 to 10000.
        if (e.kind == number || e.kind == DesignRowKind::stepper) {
            EXPECT_EQ(row.range.minimum, e.lower);
            EXPECT_EQ(row.range.maximum, e.upper);
            EXPECT_EQ(row.range.step, 1);
        }
        if (e.kind == tier) {
            std::vector<std::string> texts;
            for (const DesignOption& option : row.options) {
                texts.push_back(option.text);
                EXPECT_TRUE(option.enabled) << option.text;
            }
            EXPECT_EQ(texts, expectedOptions().at(e.field));
        }
        // Erasing removes the map entry alone; the row belongs to the form. Had the table listed a
        // field twice, the second lookup would find nothing.
        editedBy.erase(found);
    }
    // The bound row is a pointer here. Each leftover gets its own failure, so one run names them
    // all.
    for (const auto& [field, row] : editedBy)
        ADD_FAILURE() << row->key << " edits " << field << ", which no section lists";
}

// Closes a gap the test above leaves: a field with neither a row nor a table entry would pass
// there unnoticed. Here the table has to match what the design encodes.
TEST(HighGuardFieldCoverage, TheListNamesEveryOptionAndEveryAdvancedProgram) {
    std::set<std::string> listed;
    // A set would swallow a repeated field silently, so the result of insert is checked.
    for (const Expected& e : expectedRows())
        EXPECT_TRUE(listed.insert(e.field).second) << e.field;

    // Step 6 edits the four basic programs.
    const std::set<std::string> basicPrograms{"software.jumpControlRating", "software.evadeRating",
                                              "software.fireControlRating", "software.autoRepairRating"};
    std::set<std::string> fields;
    // The whole software object is read, so the basic programs have to be taken out before the
    // comparison.
    for (const auto& [key, value] : fieldsOf(DesignForm::designFrom({})))
        if (!basicPrograms.contains(key))
            fields.insert(key);
    EXPECT_EQ(listed, fields);
    // The set comparison cannot notice a field that vanished from both the table and the design,
    // but a fixed count can: 76 High Guard options and 14 advanced programs. It has to be adjusted
    // whenever a field is added or removed.
    EXPECT_EQ(fields.size(), 76u + 14u);
}

}  // namespace
}  // namespace orv
