#pragma once
// The universe files of a folder as the universe list shows them. Touches only the folder and the
// header cache, so it may run on a worker.

#include "core/universe/VelmariUniverse.h"

#include <filesystem>
#include <vector>

namespace orv {

class UniverseHeaderCache;

// One universe file and the header it is listed under.
struct ListedUniverseFile {
    VelmariUniverse::Header header;
    std::filesystem::path path;
};

// Where the universe of `id` is saved in `folder`.
std::filesystem::path universeFileIn(const std::filesystem::path& folder, const Uuid& id);

// Every readable universe file of `folder`, in the folder's order. A file named otherwise than
// the id it holds is listed under that id only while no file has the id's name, and only the
// first such file.
std::vector<ListedUniverseFile> listUniverseFiles(const std::filesystem::path& folder,
                                                  UniverseHeaderCache& cache);

// The headers of `files`, sorted by name as a file browser sorts.
std::vector<VelmariUniverse::Header> universeHeadersByName(std::vector<ListedUniverseFile> files);

// Whether `folder` holds any file a listing would look at; reads no file.
bool holdsUniverseFiles(const std::filesystem::path& folder);

}  // namespace orv
