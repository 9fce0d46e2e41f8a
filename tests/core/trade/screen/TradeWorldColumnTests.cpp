/*
 * Checks the texts and figures that the trade screen's world column derives from a world profile,
 * two skill sets, the focus candidates and a ship design. The functions are free and keep no state
 * between calls, so each test fills in a plain structure, calls one of them and compares the lines
 * it returns. Lines are picked by index in several tests, which makes their order part of what is
 * checked. Dashes and ellipses are written as escapes because the exact characters matter.
 */
#include "core/ships/model/ShipDesign.h"
#include "core/trade/screen/TradeWorldColumn.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orv {
namespace {

using namespace TradeWorldColumn;
using Zone = TradeWorldProfile::Zone;

// Drops the flag that a CodeLine carries beside its text, so the cases below compare wording and
// order only.
std::vector<std::string> texts(const std::vector<CodeLine>& lines) {
    std::vector<std::string> out;
    for (const CodeLine& line : lines)
        out.push_back(line.text);
    return out;
}

TEST(TradeWorldColumn, TradeCodeLinesGoByCodeThenZone) {
    TradeWorldProfile plain;
    // A world without codes or a zone still gets one line, so the list is not empty. With a zone
    // and no codes, as in the first case below, the zone line stands alone and "None" is gone.
    const auto none = tradeCodeLines(plain);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], (CodeLine{"None", true}));

    struct Case {
        const char* name;
        std::set<TradeClass> codes;
        Zone zone;
        std::vector<std::string> expected;
    } cases[] = {
        {"amber alone", {}, Zone::amber, {"Amber Zone"}},
        {"one code", {TradeClass::agricultural}, Zone::none, {"Ag \u2014 Agricultural"}},
        // Case order puts poor before nonIndustrial and barren after asteroid: the text decides.
        {"by code, not by case or name",
         {TradeClass::poor, TradeClass::nonIndustrial, TradeClass::barren, TradeClass::asteroid},
         Zone::red,
         {"As \u2014 Asteroid Belt", "Ba \u2014 Barren", "Ni \u2014 Non-Industrial", "Po \u2014 Poor", "Red Zone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradeWorldProfile p;
        p.tradeCodes = c.codes;
        p.zone = c.zone;
        EXPECT_EQ(texts(tradeCodeLines(p)), c.expected);
    }
}

// The four starport types F, G, H and Y give no modifier of their own: at population 4 without a
// zone both figures are 0.
TEST(TradeWorldColumn, WorldDMLinesFollowStarportPopulationAndZone) {
    struct Case {
        Starport starport;
        std::int64_t population;
        Zone zone;
        std::int64_t passengers;
        std::int64_t supplier;
    } cases[] = {
        {Starport::typeB, 7, Zone::red, -2, 4},  {Starport::typeA, 8, Zone::amber, 6, 6},
        {Starport::typeX, 1, Zone::none, -7, 0}, {Starport::typeF, 4, Zone::none, 0, 0},
        {Starport::typeG, 4, Zone::none, 0, 0},  {Starport::typeH, 4, Zone::none, 0, 0},
        {Starport::typeY, 4, Zone::none, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.starport));
        TradeWorldProfile p;
        p.starport = c.starport;
        p.population = c.population;
        p.zone = c.zone;
        const auto lines = worldDMLines(p);
        EXPECT_EQ(lines[0], (DMLine{"Passenger Traffic (World)", c.passengers}));
        // Compared with the profile's own function, so this checks that the value is passed on
        // under the right label and not what the value is.
        EXPECT_EQ(lines[1], (DMLine{"Freight Traffic (World)", p.freightTrafficDM()}));
        EXPECT_EQ(lines[2], (DMLine{"Finding Supplier (World)", c.supplier}));
    }
}

TEST(TradeWorldColumn, SkillDMLinesTakeTheBestOfNegotiatorAndSteward) {
    TradeSkillSet outside;  // every skill missing, SOC 7
    outside.socialStanding = 7;
    const auto lines = skillDMLines(outside, TradeSkillSet{});
    // With the three skills absent the best of them is still -3; an absent skill is not read as 0.
    EXPECT_EQ(lines[0], (DMLine{"Negotiation (Broker/Streetwise/Carouse)", -3}));
    EXPECT_EQ(lines[2].value, 0) << "no rank reads +0";
    EXPECT_EQ(lines[3], (DMLine{"Social Standing (Mail)", 0}));

    // The sets differ in Steward, 0 against 2, and the larger one is shown whichever set it comes
    // from. Streetwise 2 beats Carouse 1 and the absent Broker for the negotiation line.
    TradeSkillSet negotiator = outside;
    negotiator.steward = 0;
    negotiator.streetwise = 2;
    negotiator.carouse = 1;
    negotiator.scoutRank = 3;
    TradeSkillSet steward;
    steward.steward = 2;
    const auto best = skillDMLines(negotiator, steward);
    EXPECT_EQ(best[0].value, 2);
    EXPECT_EQ(best[1], (DMLine{"Steward", 2}));
    EXPECT_EQ(best[2], (DMLine{"Rank (Mail)", 3}));
    // Cargo pricing takes Broker alone, so it stays at -3 although Streetwise lifted the
    // negotiation line to 2.
    EXPECT_EQ(best[4], (DMLine{"Broker (Cargo Pricing)", -3}));
}

TEST(TradeWorldColumn, FocusMenuNamesTheFocusedCandidateAndItsDistance) {
    EXPECT_EQ(focusMenuTitle(std::nullopt, {}), "No Focus");
    EXPECT_FALSE(focusMenuEnabled({}));

    TradeDestination efate;
    efate.profile.coordinates = {0, 0, 10, 12};
    efate.profile.systemName = "Efate";
    efate.parsecs = 2;
    const std::vector<TradeDestination> candidates = {efate};
    EXPECT_TRUE(focusMenuEnabled(candidates));
    EXPECT_EQ(focusMenuTitle(efate.profile.coordinates, candidates), "Efate");
    // A focus that is not among the candidates reads like no focus at all.
    EXPECT_EQ(focusMenuTitle(GalacticCoordinates{0, 0, 1, 1}, candidates), "No Focus");
    // The flag changes the unit and not the number: 2 stays 2 in both texts.
    EXPECT_EQ(focusItemText(efate, true), "Efate \u2014 2 PC");
    EXPECT_EQ(focusItemText(efate, false), "Efate \u2014 2 LY");
}

TEST(TradeWorldColumn, CapacityShowsWholeFreeTonsAndBerthsAfterCrew) {
    ShipDesign overfull;
    overfull.tonnage = 10;
    overfull.stateroomCount = 4;
    // Guards the setup: the parts must exceed the hull for the 0 below to show that negative space
    // is cut off.
    ASSERT_GT(overfull.totalTonnageUsed(), 10.0);
    EXPECT_EQ(capacityValues(overfull).cargo, "0 tons");

    ShipDesign roomy;
    roomy.tonnage = 400;
    const double used = roomy.totalTonnageUsed();
    // Grow the hull so that 12.75 tons are free.
    roomy.tonnage = static_cast<std::int64_t>(std::ceil(used + 12.75));
    // Measured again on the enlarged hull, because the tonnage used may itself depend on the
    // hull's size. The text drops the fraction instead of rounding it.
    const double free = static_cast<double>(roomy.tonnage) - roomy.totalTonnageUsed();
    EXPECT_EQ(capacityValues(roomy).cargo, std::to_string(static_cast<std::int64_t>(free)) + " tons");

    ShipDesign doubled;
    doubled.highStateroomCount = 3;
    doubled.stateroomCount = 10;
    doubled.doubleOccupancy = true;
    doubled.overrideActualCrewCount = true;
    doubled.actualCrewCount = 4;
    doubled.lowBerthCount = 5;
    const CapacityValues values = capacityValues(doubled);
    EXPECT_EQ(values.high, 3) << "high staterooms are not reduced by crew";
    // Ten staterooms for two each make 20 places, less a crew of 4.
    EXPECT_EQ(values.middle, 16);
    EXPECT_EQ(values.low, 5);

    ShipDesign cramped;  // a hull big enough for a computed crew above its 3 staterooms
    cramped.tonnage = 5000;
    cramped.stateroomCount = 3;
    // The crew is computed here, not overridden. If it were below 3, a stateroom would be left
    // over and the 0 below would not follow.
    ASSERT_GE(cramped.coreCrewCount(), 3);
    EXPECT_EQ(capacityValues(cramped).middle, 0);
}

TEST(TradeWorldColumn, ProcedureStepsKeepTheirTypography) {
    const auto& steps = procedureSteps();
    EXPECT_EQ(steps[2],
              "Set **Negotiator** and **Steward** \u2014 pick a player to use their stats, or leave Outside/NPC to "
              "enter stats manually.");
    // The ellipsis takes three bytes in UTF-8, so these ten bytes are the two pairs of asterisks,
    // "Buy" and that one character.
    EXPECT_EQ(steps[7].substr(0, 10), "**Buy\u2026**");
    EXPECT_NE(steps[8].find("**Sell\u2026** (cargo)"), std::string_view::npos);
    // Three separate dots must not stand in for the ellipsis character in a step.
    for (std::string_view step : steps)
        EXPECT_EQ(step.find("..."), std::string_view::npos);
}

}  // namespace
}  // namespace orv
