/*
 * Turns the import form's choices into a request, merge options, a list of planned steps and
 * progress texts. The request and the merge options are separate snapshots, so later edits to the
 * form do not alter one already taken.
 */
#include "core/sectors/TravellerMapImportForm.h"

#include "core/universe/TrimWhitespace.h"

namespace orv::TravellerMapImporter {

std::vector<ImportStep> plannedSteps(const ImportRequest& request) {
    // The order must match the one in which runImportRequests announces its steps, as the progress
    // numbers rely on it. Labels alone give two steps, coordinates and metadata; adding routes
    // gives three, and worlds bring the full four.
    std::vector<ImportStep> steps{ImportStep::coordinates};
    if (request.importWorlds || request.importRoutes || request.importBorders)
        steps.push_back(ImportStep::allegiances);
    if (request.importWorlds)
        steps.push_back(ImportStep::sectorRows);
    steps.push_back(ImportStep::metadata);
    return steps;
}

std::string progressText(ImportStep step, std::size_t number, std::size_t count) {
    std::string what;
    switch (step) {
        case ImportStep::coordinates:
            what = "Finding the sector";
            break;
        case ImportStep::allegiances:
            what = "Asking for the allegiance names";
            break;
        case ImportStep::sectorRows:
            what = "Asking for the worlds";
            break;
        case ImportStep::metadata:
            what = "Asking for routes, borders and labels";
            break;
    }
    // The number is expected to count from 1, as in "(1 of 4)".
    return what + " (" + std::to_string(number) + " of " + std::to_string(count) + ")\u2026";
}

bool TravellerMapImportForm::canImport(bool isImporting) const {
    return !isImporting && !nothingSelected() && !trimBlanksAndTabs(sectorName).empty();
}

ImportRequest TravellerMapImportForm::request() const {
    ImportRequest r;
    r.sectorName = trimWhitespaceAndNewlines(sectorName);
    r.subsector = subsector;
    r.milieu = milieu;
    r.importWorlds = importWorlds;
    r.importRoutes = importRoutes;
    r.importLabels = importLabels;
    r.importBorders = importBorders;
    return r;
}

MergeOptions TravellerMapImportForm::mergeOptions() const {
    // The values are matched by position and all are bool, so a changed field order in
    // MergeOptions would swap choices without a compile error.
    return {importWorlds,      importRoutes,      importLabels,
            importBorders,     overwriteExisting, generateAdditionalWorlds,
            createRaceFactions};
}

const std::array<std::string_view, 16>& subsectorLetters() {
    static constexpr std::array<std::string_view, 16> letters{"A", "B", "C", "D", "E", "F", "G", "H",
                                                              "I", "J", "K", "L", "M", "N", "O", "P"};
    // The array is static, so the returned reference stays valid after the call.
    return letters;
}

const std::array<std::string_view, 8>& milieuOptions() {
    static constexpr std::array<std::string_view, 8> codes{"IW",    "M0",    "M990",  "M1105",
                                                           "M1120", "M1201", "M1248", "M1900"};
    return codes;
}

}  // namespace orv::TravellerMapImporter
