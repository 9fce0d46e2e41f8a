#pragma once
// What the start-up reads before it can open a universe, done in one piece of work that may run on
// a worker: the universe list, then the files of the candidates (the last universe open, then
// the first by name) in order until one reads. When the header cache does not know the last
// universe's file, that file is read whole once, for its header and its universe both.

#include "core/universe/UniverseListing.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/Result.h"
#include "core/util/Uuid.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace orv {

class CancelToken;
class UniverseHeaderCache;

struct UniverseStartUpRead {
    std::vector<VelmariUniverse::Header> headers;  // sorted by name
    std::vector<Uuid> candidates;
    std::vector<std::filesystem::path> files;  // the file of each candidate
    std::size_t index = 0;                     // of the file that read, or the last one tried
    Result<std::shared_ptr<VelmariUniverse>> result = fail("There is no universe file to read.");
};

// The file the universe of `id` is read from: the file named by the id, else the file listed
// under it in `listed`, else the id's own name (which does not exist).
std::filesystem::path universeFileToRead(const std::filesystem::path& folder, const Uuid& id,
                                         const std::vector<ListedUniverseFile>& listed);

// Saves the cache's entries.
UniverseStartUpRead readUniverseStartUp(const std::filesystem::path& folder, UniverseHeaderCache& cache,
                                        std::optional<Uuid> last, const CancelToken& token);

}  // namespace orv
