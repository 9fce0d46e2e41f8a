#pragma once
// The state of a universe at one save, taken on the main thread and encoded by a worker. The
// systems are shared, not copied: the universe holds each system as an immutable record that
// an edit replaces rather than changes while a snapshot holds it (SharedRecords.h), in chunks
// that the universe keeps from one snapshot to the next, so a snapshot costs a pointer per chunk
// and a copy of the chunks edited since the last one. Everything else is copied whole (it is
// small beside the systems).

#include "core/model/HexData.h"
#include "core/util/Result.h"
#include "core/util/SharedRecords.h"
#include "core/util/Uuid.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orv {

class JsonWriter;
class VelmariUniverse;

struct UniverseSnapshot {
    // Every field the file holds but `data`, which is empty here (memory-only fields stay behind).
    std::shared_ptr<const VelmariUniverse> rest;
    // `data`, in order.
    SharedRecords<HexData>::Frozen hexes;

    const Uuid& id() const;
    const std::string& name() const;
};

// Exactly the bytes encodeUniverse() writes for the universe the snapshot was taken of.
void writeJson(JsonWriter& w, const UniverseSnapshot& snapshot);
Result<std::string> encodeSnapshot(const UniverseSnapshot& snapshot);
// Those bytes written to `path` as writeUniverseFile() writes them: in chunks as they are made,
// atomically, never held whole.
Status writeSnapshotFile(const std::filesystem::path& path, const UniverseSnapshot& snapshot);

}  // namespace orv
