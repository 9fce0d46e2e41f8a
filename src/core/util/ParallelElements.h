#pragma once
// The elements of a long array written on several threads at once: each thread writes batches
// of consecutive elements into elements writers of its own, and the batches are handed to the
// document's writer in order, so the text is exactly what that writer would write alone. Only a
// few batches are made ahead of the one the document waits for.

#include <cstddef>
#include <functional>

namespace orv {

class JsonWriter;

// Writes element i (0 ≤ i < count) of the array open in `w` by `writeElement(writer, i)`, on up
// to `threads` threads, the calling one included. `writeElement` is called from several threads
// at once, so it may only read what it writes. Once `w` has failed (its output, or an element),
// no more elements are written. With one thread, or few elements, everything is written into
// `w` on the calling thread. An exception of `writeElement` or of `w`'s output reaches the caller
// once every helper thread has stopped.
void writeElementsInParallel(JsonWriter& w, std::size_t count,
                             const std::function<void(JsonWriter&, std::size_t)>& writeElement,
                             std::size_t threads);

// The threads a large write uses on this machine: half its cores, at least one and at most four.
std::size_t parallelWriteThreads();

}  // namespace orv
