#pragma once
// Watches the writes of one universe's file, so that an action whose operations save by
// themselves can still tell the user that the file could not be written:
//   SaveWatch watch(universe); universe.upsert(record); show(watch.writtenResult(universe));
// Where saves are written on a worker, the write that carries the action's edits lands later:
// waiting() says so, and whenLanded() tells its result once it is known. Saves collapse, so that
// write may be a later one holding more; the first write that holds the action's edits counts.
// The watch may be kept after the action (it moves); ending it drops what it would have told.

#include "core/util/Result.h"
#include "core/util/Signal.h"
#include "core/util/Uuid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv {

class UniverseStorage;
class VelmariUniverse;

class SaveWatch {
public:
    explicit SaveWatch(const VelmariUniverse& universe);
    SaveWatch(SaveWatch&&) noexcept = default;
    SaveWatch& operator=(SaveWatch&&) noexcept = default;
    SaveWatch(const SaveWatch&) = delete;
    SaveWatch& operator=(const SaveWatch&) = delete;
    ~SaveWatch();

    // What is known of the write that holds the edits made since the watch began: its failure,
    // or success. Success too when nothing was asked to be written, and while that write is still
    // to land (see waiting()).
    Status result();
    // The result of an action that must reach the file: when its edits changed nothing, so that
    // nothing was asked to be written, the watched universe writes now. Saving an unchanged record
    // thereby also finishes an earlier write that failed, instead of reporting success for it.
    Status writtenResult(VelmariUniverse& universe);
    // The write that holds the edits seen by the last result() or writtenResult() has not landed.
    bool waiting() const;
    // Calls `landed` once, on the main thread, with that write's result when it lands. Never
    // when it has landed already (result() holds it), nor after the watch has ended.
    void whenLanded(std::function<void(const Status&)> landed);
    // Ends `watch` but still calls `landed` once, on the main thread, when the write it waits for
    // lands: for what must follow a write after whoever asked has gone (removing the files it no
    // longer names). Nothing when no write is awaited, nor when the storage goes first.
    static void whenLandedDetached(SaveWatch watch, std::function<void(const Status&)> landed);

private:
    struct Landed {
        std::uint64_t request = 0;
        std::optional<std::string> error;
    };
    struct State {
        Uuid universeID;
        std::weak_ptr<UniverseStorage> storage;
        std::uint64_t begin = 0;    // saves asked for before the watch are none of its business
        std::uint64_t awaited = 0;  // the save whose write counts; 0 while none was asked for
        std::optional<Landed> last;  // the latest write of the universe since the watch began
        std::function<void(const Status&)> landed;
    };
    static Status statusOf(const Landed& landed);
    // Awaits the latest save of the universe asked for so far.
    void awaitLatest();

    std::shared_ptr<State> state_;
    ScopedConnection connection_;
};

}  // namespace orv
