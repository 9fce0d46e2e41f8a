/*
 * Runs the export and import of a campaign from file dialog to final alert. Each splits into a
 * work step, which touches only captured values and the log, and a done step, which uses the
 * store, the dialogs and the signal. With a task runner the work goes to it and the handle is kept
 * in a member; without one both steps run in place, one after the other. Cancelling the file
 * dialog ends the call without the finished signal.
 */
#include "core/campaign/screen/CampaignBackupFlow.h"

#include "core/campaign/Gamemastering.h"
#include "core/campaign/screen/CampaignBackupTransfer.h"
#include "core/util/DialogService.h"
#include "core/util/Log.h"

#include <memory>

namespace orv {
namespace {

const std::vector<FileTypeFilter>& jsonFiles() {
    static const std::vector<FileTypeFilter> types = {{"JSON", {"json"}}};
    return types;
}

}  // namespace

CampaignBackupFlow::CampaignBackupFlow(Services services) : services_(services) {}

void CampaignBackupFlow::exportSelected() {
    const Campaign* selected = services_.store->selectedCampaign();
    const auto file =
        services_.dialogs->chooseSaveFile("Export Backup", proposedBackupFileName(selected), jsonFiles());
    if (!file)
        return;
    // A copy shares the notes, so the worker writes the campaign as it is now whatever the
    // screen does meanwhile.
    selected = services_.store->selectedCampaign();
    // The selection is fetched again after the dialog, since the earlier pointer served only the
    // proposed name and may be stale by now. With nothing selected the writer is handed null.
    std::shared_ptr<const Campaign> snapshot = selected ? std::make_shared<const Campaign>(*selected) : nullptr;
    Log* log = services_.log;
    // Does not capture this: the work shares ownership of the snapshot and has its own copy of the
    // path.
    auto write = [snapshot, path = *file, log](const CancelToken&) {
        return writeCampaignBackup(snapshot.get(), path, *log);
    };
    auto done = [this](const Status& written) {
        if (!written)
            services_.dialogs->alert(std::string(kExportFailedTitle), written.error());
        finished();
    };
    if (!services_.tasks)
        return done(write(CancelToken{}));
    // The last callback ends the export in place of done, so it must also raise the alert and emit
    // finished.
    export_ = services_.tasks->run(std::move(write), std::move(done), {}, [this](const std::string& sentence) {
        services_.dialogs->alert(std::string(kExportFailedTitle), sentence);
        finished();
    });
}

void CampaignBackupFlow::importBackup() {
    const auto file = services_.dialogs->chooseOpenFile("Import Backup", jsonFiles());
    if (!file)
        return;  // cancelled: nothing is said
    Log* log = services_.log;
    auto read = [path = *file, log](const CancelToken&) { return readImportedBackup(path, realTimeNow(), log); };
    auto done = [this](Result<Campaign> campaign) {
        // The code is copied first because the campaign is moved into importCampaign on the next
        // line.
        const std::string code = campaign ? campaign->code : std::string();
        Status outcome = campaign ? importCampaign(*services_.store, services_.manager, std::move(*campaign))
                                  : Status(fail(campaign.error()));
        // The imported callback runs only after a successful insert and before finished, so
        // listeners to finished come after it.
        if (outcome && services_.imported)
            services_.imported(code);
        if (!outcome)
            services_.dialogs->alert(std::string(kImportErrorTitle),
                                     outcome.error().empty() ? std::string(kUnknownImportErrorText) : outcome.error());
        finished();
    };
    if (!services_.tasks)
        return done(read(CancelToken{}));
    import_ = services_.tasks->run(std::move(read), std::move(done), {}, [this](const std::string& sentence) {
        services_.dialogs->alert(std::string(kImportErrorTitle), importFailedText(sentence));
        finished();
    });
}

}  // namespace orv
