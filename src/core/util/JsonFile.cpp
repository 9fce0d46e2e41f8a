/*
 * Lets the caller's function write through a JsonWriter whose output passes chunk by chunk to the
 * atomic file writer.
 */
#include "core/util/JsonFile.h"

#include "core/util/FileIO.h"

namespace orv {
namespace {

// Hands the writer's chunks to the file being written.
class ChunkOutput final : public JsonOutput {
public:
    explicit ChunkOutput(const ChunkWriter& write) : write_(write) {}
    Status write(std::string_view chunk) override { return write_(chunk); }

private:
    const ChunkWriter& write_;
};

}  // namespace

Status writeJsonFileAtomically(const std::filesystem::path& path, JsonWriter::KeyOrder order,
                               const std::function<void(JsonWriter&)>& write) {
    return writeFileAtomicallyInChunks(path, [&](const ChunkWriter& chunks) -> Status {
        ChunkOutput output(chunks);
        JsonWriter w(order, output);
        write(w);
        // An error kept by the writer surfaces only here; returning it from the callback is what
        // makes the file writer give up and keep the old file.
        if (auto finished = w.finish(); !finished)
            return fail(finished.error());
        return {};
    });
}

}  // namespace orv
