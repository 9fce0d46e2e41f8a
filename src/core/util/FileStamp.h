#pragma once
// What must stay the same for what was read from a file to still hold: its size, modification
// time, device and inode. An atomic save gives the file a new inode, so a rewrite within the
// same clock tick at the same size is still told apart.

#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;

namespace orv {

struct FileStamp {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp fileStampOf(const struct stat& status);
// The stamp of the regular file at `path` (a link followed); nullopt for anything else.
std::optional<FileStamp> regularFileStamp(const std::filesystem::path& path);

}  // namespace orv
