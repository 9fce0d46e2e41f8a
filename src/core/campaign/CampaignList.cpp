/*
 * Reads and writes a whole list of campaigns. Reading decodes the elements in parallel, splits
 * them in order into campaigns and unread elements, then replaces repeated ids. Each unread
 * element records how many readable campaigns precede it, and the writer merges the two lists by
 * that number. The store's object form uses the same campaign reader and writer, but keeps no
 * unread elements.
 */
#include "core/campaign/CampaignList.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Log.h"
#include "core/util/ParallelElements.h"
#include "core/util/ParallelRanges.h"

#include <unordered_set>
#include <utility>

namespace orv {
namespace {

// Saves the whole element as text and picks out its id and code where they are strings, so that
// both can still be checked against other campaigns. An element that is no object has neither.
UnreadCampaign unreadElement(const JsonValue& element, std::string reason, std::size_t position) {
    UnreadCampaign unread;
    unread.json = element.toJson();
    unread.reason = std::move(reason);
    unread.position = position;
    if (element.isObject()) {
        const JsonObject object = element.asObject();
        if (auto id = object.find("id"); id && id->isString())
            unread.id = Uuid::parse(id->asStringView());
        if (auto code = object.find("code"); code && code->isString())
            unread.code = std::string(code->asStringView());
    }
    return unread;
}

// Two campaigns with one id would be one to every view that looks them up: each after the
// first gets a fresh id. An unread element's id counts, though it cannot be changed.
void giveRepeatedIdsAfresh(CampaignListContents& list, Log* log) {
    // Filled in list order, so the first holder of an id keeps it.
    std::unordered_set<Uuid> seen;
    seen.reserve(list.campaigns.size() + list.unread.size());
    std::size_t u = 0;
    // Takes in the ids of unread elements standing before the campaign at `position`; `u` only
    // moves forward, so each is visited once. For campaign A, unread X (position 1), campaign B: X
    // is passed over at A and counted at B, so B changes its id if it equals X's, while A keeps
    // its own.
    const auto passUnread = [&](std::size_t position) {
        for (; u < list.unread.size() && list.unread[u].position <= position; ++u)
            if (list.unread[u].id)
                seen.insert(*list.unread[u].id);
    };
    for (std::size_t i = 0; i < list.campaigns.size(); ++i) {
        passUnread(i);
        if (seen.insert(list.campaigns[i].id).second)
            continue;
        Campaign& campaign = list.campaigns.mutableAt(i);
        const Uuid repeated = campaign.id;
        do
            campaign.id = Uuid::random();
        while (!seen.insert(campaign.id).second);
        if (log)
            log->write("Campaign " + campaign.code + " repeated the id " + repeated.toString() +
                       "; it was given the id " + campaign.id.toString());
    }
}

}  // namespace

Result<CampaignListContents> readCampaignList(const JsonValue& root, const CampaignReading& reading) {
    if (!root.isArray())
        return fail(std::string("The campaigns file holds ") + root.typeName() + " where a list of campaigns belongs");
    std::vector<JsonValue> elements;
    const JsonArray array = root.asArray();
    elements.reserve(array.size());
    for (const JsonValue element : array)
        elements.push_back(element);
    // The campaigns are read on several threads (and a long log on several more): they are
    // independent of each other, and a list's size is mostly one or two long logs.
    std::vector<SharedRecords<Campaign>::Slot> read(elements.size());
    std::vector<std::optional<std::string>> failed(elements.size());
    forEachRangeInParallel(elements.size(), parallelWriteThreads(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            // Caught inside the loop, so that one bad campaign does not end the range for those
            // after it.
            try {
                read[i] = std::make_shared<Campaign>(readCampaign(elements[i], reading));
            } catch (const JsonDecodeError& error) {
                failed[i] = error.what();
            }
        }
    });
    CampaignListContents list;
    std::vector<SharedRecords<Campaign>::Slot> campaigns;
    campaigns.reserve(elements.size());
    // Back on one thread and in list order. For A, X, B with X unreadable, X gets position 1, the
    // number of campaigns collected before it.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (read[i])
            campaigns.push_back(std::move(read[i]));
        else
            list.unread.push_back(unreadElement(elements[i], std::move(*failed[i]), campaigns.size()));
    }
    list.campaigns = SharedRecords<Campaign>::adopt(std::move(campaigns));
    // Needs the positions set above, and both lists in list order.
    giveRepeatedIdsAfresh(list, reading.log);
    return list;
}

Result<CampaignListContents> decodeCampaignList(std::string_view bytes, const CampaignReading& reading) {
    auto document = JsonDocument::parse(bytes);
    if (!document)
        return fail(document.error());
    return readCampaignList(document->root(), reading);
}

// Relies on `unread` being sorted by position; elements sharing a position keep their order.
void writeCampaignList(JsonWriter& w, std::span<const SharedRecords<Campaign>::Slot> campaigns,
                       std::span<const UnreadCampaign> unread) {
    w.beginArray();
    std::size_t u = 0;
    for (std::size_t i = 0; i < campaigns.size(); ++i) {
        // `<=` puts an element before the campaign at its position: with X at 1, the output is A,
        // X, B.
        for (; u < unread.size() && unread[u].position <= i; ++u)
            w.rawJson(unread[u].json);
        writeJson(w, *campaigns[i], CreatedForm::internetDateTime);
    }
    // Elements after the last campaign, or whose position now lies beyond a list that has become
    // shorter. All of them are written here when there are no campaigns.
    for (; u < unread.size(); ++u)
        w.rawJson(unread[u].json);
    w.endArray();
}

Result<std::string> encodeCampaignList(std::span<const SharedRecords<Campaign>::Slot> campaigns,
                                       std::span<const UnreadCampaign> unread) {
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    writeCampaignList(w, campaigns, unread);
    return w.finish();
}

// Writes every campaign's `created` as seconds, so the text must be read back by
// decodeCampaignStoreObject and not as a list.
Result<std::string> encodeCampaignStoreObject(const Uuid& id, const SharedRecords<Campaign>& campaigns) {
    JsonWriter w(JsonWriter::KeyOrder::AsWritten);
    w.beginObject();
    w.field("id", id);
    w.key("campaigns");
    w.beginArray();
    for (const Campaign& campaign : campaigns)
        writeJson(w, campaign, CreatedForm::referenceSeconds);
    w.endArray();
    w.endObject();
    return w.finish();
}

// Campaign ids are kept as read, even repeated ones: the replacement done for the list is not done
// here.
Result<CampaignStoreObject> decodeCampaignStoreObject(std::string_view bytes, RealTime now) {
    return decodeJson(bytes, [&](const JsonValue& root) {
        const JsonObject object = root.asObject("campaign store");
        CampaignStoreObject store;
        store.id = object.requireUuid("id");
        // With no log, note ids that repeat within a campaign are still replaced, but silently.
        const CampaignReading reading{CreatedForm::referenceSeconds, now, nullptr};
        for (const JsonValue element : object.requireArray("campaigns"))
            store.campaigns.push_back(readCampaign(element, reading));
        return store;
    });
}

}  // namespace orv
