#pragma once
// Reading and atomic writing of the application's files.

#include "core/util/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace orv {

// Writes to a temporary file in the same folder (a dot name no listing picks up), fsyncs it,
// renames it over `path` and fsyncs the folder. On failure the old file is left whole.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

Result<std::string> readFile(const std::filesystem::path& path);

}  // namespace orv
