#pragma once
// Where the application keeps its files; injected so tests use temporary folders.

#include <filesystem>

namespace orv {

struct AppPaths {
    std::filesystem::path documents;        // the user's Documents folder
    std::filesystem::path applicationData;  // the application's own data folder
    std::filesystem::path caches{};         // the application's cache folder; empty: keep nothing
};

}  // namespace orv
