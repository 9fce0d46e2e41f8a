/*
 * Checks the import form without a screen or network: when an import may start, what request and
 * merge options its fields turn into, which requests a choice leads to, and the texts and lists it
 * offers.
 */
#include "core/sectors/TravellerMapImportForm.h"

#include <gtest/gtest.h>

namespace orv::TravellerMapImporter {
namespace {

// The "\n" row may look odd beside " \t ": canImport trims only blanks and tabs, so a line end
// counts as a name here, although request() trims line ends too.
TEST(TravellerMapImportForm, ImportNeedsANameBesidesBlanksSomethingChosenAndNoImportRunning) {
    struct Case {
        const char* name;
        bool worlds;
        bool isImporting;
        bool expected;
    };
    const Case cases[] = {
        {"Spinward Marches", true, false, true},
        {"  Reft \t", true, false, true},
        {" \t ", true, false, false},
        {"", true, false, false},
        {"\n", true, false, true},
        {"Reft", true, true, false},
        {"Reft", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TravellerMapImportForm form;
        form.sectorName = c.name;
        form.importWorlds = form.importRoutes = form.importLabels = form.importBorders = c.worlds;
        EXPECT_EQ(form.canImport(c.isImporting), c.expected);
    }
    // One remaining choice is enough to import.
    TravellerMapImportForm onlyLabels;
    onlyLabels.sectorName = "Reft";
    onlyLabels.importWorlds = onlyLabels.importRoutes = onlyLabels.importBorders = false;
    EXPECT_FALSE(onlyLabels.nothingSelected());
    EXPECT_TRUE(onlyLabels.canImport(false));
}

TEST(TravellerMapImportForm, TheRequestCarriesTheTrimmedNameAndTheChoices) {
    TravellerMapImportForm form;
    form.sectorName = " \n Spinward Marches\t\n";
    form.subsector = "C";
    form.milieu = "M990";
    form.importRoutes = false;
    form.overwriteExisting = true;
    // The four flags after the milieu are worlds, routes, labels and borders, so only the second
    // is false. In the merge options below, the fifth flag carries overwriteExisting.
    EXPECT_EQ(form.request(), (ImportRequest{"Spinward Marches", "C", "M990", true, false, true, true}));
    EXPECT_EQ(form.mergeOptions(), (MergeOptions{true, false, true, true, true, false, false}));
    EXPECT_EQ(TravellerMapImportForm{}.milieu, "M1105");
}

TEST(TravellerMapImportForm, StepsFollowWhatIsWanted) {
    using S = ImportStep;
    // A default request wants everything and therefore plans all four steps.
    ImportRequest all;
    EXPECT_EQ(plannedSteps(all),
              (std::vector<S>{S::coordinates, S::allegiances, S::sectorRows, S::metadata}));
    ImportRequest labels{"Reft", "", "M1105", false, false, true, false};
    EXPECT_EQ(plannedSteps(labels), (std::vector<S>{S::coordinates, S::metadata}));
    // Borders need the allegiance names where labels don't, because regions are named after their
    // allegiance.
    ImportRequest borders{"Reft", "", "M1105", false, false, false, true};
    EXPECT_EQ(plannedSteps(borders), (std::vector<S>{S::coordinates, S::allegiances, S::metadata}));
    EXPECT_EQ(progressText(S::sectorRows, 3, 4), "Asking for the worlds (3 of 4)\u2026");
}

// The note stays hidden for the preset milieu, M1105, and appears for "IW".
TEST(TravellerMapImportForm, MilieuNoteAndOptions) {
    TravellerMapImportForm form;
    EXPECT_FALSE(form.showsMilieuNote());
    form.milieu = "IW";
    EXPECT_TRUE(form.showsMilieuNote());
    EXPECT_EQ(milieuOptions().front(), "IW");
    EXPECT_EQ(milieuOptions()[3], "M1105");
    EXPECT_EQ(subsectorLetters().back(), "P");
}

}  // namespace
}  // namespace orv::TravellerMapImporter
