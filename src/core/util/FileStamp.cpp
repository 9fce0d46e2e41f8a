/*
 * Takes a file's stamp from stat: regularFileStamp turns away failures and non-regular files, then
 * fileStampOf converts the rest.
 */
#include "core/util/FileStamp.h"

#include <sys/stat.h>

namespace orv {

// Seconds and nanoseconds become one count: 2 s and 5 ns give 2,000,000,005.
FileStamp fileStampOf(const struct stat& status) {
    return FileStamp{static_cast<std::uintmax_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                     static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

std::optional<FileStamp> regularFileStamp(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return fileStampOf(status);
}

}  // namespace orv
