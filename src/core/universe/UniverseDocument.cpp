/*
 * Reads and writes a universe at a path the user chose, handing each failure back as a result with
 * its message.
 */
#include "core/universe/UniverseDocument.h"

#include "core/universe/UniverseFile.h"
#include "core/util/FileIO.h"

#include <system_error>

namespace orv {

Result<UniverseDocument> UniverseDocument::readUniverse(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload does not throw, so a missing or inaccessible path gets this same
    // message.
    if (!std::filesystem::is_regular_file(path, ec))
        return fail(std::string(kNotARegularFileText));
    auto bytes = readFile(path);
    if (!bytes)
        return fail(bytes.error());
    auto decoded = decodeUniverse(*bytes);
    // The failure kind is passed on with the text, so callers still see what decoding reported.
    if (!decoded.ok())
        return fail(decoded.error(), decoded.failureKind());
    return UniverseDocument(std::move(*decoded));
}

Result<std::string> UniverseDocument::writeUniverse() const {
    if (!universe)
        return fail("There is no universe to write.");
    return encodeUniverse(*universe);
}

Status UniverseDocument::writeUniverse(const std::filesystem::path& path) const {
    if (!universe)
        return fail("There is no universe to write.");
    return writeUniverseFile(path, *universe);
}

}  // namespace orv
