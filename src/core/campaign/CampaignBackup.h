#pragma once
// The campaign backup document: one campaign in a file the user chooses, its keys sorted at
// every level and `created` a number of seconds since 1 January 2001 (UTC). The export writes it;
// the import reads it with decodeCampaignBackup and nothing else.

#include "core/campaign/Campaign.h"
#include "core/util/RealTime.h"
#include "core/util/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orv {

class Log;

// The backup's bytes. Without a campaign (none is selected) it fails with the generic sentence
// of a file that cannot be written, as it does when a number cannot be written.
Result<std::string> encodeCampaignBackup(const Campaign* campaign);

// One campaign from a backup's bytes; a missing "created" reads as `now`. Fails with the
// campaign reader's sentence, also for a campaign cut out of the campaign list (ISO 8601 text in
// "created"). `log` is told of note ids given afresh.
Result<Campaign> decodeCampaignBackup(std::string_view bytes, RealTime now = realTimeNow(), Log* log = nullptr);

// The same from a file; anything but a regular file that can be read fails as a corrupt file.
Result<Campaign> readCampaignBackup(const std::filesystem::path& file, RealTime now = realTimeNow(),
                                    Log* log = nullptr);

}  // namespace orv
