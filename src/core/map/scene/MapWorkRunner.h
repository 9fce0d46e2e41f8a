#pragma once
// Where the map's costly derived values are computed: the application runs the work on a worker
// thread and the continuation it returns on the main thread; tests run both at once.

#include <functional>

namespace orv {

class MapWorkRunner {
public:
    using Continuation = std::function<void()>;
    using Work = std::function<Continuation()>;

    virtual ~MapWorkRunner() = default;
    virtual void run(Work work) = 0;
};

class InlineMapWorkRunner final : public MapWorkRunner {
public:
    void run(Work work) override {
        if (auto then = work())
            then();
    }
};

}  // namespace orv
