/*
 * Finds the universe files of a folder and settles which one stands for each id. Headers come from
 * the cache, files that yield none are dropped, and a second pass removes misnamed duplicates.
 * Sorting by name is a separate step on the result.
 */
#include "core/universe/UniverseListing.h"

#include "core/universe/NameOrder.h"
#include "core/universe/UniverseHeaderCache.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace orv {

namespace fs = std::filesystem;

fs::path universeFileIn(const fs::path& folder, const Uuid& id) {
    return folder / (id.toString() + ".json");
}

std::vector<ListedUniverseFile> listUniverseFiles(const fs::path& folder, UniverseHeaderCache& cache) {
    std::vector<ListedUniverseFile> files;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec)
        return files;
    // An error part way ends the walk, and the files found so far are still listed.
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec)
            break;
        const fs::path& path = it->path();
        if (path.extension() != ".json")
            continue;
        if (auto header = cache.header(path))
            files.push_back({std::move(*header), path});
    }
    std::vector<ListedUniverseFile> listed;
    listed.reserve(files.size());
    for (auto& file : files) {
        const fs::path own = universeFileIn(folder, file.header.id);
        // With id X in both `X.json` and `copy.json`, the copy is dropped wherever it comes in the
        // folder's order. Without `X.json`, the first file holding X is listed.
        if (file.path.filename() != own.filename()) {
            std::error_code existsError;
            if (fs::exists(own, existsError))
                continue;
            const auto sameId = [&](const ListedUniverseFile& other) {
                return other.header.id == file.header.id;
            };
            if (std::any_of(listed.begin(), listed.end(), sameId))
                continue;
        }
        listed.push_back(std::move(file));
    }
    return listed;
}

std::vector<VelmariUniverse::Header> universeHeadersByName(std::vector<ListedUniverseFile> files) {
    std::vector<VelmariUniverse::Header> headers;
    headers.reserve(files.size());
    for (auto& file : files)
        headers.push_back(std::move(file.header));
    // Stable, so universes with equal names keep the order they came in.
    std::stable_sort(headers.begin(), headers.end(),
                     [](const auto& a, const auto& b) { return fileBrowserNameLess(a.name, b.name); });
    return headers;
}

bool holdsUniverseFiles(const fs::path& folder) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // Stops at the first match and goes by the extension alone; a folder that can't be opened
    // gives false.
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json")
            return true;
    return false;
}

}  // namespace orv
