/*
 * Does the file work of start-up in one pass: lists the folder, picks at most two candidates and
 * reads them in order until one decodes. A last universe whose header is not cached is read before
 * the listing, and the loop reuses that result. Cancellation is noticed between steps, not during
 * a read.
 */
#include "core/universe/UniverseStartUpRead.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseHeaderCache.h"
#include "core/util/CancelToken.h"

#include <system_error>
#include <utility>

namespace orv {

namespace fs = std::filesystem;

fs::path universeFileToRead(const fs::path& folder, const Uuid& id,
                            const std::vector<ListedUniverseFile>& listed) {
    const fs::path own = universeFileIn(folder, id);
    std::error_code ec;
    if (fs::exists(own, ec))
        return own;
    for (const auto& file : listed)
        if (file.header.id == id)
            return file.path;
    // With neither file there, the missing path is still returned; reading it fails and the next
    // candidate gets its turn.
    return own;
}

UniverseStartUpRead readUniverseStartUp(const fs::path& folder, UniverseHeaderCache& cache,
                                        std::optional<Uuid> last, const CancelToken& token) {
    UniverseStartUpRead read;
    // A header the cache lacks would cost a pass over the whole file, which the open then reads
    // again: the open's read gives the header instead.
    std::optional<fs::path> readFirst;
    std::optional<Result<std::shared_ptr<VelmariUniverse>>> firstRead;
    if (last) {
        const fs::path own = universeFileIn(folder, *last);
        // The identity is taken before the read, so a file replaced meanwhile is not remembered
        // under its newer identity.
        if (const auto before = UniverseHeaderCache::identityOf(own); before && !cache.known(own)) {
            auto whole = loadUniverseFileWithSummary(own);
            if (whole.summary)
                cache.remember(own, *before, *whole.summary);
            readFirst = own;
            firstRead = std::move(whole.universe);
        }
    }
    if (token.cancelled())
        return read;

    auto listed = listUniverseFiles(folder, cache);
    cache.save();
    if (last)
        read.candidates.push_back(*last);
    read.headers = universeHeadersByName(listed);
    // With A and B listed, last B gives B, A; last A gives A alone.
    if (!read.headers.empty() &&
        (read.candidates.empty() || read.candidates.front() != read.headers.front().id))
        read.candidates.push_back(read.headers.front().id);
    for (const Uuid& id : read.candidates)
        read.files.push_back(universeFileToRead(folder, id, listed));

    for (std::size_t i = 0; i < read.files.size() && !token.cancelled(); ++i) {
        read.index = i;
        // If the choice has since moved to another path, the early result is not used.
        if (i == 0 && firstRead && read.files[0] == *readFirst)
            read.result = std::move(*firstRead);
        else
            read.result = loadUniverseFile(read.files[i]);
        if (read.result.ok())
            break;
    }
    return read;
}

}  // namespace orv
