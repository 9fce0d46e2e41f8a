/*
 * Turns one campaign into backup bytes and back, with both directions fixed to the same numeric
 * form of the creation time. Reading from a file checks its kind, loads it whole and passes the
 * bytes to the in-memory decoder, so both ways in share one parser.
 */
#include "core/campaign/CampaignBackup.h"

#include "core/campaign/CampaignJson.h"
#include "core/util/FileIO.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <system_error>

namespace orv {
namespace {

constexpr std::string_view kNotWritten = "The file couldn't be saved.";
constexpr std::string_view kCorrupt = "The file couldn't be opened because it isn't in the correct format.";

}  // namespace

Result<std::string> encodeCampaignBackup(const Campaign* campaign) {
    if (!campaign)
        return fail(std::string(kNotWritten));
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    writeJson(w, *campaign, CreatedForm::referenceSeconds);
    auto text = w.finish();
    // Here finish() gave an error instead of text; its reason is added after the generic sentence.
    if (!text)
        return fail(std::string(kNotWritten) + " " + text.error());
    return text;
}

Result<Campaign> decodeCampaignBackup(std::string_view bytes, RealTime now, Log* log) {
    const CampaignReading reading{CreatedForm::referenceSeconds, now, log};
    return decodeJson(bytes, [&](const JsonValue& root) { return readCampaign(root, reading); });
}

Result<Campaign> readCampaignBackup(const std::filesystem::path& file, RealTime now, Log* log) {
    std::error_code ec;
    // With the error code overload a missing path gives false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec))
        return fail(std::string(kCorrupt));
    auto bytes = readFile(file);
    if (!bytes)
        return fail(std::string(kCorrupt));
    return decodeCampaignBackup(*bytes, now, log);
}

}  // namespace orv
