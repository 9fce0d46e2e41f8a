#pragma once
// A universe written to, or read from, a JSON file the user chooses. Writing refers to the open
// universe itself; the bytes are exactly what saving the universe would write.

#include "core/universe/VelmariUniverse.h"
#include "core/util/Result.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace orv {

class UniverseDocument {
public:
    explicit UniverseDocument(std::shared_ptr<VelmariUniverse> document) : universe(std::move(document)) {}

    std::shared_ptr<VelmariUniverse> universe;

    // Reads and decodes the chosen file, keeping the id stored in it. A path that is not a
    // regular file, unreadable bytes, a malformed universe or a newer schema fail with a sentence.
    static Result<UniverseDocument> readUniverse(const std::filesystem::path& path);
    // The encoded bytes: pretty-printed, keys sorted.
    Result<std::string> writeUniverse() const;
    // Writes those bytes to `path` atomically; the universe's own file and backups are untouched.
    Status writeUniverse(const std::filesystem::path& path) const;

    static constexpr std::string_view kNotARegularFileText =
        "The file couldn\u2019t be opened because it isn\u2019t in the correct format.";
};

}  // namespace orv
