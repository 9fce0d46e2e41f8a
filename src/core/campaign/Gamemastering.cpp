#include "core/campaign/Gamemastering.h"

#include "core/campaign/CampaignJson.h"
#include "core/util/FileIO.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/MessageText.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

namespace orv {

namespace {

std::string timeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t now = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Why campaigns are not saved in this run: the list that is there could be read neither now
// nor by a save that replaced it.
std::string refusalText(const std::string& reason) {
    return "The campaigns file couldn't be read or set aside, so campaigns aren't saved until Orvandel "
           "starts again (saving would replace that file). " +
           reason;
}

}  // namespace

Gamemastering::Gamemastering(Uuid id, std::vector<Campaign> campaigns, AppPaths paths, Log& log, Clock now)
    : id_(id), campaigns_(std::move(campaigns)), paths_(std::move(paths)), log_(&log), now_(std::move(now)) {
    if (!now_)
        now_ = [] { return std::chrono::system_clock::now(); };
    for (Campaign& campaign : campaigns_)
        zeroNonFiniteNumbers(campaign);
    isInitializing_ = true;
    load();
    isInitializing_ = false;
}

std::filesystem::path Gamemastering::campaignsPath() const {
    return paths_.applicationData / kCampaignsFile;
}
std::filesystem::path Gamemastering::selectedCodePath() const {
    return paths_.applicationData / kSelectedCodeFile;
}

void Gamemastering::load() {
    std::error_code ec;
    const auto listPath = campaignsPath();
    if (!std::filesystem::exists(listPath, ec)) {
        log_->write("No campaigns file at " + listPath.string());
    } else {
        auto text = readFile(listPath);
        Result<std::vector<Campaign>> list = fail("unread");
        if (text) {
            const CampaignReading reading{CreatedForm::internetDateTime, realTimeFrom(now_()), log_};
            list = decodeJson(*text, [&](const JsonValue& root) {
                std::vector<Campaign> result;
                for (const JsonValue element : root.asArray("campaigns"))
                    result.push_back(readCampaign(element, reading));
                return result;
            });
        }
        if (text && list) {
            campaigns_ = std::move(*list);
            for (const Campaign& campaign : campaigns_) {
                if (campaign.playersAsRead && !campaign.legacyPlayers)
                    log_->write(
                        "The roster of campaign " + campaign.code +
                        " is in no form this version reads; it is kept as it was until the roster changes");
            }
        } else {
            // Never let a later save replace a list this version cannot read: move it aside first,
            // onto a name nothing has (an earlier set-aside is never replaced either).
            auto aside = listPath;
            aside += ".unreadable-" + timeStamp(now_());
            const Status moved = renameWithoutReplacing(listPath, aside);
            if (moved)
                setAsidePath_ = aside;
            unreadableListInPlace_ = !moved;
            if (!moved)
                setAsideError_ = moved.error();
            log_->write(
                "Couldn't read campaigns at " + listPath.string() +
                reasonInParentheses(text ? list.error() : text.error()) + "; " +
                (moved ? "moved aside to " + aside.string() : "it could not be set aside: " + moved.error()));
            setLastError(moved ? "The campaigns file couldn't be read. It was set aside as \"" +
                                     aside.filename().string() + "\"."
                               : refusalText(moved.error()),
                         false);
        }
    }

    const auto codePath = selectedCodePath();
    if (!std::filesystem::exists(codePath, ec)) {
        log_->write("No selected campaign code file at " + codePath.string());
        return;
    }
    auto code = readFile(codePath);
    if (!code)
        return;
    for (const auto& campaign : campaigns_) {
        if (campaign.code == *code) {
            setSelectedCampaignCode(*code);
            return;
        }
    }
}

std::optional<GalacticCoordinates> Gamemastering::selectedLocation(const Uuid& universeID) const {
    if (!selectedCampaignCode_)
        return std::nullopt;
    for (const auto& campaign : campaigns_) {
        if (campaign.code != *selectedCampaignCode_)
            continue;
        if (campaign.universeID != universeID || !campaign.hex)
            return std::nullopt;
        return campaign.hex->coordinates;
    }
    return std::nullopt;
}

void Gamemastering::setSelectedCampaignCode(std::optional<std::string> code) {
    if (selectedCampaignCode_ == code)
        return;
    selectedCampaignCode_ = std::move(code);
    changed.emit(Change::selectedCampaignCode);
}

void Gamemastering::saveSelectedCampaignCode() {
    const auto path = selectedCodePath();
    if (!selectedCampaignCode_) {
        std::error_code ec;
        std::filesystem::remove(path, ec);  // a failed removal is ignored
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(paths_.applicationData, ec);
    if (auto status = writeFileAtomically(path, *selectedCampaignCode_); !status) {
        log_->write("Failed to save selected campaign code at " + path.string() + ": " + status.error());
        setLastError("Couldn't save the selected campaign: " + status.error(), true);
    }
}

void Gamemastering::saveCampaigns() {
    const auto path = campaignsPath();
    if (unreadableListInPlace_) {
        log_->write("Not saving campaigns over the unreadable file at " + path.string());
        setLastError(refusalText(setAsideError_), false);
        return;
    }
    JsonWriter writer(JsonWriter::KeyOrder::AsWritten);
    writer.beginArray();
    for (const auto& campaign : campaigns_)
        writeJson(writer, campaign, CreatedForm::internetDateTime);
    writer.endArray();
    auto text = writer.finish();
    std::error_code ec;
    std::filesystem::create_directories(paths_.applicationData, ec);
    Status status = text ? writeFileAtomically(path, *text) : Status(fail(text.error()));
    if (status) {
        if (lastErrorIsSave_)
            clearLastError();
    } else {
        log_->write("Failed to save campaigns at " + path.string() + ": " + status.error());
        setLastError("Couldn't save the campaigns: " + status.error(), true);
    }
    saveSelectedCampaignCode();
}

void Gamemastering::setLastError(std::string text, bool fromSave) {
    lastErrorIsSave_ = fromSave;
    if (lastError_ == text)
        return;
    lastError_ = std::move(text);
    changed.emit(Change::lastError);
}

void Gamemastering::clearLastError() {
    lastErrorIsSave_ = false;
    if (!lastError_)
        return;
    lastError_.reset();
    changed.emit(Change::lastError);
}

}  // namespace orv
