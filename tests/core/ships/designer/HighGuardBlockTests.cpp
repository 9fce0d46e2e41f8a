/*
 * Exercises the High Guard block from two sides: as the closing part of a whole design form, and
 * as rows built from hand-made templates. The form tests read rows by key, edit through the form
 * or its session, and read the totals again after each edit. The builder test passes a small
 * section through appendHighGuardSection into a DesignRowList, takes the finished rows out, and
 * calls their writers on the design directly. Edits accumulate within a test, so the order of its
 * steps matters.
 */
#include "core/ships/designer/DesignFormHarness.h"
#include "core/ships/designer/DesignRowList.h"
#include "core/ships/designer/highguard/HighGuardRowTemplate.h"
#include "core/ships/designer/highguard/HighGuardSectionBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;

TEST(HighGuardBlock, ClosesTheFormWithItsHeadingGroupsAndTotals) {
    DesignForm f;
    const std::vector<DesignRow>& rows = f.form.rows();
    std::size_t at = 0;
    while (at < rows.size() && rows[at].key != "hg.heading")
        ++at;
    ASSERT_LT(at, rows.size());
    // Something must come before the heading, since the block closes a longer form and does not
    // fill it.
    ASSERT_GT(at, 0u);

    std::vector<std::string> outline;  // the block's own rows: everything outside its groups
    for (std::size_t i = at; i < rows.size(); ++i) {
        // Running this check to the last row is what proves that no other step's row follows the
        // block.
        EXPECT_TRUE(rows[i].key.starts_with("hg.")) << rows[i].key;
        // A group's title row has no group of its own, so it lands in the outline beside the
        // totals; the brackets tell it apart from plain keys.
        if (rows[i].group.empty())
            outline.push_back(rows[i].kind == DesignRowKind::disclosure ? "[" + rows[i].label + "]"
                                                                        : rows[i].key);
    }
    EXPECT_EQ(outline, (std::vector<std::string>{
                           "hg.heading", "hg.caption", "[Structure]", "[Modular Hull]", "[Power]", "[Drives]",
                           "[Fuel]", "[Accommodations]", "[Cargo]", "[Drones]", "[Sensors]",
                           "[External Systems]", "[Internal Systems]", "[Common Areas]",
                           "[Advanced Software]", "hg.totalTonnage", "hg.totalCost", "hg.totalPower"}));
    EXPECT_EQ(f.row("hg.heading").kind, DesignRowKind::stepHeading);
    EXPECT_EQ(f.row("hg.heading").label, "High Guard: Spacecraft Options");
    EXPECT_EQ(f.row("hg.caption").kind, DesignRowKind::caption);
    EXPECT_EQ(f.text("hg.caption"),
              "These supersede the Core Rulebook options above where the two disagree.");
    EXPECT_EQ(f.row("hg.totalTonnage").label, "High Guard Options Tonnage");
    EXPECT_EQ(f.row("hg.totalCost").label, "High Guard Options Cost");
    EXPECT_EQ(f.row("hg.totalPower").label, "High Guard Options Power");
}

TEST(HighGuardBlock, TheTotalsCountTheOptionsAlone) {
    DesignForm f;
    EXPECT_EQ(f.text("hg.totalTonnage"), "0 tons");
    EXPECT_EQ(f.text("hg.totalCost"), "Cr0");
    EXPECT_EQ(f.text("hg.totalPower"), "0");

    // A pressure hull follows the hull: the design counts it, the totals do not.
    const double used = f.design().totalTonnageUsed();
    const double cost = f.design().totalCost();
    EXPECT_TRUE(f.form.setChecked("hg.structure.pressureHull", true));
    // A quarter of the default 100-ton hull is 25 tons.
    EXPECT_EQ(f.design().totalTonnageUsed(), used + 25);
    EXPECT_GT(f.design().totalCost(), cost);
    EXPECT_EQ(f.text("hg.totalTonnage"), "0 tons");
    EXPECT_EQ(f.text("hg.totalCost"), "Cr0");
    EXPECT_EQ(f.text("hg.totalPower"), "0");

    // Neither do the advanced programs, which Step 6 counts.
    EXPECT_TRUE(f.session.edit([](ShipDesign& d) { d.software.advancedFireControlRating = 2; }));
    EXPECT_EQ(f.text("hg.totalTonnage"), "0 tons");
    EXPECT_EQ(f.text("hg.totalCost"), "Cr0");

    // What the options take of their own does count, grouped and with its fraction.
    EXPECT_TRUE(f.form.enterInteger("hg.accommodations.seats", 3));
    // 2000 is past the row's upper bound of 500 and is still stored. Cabin space is counted in
    // tons, so the three seats supply the remaining 1.5 of the 2,001.5 tons.
    EXPECT_TRUE(f.form.enterInteger("hg.accommodations.cabinSpace", 2000));
    EXPECT_EQ(f.text("hg.totalTonnage"), "2,001.5 tons");
    EXPECT_EQ(f.text("hg.totalCost"), "Cr100,090,000");
    EXPECT_TRUE(f.session.edit([](ShipDesign& d) { d.highGuard.deepPenetrationScannerTons = 3; }));
    EXPECT_EQ(f.text("hg.totalPower"), "3");
}

bool never(const ShipDesign&) {
    return false;
}

// Serves as the text of both a stepper and a readout below, which shows that either can draw on a
// field other than the one it edits.
std::string ratingText(const ShipDesign& d) {
    return "rated " + std::to_string(d.software.virtualCrewRating);
}

// The builder serves every kind a section may list, the software's fields included.
TEST(HighGuardBlock, TheBuilderMakesEveryKindOfRow) {
    using Row = HighGuardRowTemplate;
    // Members of SoftwareSuite and of HighGuardOptions stand side by side, so the builder has to
    // find the right part of the design from the member pointer's type.
    constexpr std::array kRows{
        Row::checkbox("crew", "Virtual Crew", &SoftwareSuite::hasVirtualCrew),
        Row::number("crewRating", "Virtual Crew Rating (0-2)", &SoftwareSuite::virtualCrewRating, 0, 2,
                    [](const ShipDesign& d) { return d.software.hasVirtualCrew; }),
        Row::stepper("nets", "Nets", &HighGuardOptions::cargoNetCount, 0, 5, ratingText),
        Row::tierPicker("pool", "Swimming Pool", &HighGuardOptions::swimmingPoolType),
        Row::readout("rating", "Rating", ratingText, nullptr),
        Row::warning("warning", "Not allowed here.", never),
    };
    const HighGuardSection section{"test", "Test", kRows};

    ShipDesign d;
    d.software.virtualCrewRating = 2;
    DesignRowList list(d);
    appendHighGuardSection(list, section);
    std::vector<DesignRow> rows = list.take();
    // One title row comes first, then the six templates in the order listed.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].kind, DesignRowKind::disclosure);
    EXPECT_EQ(rows[0].key, "hg.test");
    EXPECT_EQ(rows[0].label, "Test");
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].group, "hg.test") << i;

    EXPECT_EQ(rows[1].kind, DesignRowKind::plainToggle);
    EXPECT_EQ(rows[2].kind, DesignRowKind::integer);
    EXPECT_EQ(rows[2].key, "hg.test.crewRating");
    EXPECT_EQ(rows[2].value, 2);
    // The rating depends on the crew checkbox, which is off, yet the row is still built and
    // carries its value of 2.
    EXPECT_FALSE(rows[2].shown);
    EXPECT_EQ(rows[3].kind, DesignRowKind::stepper);
    EXPECT_EQ(rows[3].text, "rated 2");
    EXPECT_EQ(rows[4].kind, DesignRowKind::picker);
    EXPECT_EQ(rows[4].options.size(), 3u);
    EXPECT_EQ(rows[4].text, "None");
    EXPECT_EQ(rows[5].kind, DesignRowKind::statCell);
    EXPECT_EQ(rows[5].text, "rated 2");
    // A null condition means the row is shown in any design.
    EXPECT_TRUE(rows[5].shown);
    EXPECT_EQ(rows[6].kind, DesignRowKind::warning);
    EXPECT_EQ(rows[6].text, "Not allowed here.");
    EXPECT_FALSE(rows[6].shown);

    // The writers act on the design handed to them, and the rows are not rebuilt in between. Row 2
    // therefore still counts as hidden here, but its writer works. Option 2 is the third pool
    // type, after none and standard.
    rows[1].writeChecked(d, true);
    rows[2].writeInteger(d, 1);
    rows[4].writeOption(d, 2);
    EXPECT_TRUE(d.software.hasVirtualCrew);
    EXPECT_EQ(d.software.virtualCrewRating, 1);
    EXPECT_EQ(d.highGuard.swimmingPoolType, SwimmingPoolType::endless);
}

}  // namespace
}  // namespace orv
