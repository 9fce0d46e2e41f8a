#pragma once
// The JSON form of a universe: its keys, the defaults of missing keys, the schema check, the
// lenient trade markets, the clean-up of older faction references, and the header-only read
// used to list universe files.

#include "core/universe/VelmariUniverse.h"
#include "core/util/JsonReader.h"
#include "core/util/Result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class JsonWriter;

inline constexpr std::int64_t kUniverseSchemaVersion = 1;

// A file written by a newer schema; refused so that this version cannot erase what it
// doesn't know about. A schema version that is not a whole number in range counts as newer
// too (no version of ours wrote it), and carries no version.
class UniverseLoadError : public JsonDecodeError {
public:
    explicit UniverseLoadError(std::optional<std::int64_t> schemaVersion);
    std::optional<std::int64_t> schemaVersion() const { return schemaVersion_; }
    static const std::string& newerSchemaDescription();

private:
    std::optional<std::int64_t> schemaVersion_;
};

// Whether this version must leave a universe file alone (never write, rename, prune or restore
// over it): its "schemaVersion" is newer, or no whole number at all. Reads only that key. A file
// that is not JSON is not newer (it is corrupt).
bool isNewerUniverseFile(const std::filesystem::path& path);

// What the universe list needs of one file, read in one pass that skips over everything else:
// its header (nullopt when the file is no complete JSON object with a UUID "id" and a string
// "name") and whether isNewerUniverseFile holds. Nullopt when the file cannot be read.
struct UniverseFileSummary {
    std::optional<VelmariUniverse::Header> header;
    bool newer = false;
};
std::optional<UniverseFileSummary> summarizeUniverseFile(const std::filesystem::path& path);

// Throws UniverseLoadError for a newer schema, JsonDecodeError for a malformed value.
std::shared_ptr<VelmariUniverse> readVelmariUniverse(const JsonValue& json);
void writeJson(JsonWriter& w, const VelmariUniverse& universe);
// The same with `data` written by `writeData` in its place (a save's snapshot holds the systems
// apart from the rest of the universe).
void writeJson(JsonWriter& w, const VelmariUniverse& universe, const std::function<void(JsonWriter&)>& writeData);

// Pretty-printed with sorted keys, as the universe file and its backup document hold it.
Result<std::string> encodeUniverse(const VelmariUniverse& universe);
// The same text written to `path` as it is made, in chunks, atomically (writeFileAtomically):
// the whole document is never held in memory. The failure is encodeUniverse's or the write's.
Status writeUniverseFile(const std::filesystem::path& path, const VelmariUniverse& universe);
// What `write` writes with sorted keys, to `path` in the same way.
Status writeSortedJsonFile(const std::filesystem::path& path, const std::function<void(JsonWriter&)>& write);

// A decoded universe, or the failure's sentence; a newer schema fails with
// FailureKind::newerVersion and UniverseLoadError's description.
Result<std::shared_ptr<VelmariUniverse>> decodeUniverse(std::string_view text);
// The same read through one parsed tree of the whole text (readVelmariUniverse): what the
// record-at-a-time read of decodeUniverse and loadUniverseFile must agree with, in what it
// takes, what it makes of it and which kind of failure it reports.
Result<std::shared_ptr<VelmariUniverse>> decodeUniverseDocument(std::string_view text);
Result<std::shared_ptr<VelmariUniverse>> loadUniverseFile(const std::filesystem::path& path);
// loadUniverseFile, with what summarizeUniverseFile says of the same bytes, taken from the same
// read, when the universe reads (nullopt when it does not): the file is then read only once
// when it is both listed and opened.
struct UniverseFileRead {
    Result<std::shared_ptr<VelmariUniverse>> universe;
    std::optional<UniverseFileSummary> summary;
};
UniverseFileRead loadUniverseFileWithSummary(const std::filesystem::path& path);

// "id" (a UUID) and "name" (a string), both required; every other key is skipped unread. A
// text that is not one complete JSON object gives nullopt.
std::optional<VelmariUniverse::Header> readUniverseHeader(std::string_view text);
std::optional<VelmariUniverse::Header> readUniverseHeaderFile(const std::filesystem::path& path);
VelmariUniverse::Header readUniverseHeader(const JsonValue& json);

// The first field that a file keeps in which two universes differ, or none: a save followed by
// a read must give back a universe with no difference.
std::optional<UniverseField> firstStoredDifference(const VelmariUniverse& a, const VelmariUniverse& b);
void writeJson(JsonWriter& w, const VelmariUniverse::Header& header);

}  // namespace orv
