/*
 * Drives a form built from one small step and checks both the rows it offers and the design its
 * session holds. The step builds its rows from the current design, and each input row is bound to
 * a field of it. The tests enter text, numbers, ticks and presses by row key, and the bool that
 * comes back tells whether the input was taken. The session holds the design, so an edit made
 * there directly shows in the rows too.
 */
#include "core/ships/designer/ConvertingBindings.h"
#include "core/ships/designer/DefaultShipDesign.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"

#include <gtest/gtest.h>

#include <array>

namespace orv {
namespace {

// A step of the kinds the later steps use, shown by the docking space as theirs are.
void craftStep(DesignRowList& rows) {
    const ShipDesign& d = rows.design();
    rows.labelledNumber("craft.docking", "Docking Space", bindField<&ShipDesign::dockingSpaceTonnage>(), 0,
                        10'000);
    // The block's rows are built even when it is hidden; only the shown flag follows the tonnage.
    // That is why find() still returns them, with their text, at 0 tons.
    rows.beginBlock("craft.block").shown = d.dockingSpaceTonnage >= 1;
    rows.textField("craft.name", "Carried Craft Name", "e.g. Launch", carriedCraftNameBinding());
    rows.labelledNumber("craft.tonnage", "Carried Craft Tonnage", carriedCraftTonnageBinding(), 0, 10'000);
    rows.endGroup();
    // Comes after endGroup(), so it belongs to no group. The maximum is five per cent of the hull
    // in whole tons: 190 * 5 / 100 gives 9.
    rows.labelledNumber("craft.concealed", "Concealed Compartment",
                        bindField<&ShipDesign::concealedCompartmentTonnage>(), 0, d.tonnage * 5 / 100);
    rows.beginDisclosure("hg.structure", "Structure");
    rows.plainToggle("hg.pressure", "Pressure Hull",
                     bindField<&ShipDesign::highGuard, &HighGuardOptions::hasPressureHull>());
    // The action dereferences the optional mount list, so it needs a design in which that list is
    // present, if only empty.
    rows.button("hg.add", "Add Weapon Mount", "plus.circle",
                [](ShipDesign& design) { design.weaponMounts->push_back(WeaponMount{}); });
    rows.endGroup();
}

constexpr std::array<DesignFormStep, 1> kCraft{&craftStep};

TEST(ShipDesignForm, RowsInAHiddenGroupTakeNoInputAndKeepTheirValue) {
    ShipDesignerSession session(defaultShipDesign());
    ShipDesignForm form(session, kCraft);
    EXPECT_EQ(form.find("craft.name")->group, "craft.block");
    EXPECT_EQ(form.find("craft.concealed")->group, "");
    EXPECT_FALSE(form.enterText("craft.name", "Launch"));

    EXPECT_TRUE(form.enterInteger("craft.docking", 20));
    EXPECT_TRUE(form.enterText("craft.name", "Launch"));
    EXPECT_TRUE(form.enterInteger("craft.tonnage", 20));
    // Back to 0 hides the block again. The name and the 20 tons stay in the design, and only new
    // input is refused.
    EXPECT_TRUE(form.enterInteger("craft.docking", 0));
    EXPECT_EQ(session.design().carriedCraftName, "Launch");
    EXPECT_EQ(form.find("craft.name")->text, "Launch");
    EXPECT_FALSE(form.enterInteger("craft.tonnage", 5));
    EXPECT_EQ(session.design().carriedCraftTonnage, 20);
}

TEST(ShipDesignForm, InputReachesTheDesignThroughTheRowsBinding) {
    ShipDesignerSession session(defaultShipDesign());
    ShipDesignForm form(session, kCraft);
    int told = 0;
    ScopedConnection c = form.changed.connect([&] { ++told; });

    EXPECT_TRUE(form.setChecked("hg.pressure", true));
    EXPECT_TRUE(session.design().highGuard.hasPressureHull);
    EXPECT_TRUE(form.find("hg.pressure")->checked);
    EXPECT_TRUE(form.press("hg.add"));
    EXPECT_EQ(session.design().weaponMounts->size(), 1u);
    EXPECT_EQ(told, 2);

    EXPECT_FALSE(form.setChecked("hg.pressure", true));  // no change, nothing told
    EXPECT_FALSE(form.press("craft.docking"));           // a number row is no button
    EXPECT_FALSE(form.enterInteger("no.such.row", 1));
    EXPECT_EQ(told, 2);

    // A change made elsewhere (the rules, another part of the window) reaches the rows too.
    session.edit([](ShipDesign& d) { d.dockingSpaceTonnage = 7; });
    EXPECT_EQ(form.find("craft.docking")->value, 7);
    EXPECT_EQ(told, 3);
}

TEST(ShipDesignForm, RangesStayValidForAnyStoredValue) {
    ShipDesign design = defaultShipDesign();
    // The step computes -500 * 5 / 100 = -25 as the maximum, which lies below the minimum of 0.
    // The row must come out with the range 0 to 0 instead.
    design.tonnage = -500;  // a file's
    ShipDesignerSession session(design);
    ShipDesignForm form(session, kCraft);
    const DesignRow* concealed = form.find("craft.concealed");
    EXPECT_EQ(concealed->range.minimum, 0);
    EXPECT_EQ(concealed->range.maximum, 0);
    EXPECT_EQ(concealed->placeholder, "Concealed Compartment");
    EXPECT_EQ(concealed->fieldWidth, 60);
    // A typed number beyond the range is still stored as typed.
    EXPECT_TRUE(form.enterInteger("craft.concealed", 40));
    EXPECT_EQ(session.design().concealedCompartmentTonnage, 40);
}

}  // namespace
}  // namespace orv
