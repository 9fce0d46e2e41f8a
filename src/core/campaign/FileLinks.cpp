/*
 * Finds a file again after a rename by storing its device and inode beside its path. fileBookmark
 * writes these as text, and parseBookmark reads them back and rejects bytes that don't fit the
 * format. resolveNoteFileLink tries the stored path first and then searches its folder, while the
 * attachment checks ask contentOf for the kind of content. Failed lookups come back as empty or
 * false results, and the code here keeps no state between calls.
 */
#include "core/campaign/FileLinks.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

namespace orv {
namespace {

// Marks the bytes as ours; what follows is "device\ninode\n" and the absolute path.
constexpr std::string_view kMagic = "orvandel-file-link\n";

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

struct Bookmark {
    FileIdentity identity;
    std::filesystem::path path;
};

std::optional<FileIdentity> identityOf(const std::filesystem::path& path, bool followLink) {
    struct stat info {};
    const int result = followLink ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    if (result != 0)
        return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

bool isRegularFile(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);  // follows a symbolic link
}

// Takes one decimal line off the front of rest: "12\n/a" gives 12 and leaves "/a". rest moves on
// only when the whole line is a number that fits 64 bits; an empty line, "12x" or an overflow
// gives nothing.
std::optional<std::uint64_t> readNumberLine(std::string_view& rest) {
    const auto end = rest.find('\n');
    if (end == std::string_view::npos || end == 0)
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + end, value);
    if (ec != std::errc() || ptr != rest.data() + end)
        return std::nullopt;
    rest.remove_prefix(end + 1);
    return value;
}

std::optional<Bookmark> parseBookmark(std::string_view bytes) {
    if (!bytes.starts_with(kMagic))
        return std::nullopt;
    std::string_view rest = bytes.substr(kMagic.size());
    const auto device = readNumberLine(rest);
    const auto inode = device ? readNumberLine(rest) : std::nullopt;
    // The path is everything after the second newline, so it may itself contain newlines. A null
    // byte is refused because c_str() would end there and stat would look at a shorter path.
    if (!inode || rest.empty() || rest.front() != '/' || rest.find('\0') != std::string_view::npos)
        return std::nullopt;
    return Bookmark{{*device, *inode}, std::filesystem::path(std::string(rest))};
}

}  // namespace

std::optional<std::string> fileBookmark(const std::filesystem::path& path) {
    std::error_code ec;
    // The file itself, not a link to it: a link that is later pointed elsewhere keeps the file.
    const std::filesystem::path real = std::filesystem::canonical(path, ec);
    if (ec)
        return std::nullopt;
    const auto identity = identityOf(real, true);
    if (!identity)
        return std::nullopt;
    return std::string(kMagic) + std::to_string(identity->device) + "\n" + std::to_string(identity->inode) +
           "\n" + real.string();
}

bool FileLinks::isAllowedNoteAttachment(const std::filesystem::path& file) const {
    if (!isRegularFile(file))
        return false;
    const auto content = contentOf(file);
    return content &&
           std::ranges::find(kAllowedNoteAttachmentTypes, *content) != kAllowedNoteAttachmentTypes.end();
}

std::optional<NoteFileLink> FileLinks::makeNoteFileLink(const std::filesystem::path& file) const {
    if (!isAllowedNoteAttachment(file))
        return std::nullopt;
    auto bookmark = fileBookmark(file);
    if (!bookmark)
        return std::nullopt;
    return NoteFileLink{file.filename().string(), std::move(*bookmark)};
}

std::optional<ResolvedFileLink> FileLinks::resolveNoteFileLink(const NoteFileLink& link) const {
    const auto bookmark = parseBookmark(link.bookmark);
    if (!bookmark)
        return std::nullopt;
    // A path that can't be looked at gives nullopt, which equals no identity, so a missing file
    // falls through to the folder search.
    if (identityOf(bookmark->path, true) == bookmark->identity)
        return ResolvedFileLink{bookmark->path, std::nullopt};

    // Renamed within its folder: the same file under another name.
    std::error_code ec;
    const std::filesystem::path folder = bookmark->path.parent_path();
    // A folder that can't be opened sets ec and the loop doesn't start; an error in increment ends
    // it.
    for (std::filesystem::directory_iterator
             it(folder, std::filesystem::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        const std::filesystem::path candidate = it->path();
        // Links aren't followed here, so a symbolic link to the file in the same folder isn't
        // taken for its new name.
        if (identityOf(candidate, false) != bookmark->identity)
            continue;
        ResolvedFileLink resolved{candidate, std::nullopt};
        // If no new bookmark can be made, the path is still returned, only without a refreshed
        // link.
        if (auto fresh = fileBookmark(candidate))
            resolved.refreshed = NoteFileLink{candidate.filename().string(), std::move(*fresh)};
        return resolved;
    }
    return std::nullopt;
}

bool FileLinks::noteFileLinkIsAvailable(const NoteFileLink& link) const {
    const auto resolved = resolveNoteFileLink(link);
    return resolved && isAllowedNoteAttachment(resolved->path);
}

}  // namespace orv
