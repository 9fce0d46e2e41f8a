/*
 * Turns a snapshot into the universe's JSON, taking the systems from the frozen records and
 * everything else from `rest`. The string and the file encoders both go through the same writeJson
 * with sorted keys, so their content cannot drift apart.
 */
#include "core/universe/UniverseSnapshot.h"

#include "core/universe/UniverseFile.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/JsonWriter.h"
#include "core/util/ParallelElements.h"

namespace orv {

const Uuid& UniverseSnapshot::id() const {
    return rest->id();
}

const std::string& UniverseSnapshot::name() const {
    return rest->name();
}

void writeJson(JsonWriter& w, const UniverseSnapshot& snapshot) {
    // `data` is empty in `rest`, so this callback writes that array from `hexes` instead.
    writeJson(w, *snapshot.rest, [&snapshot](JsonWriter& out) {
        // The systems are most of the file: several threads write them.
        out.beginArray();
        writeElementsInParallel(
            out, snapshot.hexes.size(),
            [&snapshot](JsonWriter& into, std::size_t i) { writeJson(into, *snapshot.hexes[i]); },
            parallelWriteThreads());
        out.endArray();
    });
}

Result<std::string> encodeSnapshot(const UniverseSnapshot& snapshot) {
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    writeJson(w, snapshot);
    return w.finish();
}

Status writeSnapshotFile(const std::filesystem::path& path, const UniverseSnapshot& snapshot) {
    return writeSortedJsonFile(path, [&snapshot](JsonWriter& w) { writeJson(w, snapshot); });
}

}  // namespace orv
