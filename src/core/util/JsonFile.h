#pragma once
// A JSON document written straight into a file, atomically, a chunk at a time: the whole text is
// never held in memory, and the chunks go to the disk while the next ones are made.

#include "core/util/JsonWriter.h"
#include "core/util/Result.h"

#include <filesystem>
#include <functional>

namespace orv {

// What `write` writes, in `order`, to `path` by writeFileAtomicallyInChunks. The failure is the
// writer's (finish()) or the file's; either leaves the old file whole.
Status writeJsonFileAtomically(const std::filesystem::path& path, JsonWriter::KeyOrder order,
                               const std::function<void(JsonWriter&)>& write);

}  // namespace orv
