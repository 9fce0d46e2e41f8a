#pragma once
// Reading and atomic writing of the application's files.

#include "core/util/Result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class RegularFile;

// Writes to a temporary file in the same folder (a dot name no listing picks up), fsyncs it,
// renames it over `path` and fsyncs the folder. On failure the old file is left whole. A file
// that exists keeps its permissions; a symbolic link keeps pointing where it did, and the file
// it points to (at the end of a chain of links) is the one written.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

// The same for a text made a chunk at a time: `produce` hands each chunk to the writer it is
// given, in order. A failure of `produce` (its own, or one of the writer's it passes on) leaves
// the old file whole and is returned as it is; so does an exception `produce` lets out, which
// then goes on to the caller once the temporary file is gone.
using ChunkWriter = std::function<Status(std::string_view chunk)>;
Status writeFileAtomicallyInChunks(const std::filesystem::path& path,
                                   const std::function<Status(const ChunkWriter&)>& produce);

Result<std::string> readFile(const std::filesystem::path& path);

// Reads the file in pieces of 1 MB, never holding it whole, handing each piece to `piece` until
// it returns false. Whether the file was read to its end (false: `piece` stopped it); nullopt
// when the file couldn't be opened or read.
std::optional<bool> readFileInPieces(const std::filesystem::path& path,
                                     const std::function<bool(std::string_view piece)>& piece);

// Copies `from` to `to` in the kernel (copy_file_range: the bytes never pass through this
// process) into a temporary name beside `to`, fsyncs it, then renames it to `to` unless
// something already has that name, and fsyncs the folder: `to` is absent or whole, never cut.
Status copyFileAtomically(const std::filesystem::path& from, const std::filesystem::path& to);
// The same from a file already opened (and checked) for reading, read from its start.
Status copyFileAtomically(RegularFile& from, const std::filesystem::path& to);

// Moves `from` to `to` unless something already has that name; the failure names the cause.
Status renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Whether `name` is one of writeFileAtomically's temporary files: ".<name>.<16 hex digits>.tmp".
bool isTemporaryFileName(std::string_view name);

// Removes the temporary files that interrupted writes left in `folder` (not its subfolders);
// only safe while no other process may be writing there. Returns how many went.
std::size_t removeLeftoverTemporaryFiles(const std::filesystem::path& folder);

}  // namespace orv
