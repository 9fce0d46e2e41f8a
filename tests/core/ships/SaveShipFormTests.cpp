// The save sheet's form: when Save is enabled, and what record each role builds.

#include "core/ships/SaveShipForm.h"
#include "core/ships/ShipPickerEntry.h"

#include "ShipLibraryFixture.h"
#include "model/ShipFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace orv {
namespace {

using namespace std::chrono_literals;

// The form gets its clock as a function, so a fixed time lets the tests compare dates for
// equality.
const WholeSeconds kNow = WholeSeconds{std::chrono::sys_days{std::chrono::year{2025} / 2 / 3}};

// Built once and shared, because the tests call this repeatedly and compare ids between calls. Its
// dates lie ten days and one day before kNow, so a kept date, a fresh one and a mixed-up one all
// look different.
const SavedShipDesign& savedScout() {
    static const SavedShipDesign saved = [] {
        SavedShipDesign s = testing::shipNamed("Scout", {"a.png", "b.png"});
        s.createdDate = kNow - 240h;
        s.modifiedDate = kNow - 24h;
        return s;
    }();
    return saved;
}

// The tonnage marks the design handed to the form. Both roles must store this design and not the
// one inside the prefill, which supplies texts and, when identity is preserved, the id, images and
// creation date.
SaveShipForm form(std::optional<SavedShipDesign> prefill, bool preservesIdentity) {
    ShipDesign design = testing::standardTrader();
    design.tonnage = 300;
    return SaveShipForm(design, std::move(prefill), preservesIdentity, [] { return kNow; });
}

// Blanks outside ASCII count as blanks too, while a line break does not, so an ordinary trim of
// all whitespace would fail this table.
TEST(SaveShipForm, SaveIsEnabledWhileTheShipNameHasMoreThanBlanksAndTabs) {
    const struct {
        const char* name;
        std::string shipName;
        bool enabled;
    } cases[] = {
        {"empty", "", false},
        {"spaces", "   ", false},
        {"a tab", "\t", false},
        {"no-break space", "\u00A0", false},
        {"ideographic space", "\u3000 ", false},
        {"a line break is no blank", "\n", true},
        {"one visible character", "  x ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveShipForm f = form(std::nullopt, false);
        f.shipName = c.shipName;
        EXPECT_EQ(f.canSave(), c.enabled);
    }
    SaveShipForm onlyName = form(std::nullopt, false);
    onlyName.shipName = "x";
    EXPECT_TRUE(onlyName.canSave()) << "the other three may stay empty";
}

// The prefill is given but identity is not preserved, as when a saved ship is stored as a new one:
// its texts carry over and nothing else that ties the record to it.
TEST(SaveShipForm, ANewShipGetsANewIdNoImagesAndIsCreatedNowEvenFromASavedShip) {
    SaveShipForm f = form(savedScout(), false);
    EXPECT_EQ(f.title(), "Save Ship");
    EXPECT_EQ(f.shipName, "Scout") << "the texts start as the saved ship's";
    EXPECT_EQ(f.configurationName, "Far Trader");
    f.shipName = "  Scout II  ";
    const SavedShipDesign record = f.record();
    EXPECT_NE(record.id, savedScout().id);
    EXPECT_TRUE(record.imageFilenames.empty());
    EXPECT_EQ(record.createdDate, kNow);
    EXPECT_EQ(record.modifiedDate, kNow);
    EXPECT_EQ(record.shipName, "  Scout II  ") << "stored as typed";
    EXPECT_EQ(record.description, savedScout().description);
    EXPECT_EQ(record.design.tonnage, 300);
}

TEST(SaveShipForm, EditingDetailsKeepsTheIdImagesAndCreationDate) {
    SaveShipForm f = form(savedScout(), true);
    EXPECT_EQ(f.title(), "Edit Ship Details");
    f.description = "New text";
    const SavedShipDesign record = f.record();
    EXPECT_EQ(record.id, savedScout().id);
    EXPECT_EQ(record.imageFilenames, savedScout().imageFilenames);
    EXPECT_EQ(record.createdDate, savedScout().createdDate);
    EXPECT_EQ(record.modifiedDate, kNow);
    EXPECT_EQ(record.description, "New text");
    EXPECT_EQ(record.design.tonnage, 300);

    // Without a saved ship there is no identity to keep.
    SaveShipForm empty = form(std::nullopt, true);
    EXPECT_EQ(empty.title(), "Edit Ship Details");
    EXPECT_EQ(empty.shipName, "");
    EXPECT_NE(empty.record().id, savedScout().id);
    // Each call to record() makes a fresh id in this case, so a caller that needs the id must
    // build the record once and keep it.
    EXPECT_NE(empty.record().id, empty.record().id) << "a new id for each record built";
}

// The name field takes the base width as it is; the other two are derived from it.
TEST(SaveShipForm, FieldWidthsFollowTheBaseWidth) {
    const auto widths = SaveShipForm::widths(300);
    EXPECT_EQ(widths.shortField, 200);
    EXPECT_EQ(widths.nameField, 300);
    EXPECT_EQ(widths.description, 624);
}

TEST(ShipPickerEntry, ShowsTheShipNameOrElseTheConfigurationAndStandsForTheId) {
    SavedShipDesign::Header header{Uuid::random(), "Far Trader", "TYPE: A2", "Beowulf", kNow};
    EXPECT_EQ(savedShipPickerEntry(header), (ShipPickerEntry{"Beowulf", header.id}));
    // The fallback depends on the name being empty. The id stays the same, so the choice still
    // leads to the same ship.
    header.shipName.clear();
    EXPECT_EQ(savedShipPickerEntry(header), (ShipPickerEntry{"Far Trader", header.id}));
}

}  // namespace
}  // namespace orv
