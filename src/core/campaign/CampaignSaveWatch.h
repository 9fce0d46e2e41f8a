#pragma once
// Watches the writes of the campaign files, so that an action whose operations save by
// themselves can still tell its user that the files could not be written (a money move that
// changes a Traveller and a campaign keeps one of these beside the universe's SaveWatch):
//   CampaignSaveWatch watch(store); store.edit(id, pay); show(watch.writtenResult());
// Writes land later, on a worker: waiting() says so, and whenLanded() tells the result once it
// is known. Writes collapse, so the one that counts is the first that holds the action's edits.
// The watch may be kept after the action (it moves); ending it drops what it would have told.
// The store must outlive it (the application's store lives for the whole run).

#include "core/util/Result.h"
#include "core/util/Signal.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace orv {

class Gamemastering;

class CampaignSaveWatch {
public:
    explicit CampaignSaveWatch(Gamemastering& store);
    CampaignSaveWatch(CampaignSaveWatch&&) noexcept = default;
    CampaignSaveWatch& operator=(CampaignSaveWatch&&) noexcept = default;
    CampaignSaveWatch(const CampaignSaveWatch&) = delete;
    CampaignSaveWatch& operator=(const CampaignSaveWatch&) = delete;
    ~CampaignSaveWatch();

    // What is known of the write that holds the state of the files now: its failure, or success.
    // Success too when nothing was asked to be written, and while that write is still to land.
    Status result();
    // The result of an action that must reach the files: when nothing was asked to be written
    // (its edits changed nothing), the store writes now, so saving an unchanged campaign also
    // finishes an earlier write that failed instead of reporting success for it.
    Status writtenResult();
    // The write that holds the state seen by the last result() or writtenResult() has not landed.
    bool waiting() const;
    // Calls `landed` once, on the main thread, with that write's result when it lands. Never
    // when it has landed already (result() holds it), nor after the watch has ended.
    void whenLanded(std::function<void(const Status&)> landed);

private:
    struct Landed {
        std::uint64_t request = 0;
        std::optional<std::string> error;
    };
    struct State {
        std::uint64_t begin = 0;     // writes that ended before the watch are none of its business
        std::uint64_t awaited = 0;   // the save whose write counts; 0 while none was asked for
        std::optional<Landed> last;  // the latest write that ended since the watch began
        std::function<void(const Status&)> landed;
    };
    static Status statusOf(const Landed& landed);
    void awaitLatest();

    Gamemastering* store_;
    std::shared_ptr<State> state_;
    ScopedConnection connection_;
};

}  // namespace orv
