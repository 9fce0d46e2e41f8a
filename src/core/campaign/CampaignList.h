#pragma once
// The campaign list file's JSON: an array of campaign objects, `created` as ISO 8601 text, keys
// in the record's order. An element that does not read as a campaign stays in its place, kept
// as read, so one campaign this version cannot read neither hides the others nor is lost by the
// next save. Also the store's own object form ("id", "campaigns"), which no file uses.

#include "core/campaign/Campaign.h"
#include "core/campaign/CampaignJson.h"
#include "core/util/Result.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

// An element of the list that did not read as a campaign: written back as it was, shown nowhere.
struct UnreadCampaign {
    std::string json;                 // the element as compact JSON text
    std::string reason;               // why it did not read, as the reader said it
    std::optional<Uuid> id;           // its "id", when that is a UUID
    std::optional<std::string> code;  // its "code", when that is text: still a code in use
    std::size_t position = 0;         // how many readable campaigns come before it

    friend bool operator==(const UnreadCampaign&, const UnreadCampaign&) = default;
};

// What a list holds: the campaigns that read, in order, and the elements that did not.
struct CampaignListContents {
    SharedRecords<Campaign> campaigns;
    std::vector<UnreadCampaign> unread;  // in list order
};

// Reads every element on its own. A campaign whose id an earlier element has gets a fresh id
// (told to reading.log). Fails only when `root` is no array.
Result<CampaignListContents> readCampaignList(const JsonValue& root, const CampaignReading& reading);
// The same from the bytes of a list file; fails when they are no JSON.
Result<CampaignListContents> decodeCampaignList(std::string_view bytes, const CampaignReading& reading);

// The file's text: the campaigns, each unread element written back at its position, into `w`
// (keys as written). A campaign that cannot be written (a number that is not finite) makes
// w.finish() fail.
void writeCampaignList(JsonWriter& w, std::span<const SharedRecords<Campaign>::Slot> campaigns,
                       std::span<const UnreadCampaign> unread);
// The same as one text.
Result<std::string> encodeCampaignList(std::span<const SharedRecords<Campaign>::Slot> campaigns,
                                       std::span<const UnreadCampaign> unread);

// The store as one object: "id", then "campaigns" with `created` as a number of seconds.
struct CampaignStoreObject {
    Uuid id;
    std::vector<Campaign> campaigns;
};
Result<std::string> encodeCampaignStoreObject(const Uuid& id, const SharedRecords<Campaign>& campaigns);
// Both keys required; one campaign that does not read fails the object.
Result<CampaignStoreObject> decodeCampaignStoreObject(std::string_view bytes, RealTime now = realTimeNow());

}  // namespace orv
