// The Advanced Software group of the High Guard block: each program's readout from its rating
// table, the virtual programs' rating and readout as one pair, and Step 6's totals following.

#include "core/ships/designer/HighGuardSectionChecks.h"
#include "core/ships/designer/ShipDesignForm.h"
#include "core/ships/designer/ShipDesignerSession.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {
namespace {

using DesignForm = testing::DesignFormHarness;
using testing::expectReadouts;
using testing::keysAfter;
using testing::Readout;
using testing::shownRows;

// Turns an edit of the software suite into an edit of the whole design, which is what
// DesignFormHarness takes. [=] copies set into the result, since the parameter is gone by the time
// the harness calls it.
std::function<void(ShipDesign&)> software(std::function<void(SoftwareSuite&)> set) {
    return [=](ShipDesign& d) { set(d.software); };
}

// Key of the group; the keys of its rows begin with it and a dot.
const char* const kGroup = "hg.advancedSoftware";

// With nothing fitted, the virtual programs appear just as check boxes, so their two rating rows
// are absent and eight integer rows are left rather than ten. Labels are collected in the order of
// the rows, so a changed order within either list fails as well as a missing row.
TEST(HighGuardAdvancedSoftware, NothingFittedShowsEightRatingsAndFourCheckBoxes) {
    DesignForm f;
    std::vector<std::string> ratings;
    std::vector<std::string> checkBoxes;
    for (const std::string& key : shownRows(f, kGroup)) {
        const DesignRow& row = f.row(key);
        // A readout card or another kind of row lands in the last branch and fails the test with
        // its key.
        if (row.kind == DesignRowKind::integer)
            ratings.push_back(row.label);
        else if (row.kind == DesignRowKind::plainToggle)
            checkBoxes.push_back(row.label);
        else
            ADD_FAILURE() << key << " is shown";
    }
    EXPECT_EQ(ratings, (std::vector<std::string>{"Advanced Fire Control (0-3)", "Anti-Hijack (0-3)",
                                                 "Battle Network (0-2)", "Battle System (0-3)",
                                                 "Conscious Intelligence (0-3)", "Electronic Warfare (0-3)",
                                                 "Launch Solution (0-3)", "Point Defence (0-2)"}));
    EXPECT_EQ(checkBoxes, (std::vector<std::string>{"Broad Spectrum EW", "Screen Optimiser", "Virtual Crew",
                                                    "Virtual Gunner"}));
}

// Each case gives a start edit, the readout row it should bring up and the full text of that row.
// Bandwidth and price come from a table per program and follow no common formula: fire control
// goes from 15 to 25 between ratings 1 and 2, while conscious intelligence falls from 40 to 10
// between 1 and 3.
TEST(HighGuardAdvancedSoftware, EachProgramReadsItsOwnTable) {
    expectReadouts({
        {"fire control 1", software([](auto& s) { s.advancedFireControlRating = 1; }),
         "hg.advancedSoftware.advancedFireControlBandwidth", "Bandwidth 15 / Cr12,000,000"},
        {"fire control 2", software([](auto& s) { s.advancedFireControlRating = 2; }),
         "hg.advancedSoftware.advancedFireControlBandwidth", "Bandwidth 25 / Cr15,000,000"},
        {"anti-hijack 1", software([](auto& s) { s.antiHijackRating = 1; }),
         "hg.advancedSoftware.antiHijackBandwidth", "Bandwidth 2 / Cr6,000,000"},
        // A rating the table lacks reads nothing, and is stored as typed.
        {"anti-hijack 5", software([](auto& s) { s.antiHijackRating = 5; }),
         "hg.advancedSoftware.antiHijackBandwidth", "Bandwidth 0 / Cr0"},
        {"battle network 1", software([](auto& s) { s.battleNetworkRating = 1; }),
         "hg.advancedSoftware.battleNetworkBandwidth", "Bandwidth 5 / Cr5,000,000"},
        {"battle system 1", software([](auto& s) { s.battleSystemRating = 1; }),
         "hg.advancedSoftware.battleSystemBandwidth", "Bandwidth 5 / Cr18,000,000"},
        {"broad spectrum", software([](auto& s) { s.hasBroadSpectrumEW = true; }),
         "hg.advancedSoftware.broadSpectrumEWBandwidth", "Bandwidth 12 / Cr14,000,000"},
        // Falls as the rating rises.
        {"conscious 1", software([](auto& s) { s.consciousIntelligenceRating = 1; }),
         "hg.advancedSoftware.consciousIntelligenceBandwidth", "Bandwidth 40 / Cr25,000,000"},
        {"conscious 3", software([](auto& s) { s.consciousIntelligenceRating = 3; }),
         "hg.advancedSoftware.consciousIntelligenceBandwidth", "Bandwidth 10 / Cr15,000,000"},
        {"electronic warfare 1", software([](auto& s) { s.electronicWarfareRating = 1; }),
         "hg.advancedSoftware.electronicWarfareBandwidth", "Bandwidth 10 / Cr15,000,000"},
        {"launch solution 1", software([](auto& s) { s.launchSolutionRating = 1; }),
         "hg.advancedSoftware.launchSolutionBandwidth", "Bandwidth 5 / Cr10,000,000"},
        {"point defence 1", software([](auto& s) { s.pointDefenceRating = 1; }),
         "hg.advancedSoftware.pointDefenceBandwidth", "Bandwidth 12 / Cr8,000,000"},
        {"point defence 2", software([](auto& s) { s.pointDefenceRating = 2; }),
         "hg.advancedSoftware.pointDefenceBandwidth", "Bandwidth 15 / Cr12,000,000"},
        {"screen optimiser", software([](auto& s) { s.hasScreenOptimiser = true; }),
         "hg.advancedSoftware.screenOptimiserBandwidth", "Bandwidth 10 / Cr5,000,000"},
        {"virtual crew 0", software([](auto& s) { s.hasVirtualCrew = true; }),
         "hg.advancedSoftware.virtualCrewBandwidth", "Bandwidth 5 / Cr1,000,000"},
        {"virtual crew 1", software([](auto& s) {
             // The check box fits the program and the rating picks the table entry, so both fields
             // are set. With the box ticked, rating 0 is an entry of its own, as the case above
             // shows with bandwidth 5.
             s.hasVirtualCrew = true;
             s.virtualCrewRating = 1;
         }),
         "hg.advancedSoftware.virtualCrewBandwidth", "Bandwidth 10 / Cr5,000,000"},
        {"virtual gunner 0", software([](auto& s) { s.hasVirtualGunner = true; }),
         "hg.advancedSoftware.virtualGunnerBandwidth", "Bandwidth 5 / Cr1,000,000"},
        {"virtual gunner 2", software([](auto& s) {
             s.hasVirtualGunner = true;
             s.virtualGunnerRating = 2;
         }),
         "hg.advancedSoftware.virtualGunnerBandwidth", "Bandwidth 15 / Cr10,000,000"},
    });

    // Below 1 a rated program shows no card, whatever its table says.
    for (std::int64_t rating : {0, -1}) {
        // Capturing rating by reference works here because the harness runs the edit inside its
        // constructor, within the same loop pass.
        DesignForm f(software([&](auto& s) { s.antiHijackRating = rating; }));
        EXPECT_FALSE(f.shown("hg.advancedSoftware.antiHijackBandwidth")) << rating;
    }
    DesignForm f;
    // The same rule through input: 5 is above the range in the label yet accepted, stored
    // unchanged and not clamped to 3, and entering 0 takes the card away again.
    EXPECT_TRUE(f.form.enterInteger("hg.advancedSoftware.antiHijack", 5));
    EXPECT_EQ(f.design().software.antiHijackRating, 5);
    EXPECT_TRUE(f.form.enterInteger("hg.advancedSoftware.antiHijack", 0));
    EXPECT_FALSE(f.shown("hg.advancedSoftware.antiHijackBandwidth"));
}

// Ticking the box shows the rating and the readout together, and unticking hides both without
// clearing the rating.
TEST(HighGuardAdvancedSoftware, AVirtualProgramsRatingAndReadoutComeAndGoAsAPair) {
    struct Program {
        const char* box;
        const char* rating;
        const char* readout;
    };
    for (const Program& p :
         {Program{"hg.advancedSoftware.virtualCrew", "hg.advancedSoftware.virtualCrewRating",
                  "hg.advancedSoftware.virtualCrewBandwidth"},
          Program{"hg.advancedSoftware.virtualGunner", "hg.advancedSoftware.virtualGunnerRating",
                  "hg.advancedSoftware.virtualGunnerBandwidth"}}) {
        SCOPED_TRACE(p.box);
        DesignForm f;
        EXPECT_FALSE(f.shown(p.rating));
        EXPECT_FALSE(f.shown(p.readout));
        EXPECT_TRUE(f.form.setChecked(p.box, true));
        EXPECT_TRUE(f.shown(p.rating));
        EXPECT_TRUE(f.shown(p.readout));
        EXPECT_EQ(f.text(p.readout), "Bandwidth 5 / Cr1,000,000");
        EXPECT_TRUE(f.form.enterInteger(p.rating, 2));
        EXPECT_TRUE(f.form.setChecked(p.box, false));
        EXPECT_FALSE(f.shown(p.rating));
        EXPECT_FALSE(f.shown(p.readout));
        EXPECT_TRUE(f.form.setChecked(p.box, true));
        // The 2 entered before the box was unticked is back, and the readout is worked out from it
        // rather than from 0.
        EXPECT_EQ(f.row(p.rating).value, 2);
        EXPECT_EQ(f.text(p.readout), "Bandwidth 15 / Cr10,000,000");

        // Directly below the check box, rating first.
        EXPECT_EQ(keysAfter(f, p.box, 2), (std::vector<std::string>{p.rating, p.readout}));
    }
}

// Software is totalled in Step 6 and not in the High Guard block's own totals, which stay at zero
// to the end. The changes go through form input, which shows that the totals follow each one.
TEST(HighGuardAdvancedSoftware, Step6CountsTheProgramsAndTheBlockDoesNot) {
    // With this computer bandwidth 5 raises no warning while 15 does, so the limit lies between
    // the two.
    DesignForm f([](ShipDesign& d) { d.primaryComputer = ComputerModel::computer10; });
    EXPECT_EQ(f.text("software.bandwidth"), "0");
    EXPECT_FALSE(f.shown("software.bandwidthWarning"));

    EXPECT_TRUE(f.form.setChecked("hg.advancedSoftware.virtualGunner", true));
    EXPECT_EQ(f.text("software.bandwidth"), "5");
    EXPECT_EQ(f.text("software.cost"), "Cr1,000,000");
    EXPECT_FALSE(f.shown("software.bandwidthWarning"));
    EXPECT_TRUE(f.form.enterInteger("hg.advancedSoftware.virtualGunnerRating", 2));
    EXPECT_EQ(f.text("software.bandwidth"), "15");
    EXPECT_EQ(f.text("software.cost"), "Cr10,000,000");
    EXPECT_TRUE(f.shown("software.bandwidthWarning"));

    // Unticked, the kept rating counts nothing.
    EXPECT_TRUE(f.form.setChecked("hg.advancedSoftware.virtualGunner", false));
    // The design still holds rating 2; a sum that looked at the rating without the check box would
    // stay at 15.
    EXPECT_EQ(f.text("software.bandwidth"), "0");
    EXPECT_FALSE(f.shown("software.bandwidthWarning"));

    EXPECT_TRUE(f.form.setChecked("hg.advancedSoftware.broadSpectrumEW", true));
    EXPECT_TRUE(f.form.enterInteger("hg.advancedSoftware.consciousIntelligence", 1));
    // Broad Spectrum EW gives 12 and Conscious Intelligence 1 gives 40, together 52; the prices
    // add up as Cr14,000,000 + Cr25,000,000.
    EXPECT_EQ(f.text("software.bandwidth"), "52");
    EXPECT_EQ(f.text("software.cost"), "Cr39,000,000");
    EXPECT_TRUE(f.shown("software.bandwidthWarning"));
    EXPECT_EQ(f.text("hg.totalCost"), "Cr0");
    EXPECT_EQ(f.text("hg.totalTonnage"), "0 tons");
}

TEST(HighGuardAdvancedSoftware, PricesFollowTheLocaleAndBandwidthsStayPlain) {
    // The order matters: designFrom sets the locale to en_US, so the design is made first and the
    // German locale set after it. A DesignFormHarness would not do, because its constructor goes
    // through designFrom and builds the form straight away, with the locale still en_US.
    const ShipDesign design = DesignForm::designFrom(software([](SoftwareSuite& s) {
        s.hasBroadSpectrumEW = true;
        s.battleSystemRating = 3;
    }));
    TextServices::setLocale("de_DE");
    ShipDesignerSession session(design);
    ShipDesignForm form(session);
    const DesignRow* broad = form.find("hg.advancedSoftware.broadSpectrumEWBandwidth");
    const DesignRow* battle = form.find("hg.advancedSoftware.battleSystemBandwidth");
    // Unlike the harness's row(), find can give back null, so both pointers are checked before
    // they are read.
    ASSERT_NE(broad, nullptr);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(broad->text, "Bandwidth 12 / Cr14.000.000");
    EXPECT_EQ(battle->text, "Bandwidth 15 / Cr36.000.000");
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
