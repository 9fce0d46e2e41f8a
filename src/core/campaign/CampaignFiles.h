#pragma once
// The campaign store's two files in the application-data folder, "OV_campaigns.json" (the list)
// and "OV_selectedCampaignCode.txt" (the selected code, no line end, present only while a campaign
// is selected): the start-up read and the write of both. Both run on a worker; neither touches
// the store itself.

#include "core/campaign/CampaignList.h"
#include "core/util/Result.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class Log;

inline constexpr std::string_view kCampaignsKey = "campaigns";
inline constexpr std::string_view kSelectedCampaignCodeKey = "selectedCampaignCode";

// "OV_" + key + ".txt" for the selected code, ".json" for any other key, in `folder`.
std::filesystem::path campaignFileURL(const std::filesystem::path& folder, std::string_view key);
// The path as a file URL ("file:///home/…/OV_campaigns.json", bytes outside a path's
// characters percent-encoded), as the failure lines name files.
std::string fileURLText(const std::filesystem::path& path);

// The code file's bytes as the selected code: UTF-8 text as it is, nothing trimmed; nullopt when
// they are not UTF-8. The file is written with the code's bytes alone.
std::optional<std::string> decodeSelectedCode(std::string_view bytes);

// What the start-up read found.
struct CampaignFilesRead {
    // The list read; nullopt when there is no list file, or it could not be read (keep the
    // list the store started with).
    std::optional<CampaignListContents> list;
    // The selected-code file's text; nullopt when it is missing, unreadable or not UTF-8.
    std::optional<std::string> selectedCode;
    // What the user is told about the files (the message bar), when anything.
    std::optional<std::string> problem;
    // The list file, or a copy of it, was set aside here.
    std::optional<std::filesystem::path> setAside;
    // The list file could be read neither now nor set aside: nothing may be written in this run,
    // and each save that is refused says this sentence.
    std::optional<std::string> refusal;
};

// Reads both files. Only a missing list means "no campaigns". A list that cannot be opened or
// parsed, or is no array, is moved aside ("OV_campaigns.json.unreadable-<UTC time>") so that the
// next save cannot replace it; a list with elements that do not read is copied aside once (an
// earlier copy with the same bytes is named instead). `now` stamps the set-aside name; a
// campaign without "created" reads as `now` to the second. Never throws.
CampaignFilesRead readCampaignFiles(const std::filesystem::path& folder,
                                    std::chrono::system_clock::time_point now, Log& log);

// What one write puts on disk: the list (shared with the store, never copied) and the code.
struct CampaignFilesSnapshot {
    std::vector<SharedRecords<Campaign>::Slot> campaigns;
    std::shared_ptr<const std::vector<UnreadCampaign>> unread;  // null: none
    std::optional<std::string> selectedCode;
    bool writeList = true;  // false: the code file only
};

// Creates the folder when missing, writes the list atomically (when asked), then writes the code
// file atomically or removes it (a failed removal is ignored). A failure of the list does not stop
// the code file. Each failure is logged and becomes a sentence of the result.
Status writeCampaignFiles(const std::filesystem::path& folder, const CampaignFilesSnapshot& snapshot, Log& log);

}  // namespace orv
