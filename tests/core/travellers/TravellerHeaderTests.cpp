/*
 * Checks, from tables of cases, the header texts of a Traveller, the file names its exports
 * propose and the size of its portrait window. Each test passes a record or a size to free
 * functions and compares the results exactly, with no session, universe or dialog involved. The
 * cases run under SCOPED_TRACE with EXPECT, so a failure names its case and the later ones still
 * run.
 */
#include "core/travellers/TravellerHeader.h"

#include "TravellerFixtures.h"

#include "core/travellers/Traveller.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

using orv::testing::namedTraveller;

TEST(TravellerHeader, IdentityLines) {
    struct Case {
        const char* name;
        Traveller traveller;
        std::string displayName;
        std::string summary;
        std::optional<std::string> adventure;
    };
    Traveller member = namedTraveller("Jamison");
    member.gender = "Male";
    member.age = 34;
    member.tasMembership = true;
    Traveller bare = namedTraveller("   ");
    bare.species = "";
    bare.age = -1;
    const Case cases[] = {
        {"a TAS member", member, "Jamison", "Human \u00B7 Male \u00B7 Age 34 \u00B7 PC \u00B7 TAS Member", std::nullopt},
        {"no species or gender starts with the age; blanks stay", bare, "   ", "Age -1 \u00B7 PC", std::nullopt},
        {"no name", namedTraveller(""), "Unnamed Traveller", "Human \u00B7 Age 18 \u00B7 PC", std::nullopt},
        {"a PC never shows its adventure", namedTraveller("A", false, "Salvage", "Regina"), "A",
         "Human \u00B7 Age 18 \u00B7 PC", std::nullopt},
        {"an NPC with both", namedTraveller("A", true, "Salvage", "Regina"), "A", "Human \u00B7 Age 18 \u00B7 NPC",
         "Salvage \u2022 Regina"},
        {"an NPC with only an adventure", namedTraveller("A", true, "Salvage"), "A", "Human \u00B7 Age 18 \u00B7 NPC",
         "Salvage"},
        {"an NPC with only a location", namedTraveller("A", true, "", "Regina"), "A",
         "Human \u00B7 Age 18 \u00B7 NPC", " \u2022 Regina"},
        {"an NPC with neither", namedTraveller("A", true), "A", "Human \u00B7 Age 18 \u00B7 NPC", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(travellerDisplayName(c.traveller), c.displayName);
        EXPECT_EQ(travellerSummaryLine(c.traveller), c.summary);
        EXPECT_EQ(travellerAdventureLine(c.traveller), c.adventure);
    }
}

TEST(TravellerHeader, ExportsProposeOnePlainFileName) {
    struct Case {
        std::string name;
        std::string json;
        std::string pdf;
    };
    const std::string longName(300, 'x');
    // The proposed name holds at most 255 characters with its suffix: 250 + 5 for ".json", 241 +
    // 14 for " Datasheet.pdf". A slash becomes a dash and leading dots go, so "../up" gives "-up";
    // when nothing is left, as with "...", the name falls back to "Traveller".
    const Case cases[] = {
        {"Jamison", "Jamison.json", "Jamison Datasheet.pdf"},
        {"", "Traveller.json", "Traveller Datasheet.pdf"},
        {"A/B", "A-B.json", "A-B Datasheet.pdf"},
        {"../up", "-up.json", "-up Datasheet.pdf"},
        {"...", "Traveller.json", "Traveller Datasheet.pdf"},
        {longName, std::string(250, 'x') + ".json", std::string(241, 'x') + " Datasheet.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Traveller t = namedTraveller(c.name);
        EXPECT_EQ(travellerExportFileName(t), c.json);
        EXPECT_EQ(travellerPdfFileName(t), c.pdf);
    }
}

TEST(TravellerHeader, ThePortraitWindowFitsThePictureWithinItsLongerSideOf720) {
    struct Case {
        std::optional<PortraitSize> image;
        PortraitSize size;
    };
    // A larger picture is scaled by 720 over its longer side: 1440x960 is halved to 720x480, and
    // 500x1000 times 0.72 gives 360x720. A smaller one keeps its size. No picture, or a side of
    // zero or less, gives 480x360.
    const Case cases[] = {
        {PortraitSize{1440, 960}, {720, 480}}, {PortraitSize{500, 1000}, {360, 720}},
        {PortraitSize{300, 200}, {300, 200}},  {PortraitSize{720, 720}, {720, 720}},
        {std::nullopt, {480, 360}},            {PortraitSize{0, 200}, {480, 360}},
        {PortraitSize{300, -1}, {480, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image ? std::to_string(c.image->width) + "x" + std::to_string(c.image->height) : "none");
        EXPECT_EQ(portraitWindowContentSize(c.image), c.size);
    }
}

}  // namespace
}  // namespace orv
