#pragma once
// The campaign state: all campaigns and the selected campaign's code, kept in two files of the
// application-data folder.
//
// Stand-in for the campaign store: it reads and writes synchronously and has no operations of
// its own beyond the selection.

#include "core/campaign/Campaign.h"
#include "core/model/GalacticCoordinates.h"
#include "core/util/AppPaths.h"
#include "core/util/Log.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

class Gamemastering {
public:
    enum class Change { campaigns, selectedCampaignCode, lastError };

    static constexpr const char* kCampaignsFile = "OV_campaigns.json";
    static constexpr const char* kSelectedCodeFile = "OV_selectedCampaignCode.txt";

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Loads the campaign list and the selected code from `paths.applicationData`; keeps the
    // code only when some campaign carries it; logs a line for each missing file. `now` stamps
    // the name an unreadable list is set aside under, and a campaign read without a creation
    // date.
    Gamemastering(Uuid id, std::vector<Campaign> campaigns, AppPaths paths, Log& log = standardOutputLog(),
                  Clock now = {});

    const Uuid& id() const { return id_; }
    const std::vector<Campaign>& campaigns() const { return campaigns_; }
    const std::optional<std::string>& selectedCampaignCode() const { return selectedCampaignCode_; }
    // The location of the selected campaign (the first one with the selected code), when that
    // campaign is set in the universe with the given id.
    std::optional<GalacticCoordinates> selectedLocation(const Uuid& universeID) const;
    // Notifies only when the value changes.
    void setSelectedCampaignCode(std::optional<std::string> code);
    bool isInitializing() const { return isInitializing_; }

    // Writes the selected code atomically, or removes the file when none is selected.
    void saveSelectedCampaignCode();
    // Writes the whole list, then the selected code. Refused for the rest of the
    // run when an unreadable list could not be set aside, so it is never overwritten; each
    // refusal is the last error again.
    void saveCampaigns();

    // The last failure as the user's sentence: a failed save (until a save succeeds) or an
    // unreadable list found at start-up (until dismissed).
    const std::optional<std::string>& lastError() const { return lastError_; }
    void clearLastError();

    std::filesystem::path campaignsPath() const;
    std::filesystem::path selectedCodePath() const;
    // The path an unreadable campaign list was moved to at start-up, if any.
    const std::optional<std::filesystem::path>& setAsidePath() const { return setAsidePath_; }

    Signal<Change> changed;

private:
    void load();

    Uuid id_;
    std::vector<Campaign> campaigns_;
    std::optional<std::string> selectedCampaignCode_;
    bool isInitializing_ = false;
    AppPaths paths_;
    std::optional<std::filesystem::path> setAsidePath_;
    Log* log_;
    Clock now_;
    std::optional<std::string> lastError_;
    bool lastErrorIsSave_ = false;
    bool unreadableListInPlace_ = false;
    std::string setAsideError_;

    void setLastError(std::string text, bool fromSave);
};

}  // namespace orv
