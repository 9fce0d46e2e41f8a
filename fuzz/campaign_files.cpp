// Round-trip oracles for the campaign store's files, each fed the same bytes: the list (campaigns
// that do not read kept in their places), the selected-code file and a backup. Whatever reads is
// written, reads back equal (the elements kept unread byte for byte in their places) and writes
// the same bytes again.

#include "core/campaign/CampaignBackup.h"
#include "core/campaign/CampaignFiles.h"
#include "core/campaign/CampaignList.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "round trip: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    __builtin_trap();
}

// A whole second, so the time given to a campaign without one writes back exactly.
constexpr orv::RealTime kNow{760266000};

bool sameUnread(const orv::UnreadCampaign& a, const orv::UnreadCampaign& b) {
    return a.json == b.json && a.position == b.position && a.id == b.id && a.code == b.code;
}

std::string encode(const orv::CampaignListContents& list) {
    auto text = orv::encodeCampaignList(list.campaigns.slots(), list.unread);
    if (!text)
        fault("a list that was read could not be written:", text.error());
    return *text;
}

void list(std::string_view bytes) {
    const orv::CampaignReading reading{orv::CreatedForm::internetDateTime, kNow, nullptr};
    auto first = orv::decodeCampaignList(bytes, reading);
    if (!first)
        return;
    const std::string written = encode(*first);
    auto second = orv::decodeCampaignList(written, reading);
    if (!second)
        fault("the written list does not read:", second.error());
    if (!(second->campaigns == first->campaigns))
        fault("the campaigns read back differ:", written);
    if (second->unread.size() != first->unread.size())
        fault("the unread elements read back differ in number:", written);
    for (std::size_t i = 0; i < first->unread.size(); ++i)
        if (!sameUnread(first->unread[i], second->unread[i]))
            fault("an unread element came back otherwise:", first->unread[i].json);
    if (encode(*second) != written)
        fault("the second write of the list differs:", written);
}

void selectedCode(std::string_view bytes) {
    auto code = orv::decodeSelectedCode(bytes);
    if (!code)
        return;
    // The file holds the code's bytes alone.
    auto again = orv::decodeSelectedCode(*code);
    if (!again || *again != *code || *code != bytes)
        fault("the code file does not come back as written:", *code);
}

void backup(std::string_view bytes) {
    auto first = orv::decodeCampaignBackup(bytes, kNow);
    if (!first)
        return;
    auto written = orv::encodeCampaignBackup(&*first);
    if (!written)
        fault("a backup that was read could not be written:", written.error());
    auto second = orv::decodeCampaignBackup(*written, kNow);
    if (!second)
        fault("the written backup does not read:", second.error());
    if (!orv::campaignDifferences(*first, *second).empty())
        fault("the backup read back differs:", *written);
    auto again = orv::encodeCampaignBackup(&*second);
    if (!again || *again != *written)
        fault("the second write of the backup differs:", *written);
    auto third = orv::decodeCampaignBackup(*again, kNow);
    if (!third || !(*third == *second))
        fault("the backup does not settle:", *again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    list(bytes);
    selectedCode(bytes);
    backup(bytes);
    return 0;
}
