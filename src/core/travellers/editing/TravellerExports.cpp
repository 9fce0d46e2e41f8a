/*
 * Two export paths that tell a failure the same way, as a log line and an alert. The Traveller
 * file is built in full before the save dialog opens, so a failed build is told without asking for
 * a place first; the PDF is rendered only once a path is chosen, by the caller's `write`.
 * Cancelling either dialog returns silently.
 */
#include "core/travellers/editing/TravellerExports.h"

#include "core/travellers/TravellerExport.h"
#include "core/travellers/TravellerHeader.h"
#include "core/util/DialogService.h"
#include "core/util/FileIO.h"
#include "core/util/Log.h"

namespace orv {

namespace {

// `what` lands mid-sentence in the alert, so "PDF" gives "The PDF couldn't be written: " and then
// the reason.
void reportFailure(DialogService& dialogs, Log& log, const std::string& what, const std::string& reason) {
    log.write(what + " export failed: " + reason);
    dialogs.alert(kExportFailedTitle, "The " + what + " couldn't be written: " + reason);
}

}  // namespace

void exportTravellerFile(const Traveller& traveller, const TravellerPortraits& portraits, DialogService& dialogs,
                         Log& log) {
    const Result<std::string> bytes = makeTravellerExportData(travellerExportFor(traveller, portraits));
    if (!bytes) {
        reportFailure(dialogs, log, "Traveller file", bytes.error());
        return;
    }
    const auto file =
        dialogs.chooseSaveFile("Export Traveller", travellerExportFileName(traveller), {{"JSON", {"json"}}});
    if (!file)
        return;
    if (const Status written = writeFileAtomically(*file, *bytes); !written)
        reportFailure(dialogs, log, "Traveller file", written.error());
}

void exportTravellerPdf(const Traveller& traveller, DialogService& dialogs, Log& log,
                        const std::function<Status(const std::filesystem::path& file)>& write) {
    const auto file = dialogs.chooseSaveFile("Export to PDF", travellerPdfFileName(traveller), {{"PDF", {"pdf"}}});
    if (!file)
        return;
    if (const Status written = write(*file); !written)
        reportFailure(dialogs, log, "PDF", written.error());
}

}  // namespace orv
