#pragma once
// How many temporary files of interrupted writes lie in a folder (not its subfolders).

#include "core/util/FileIO.h"

#include <cstddef>
#include <filesystem>
#include <system_error>

namespace orv::testing {

inline std::size_t temporaryFilesIn(const std::filesystem::path& folder) {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        n += isTemporaryFileName(entry.path().filename().string());
    return n;
}

}  // namespace orv::testing
