#pragma once
// Writing the selected campaign to a backup file and reading one back as a further campaign. The
// import's file is read and decoded off the main thread (readImportedBackup); its checks and the
// insert run on the main thread against the list as it is then (importCampaign).

#include "core/campaign/Campaign.h"
#include "core/util/RealTime.h"
#include "core/util/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orv {

class Gamemastering;
class Log;
class UniverseManager;

inline constexpr std::string_view kImportErrorTitle = "Import Error";
inline constexpr std::string_view kExportFailedTitle = "Export Failed";
inline constexpr std::string_view kUnknownImportErrorText = "Unknown error occurred while importing campaign.";
inline constexpr std::string_view kNoFileAccessText = "Couldn't access the selected file.";

// The name the export panel proposes: the campaign's name and "-backup.json" as one plain file
// name ("Campaign-backup.json" without a campaign).
std::string proposedBackupFileName(const Campaign* campaign);

// Writes the backup of `campaign` (the selected one, or none) to `file` atomically, and prints
// "Campaign exported to: …" or "Export failed: …". The failure also returns, for an alert.
Status writeCampaignBackup(const Campaign* campaign, const std::filesystem::path& file, Log& log);

// The import's sentences.
std::string selectFileFailedText(std::string_view reason);
std::string importFailedText(std::string_view reason);
std::string duplicateCodeText(std::string_view code);
std::string duplicateIdText(std::string_view code);

// Reads and decodes the chosen file (a worker may run it): fails with importFailedText.
Result<Campaign> readImportedBackup(const std::filesystem::path& file, RealTime now = realTimeNow(),
                                    Log* log = nullptr);

// The checks against the list: the code taken (exactly, letter case included), then the id taken.
Status checkImportedCampaign(const Gamemastering& store, const Campaign& imported);

// The checks, then in one edit of the store the campaign appended and selected; then its
// universe opened when it is a listed one that is not open. Fails with the check's sentence,
// the store and the selection unchanged.
Status importCampaign(Gamemastering& store, UniverseManager* manager, Campaign imported);

}  // namespace orv
