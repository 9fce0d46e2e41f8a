/*
 * Checks what a signal guarantees when its slots change the connections, or destroy the signal,
 * while it is being emitted. `connect` returns a `Connection`, which can cut the slot off but does
 * not do so when dropped. `ScopedConnection` adds ownership and disconnects when it is destroyed
 * or overwritten.
 */
#include "core/util/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orv {
namespace {

TEST(Signal, CallsSlotsInConnectionOrderWithTheArguments) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> log;
    // The returned connection is discarded, and the slot still stays connected.
    signal.connect([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    signal.connect([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    signal(7, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Signal, SlotDisconnectingItselfDuringEmitIsCalledOnce) {
    Signal<> signal;
    int selfCalls = 0, otherCalls = 0;
    // Declared before `connect` so that the lambda can capture it by reference; it is filled in by
    // the assignment, before the first emission.
    Connection self;
    self = signal.connect([&] {
        ++selfCalls;
        self.disconnect();
    });
    signal.connect([&] { ++otherCalls; });
    signal();
    signal();
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(otherCalls, 2);
    EXPECT_FALSE(self.connected());
    EXPECT_EQ(signal.slotCount(), 1u);
}

TEST(Signal, SlotDisconnectingALaterSlotStopsItInTheSameEmission) {
    Signal<> signal;
    std::vector<std::string> log;
    // Still empty when the first slot captures it. The slot that disconnects must be connected
    // first, so that it runs before its victim.
    Connection victim;
    signal.connect([&] {
        log.push_back("killer");
        victim.disconnect();
    });
    victim = signal.connect([&] { log.push_back("victim"); });
    signal.connect([&] { log.push_back("bystander"); });
    signal();
    // The slot after the removed one is still called, so the removal does not cut the emission
    // short.
    EXPECT_EQ(log, (std::vector<std::string>{"killer", "bystander"}));
}

TEST(Signal, SlotsConnectedDuringEmissionWaitForTheNextOne) {
    Signal<> signal;
    int late = 0;
    bool connected = false;
    signal.connect([&] {
        if (!connected) {
            connected = true;
            signal.connect([&] { ++late; });
        }
    });
    signal();
    EXPECT_EQ(late, 0);
    signal();
    EXPECT_EQ(late, 1);
}

// Holds the signal together with the string passed to its slots, so that destroying the store
// takes both away at once.
struct Store {
    Signal<const std::string&> changed;
    std::string name = "Regina";
};

TEST(Signal, OwnerDestroyedByASlotDuringEmissionEndsTheEmissionSafely) {
    auto store = std::make_unique<Store>();
    std::vector<std::string> seen;
    Connection first = store->changed.connect([&](const std::string& name) {
        // The name is copied before the reset, because the reference dangles afterwards.
        seen.push_back(name);
        store.reset();
    });
    // The argument refers into the destroyed store, so this slot must not run.
    Connection second = store->changed.connect([&](const std::string& name) { seen.push_back(name); });
    store->changed(store->name);
    EXPECT_EQ(seen, std::vector<std::string>{"Regina"});
    EXPECT_FALSE(first.connected());
    first.disconnect();  // harmless once the signal is gone
    second.disconnect();
}

TEST(ScopedConnection, DisconnectsOnScopeExitAndOnMoveAssignment) {
    Signal<> signal;
    int a = 0, b = 0;
    {
        ScopedConnection scoped = signal.connect([&] { ++a; });
        signal();
    }
    signal();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(signal.slotCount(), 0u);

    ScopedConnection holder = signal.connect([&] { ++a; });
    holder = signal.connect([&] { ++b; });  // the replaced connection goes
    signal();
    // `a` stays at 1, since overwriting the holder disconnected its slot before this emission.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    ScopedConnection moved = std::move(holder);
    holder = ScopedConnection();  // the moved-from handle no longer owns anything
    signal();
    // The second call of `b` shows that ownership moved along: clearing the old holder did not
    // disconnect the slot.
    EXPECT_EQ(b, 2);

    auto outlived = std::make_unique<Signal<>>();
    ScopedConnection afterSignal = outlived->connect([] {});
    outlived.reset();  // the connection's destructor must cope with the signal being gone
}

}  // namespace
}  // namespace orv
