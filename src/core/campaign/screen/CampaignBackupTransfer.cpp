/*
 * Exports a campaign to a JSON backup file and adds a campaign read from such a file to the store.
 * An import runs in two stages: readImportedBackup yields a decoded campaign without touching the
 * store, then importCampaign takes that campaign over, checks it and inserts it. Failures travel
 * as finished sentences in Status or Result, so a caller can show them as they are.
 */
#include "core/campaign/screen/CampaignBackupTransfer.h"

#include "core/campaign/CampaignBackup.h"
#include "core/campaign/Gamemastering.h"
#include "core/universe/UniverseManager.h"
#include "core/util/DisplayText.h"
#include "core/util/FileIO.h"
#include "core/util/FileNames.h"
#include "core/util/Log.h"

namespace orv {

std::string proposedBackupFileName(const Campaign* campaign) {
    if (!campaign)
        return "Campaign-backup.json";
    return plainFileName(campaign->name + "-backup", ".json", "Campaign-backup");
}

Status writeCampaignBackup(const Campaign* campaign, const std::filesystem::path& file, Log& log) {
    Status outcome;
    // Encoding completes before the file is touched, so a failure here leaves whatever is already
    // at that path as it was.
    if (auto bytes = encodeCampaignBackup(campaign); !bytes)
        outcome = fail(bytes.error());
    else
        outcome = writeFileAtomically(file, *bytes);
    if (outcome)
        log.write("Campaign exported to: " + file.string());
    else
        log.write("Export failed: " + outcome.error());
    return outcome;
}

std::string selectFileFailedText(std::string_view reason) { return "Failed to select file: " + std::string(reason); }

std::string importFailedText(std::string_view reason) { return "Failed to import campaign: " + std::string(reason); }

std::string duplicateCodeText(std::string_view code) {
    return "A campaign with code '" + displayText(code) +
           "' already exists. Please delete or rename the existing campaign first.";
}

std::string duplicateIdText(std::string_view code) {
    return "A campaign with the same id already exists (code '" + displayText(code) + "'). Please delete it first.";
}

Result<Campaign> readImportedBackup(const std::filesystem::path& file, RealTime now, Log* log) {
    auto campaign = readCampaignBackup(file, now, log);
    if (!campaign)
        return fail(importFailedText(campaign.error()));
    return campaign;
}

Status checkImportedCampaign(const Gamemastering& store, const Campaign& imported) {
    // A backup of a campaign still in the list matches on both code and id; testing the code first
    // gives it the sentence about the code.
    if (store.hasCode(imported.code))
        return fail(duplicateCodeText(imported.code));
    if (store.find(imported.id))
        return fail(duplicateIdText(imported.code));
    return {};
}

Status importCampaign(Gamemastering& store, UniverseManager* manager, Campaign imported) {
    if (Status checked = checkImportedCampaign(store, imported); !checked)
        return checked;
    // Copied out now because the move into insert leaves `imported` without dependable values.
    const std::optional<Uuid> universeID = imported.universeID;
    const std::string code = imported.code;
    {
        // The inner block ends the edit before openUniverse runs; a failed insert returns before
        // the selection is touched.
        auto scope = store.beginEdit();
        if (Status inserted = store.insert(std::move(imported)); !inserted)
            return inserted;  // an id held by a campaign that did not read
        store.setSelectedCampaignCode(code);
    }
    if (manager && universeID)
        manager->openUniverse(universeID);
    return {};
}

}  // namespace orv
