#pragma once
// Observer list for stores. A slot may disconnect itself or any other slot, or the signal's
// owner may be destroyed, while the signal is being emitted.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

namespace detail {
struct SignalCore {
    struct Slot {
        std::uint64_t id;
        std::shared_ptr<void> fn;  // std::function<void(Args...)>, type-erased
        bool alive = true;
    };
    std::vector<Slot> slots;
    std::uint64_t nextId = 1;
    int emitting = 0;
    bool dirty = false;

    void disconnect(std::uint64_t id) {
        for (auto& s : slots) {
            if (s.id == id && s.alive) {
                s.alive = false;
                dirty = true;
            }
        }
        compact();
    }
    void compact() {
        if (emitting > 0 || !dirty) return;
        std::erase_if(slots, [](const Slot& s) { return !s.alive; });
        dirty = false;
    }
};
}  // namespace detail

// Handle to one connection; disconnect() is safe after the signal is gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    void disconnect() {
        if (auto core = core_.lock()) core->disconnect(id_);
        core_.reset();
    }
    bool connected() const {
        auto core = core_.lock();
        if (!core) return false;
        for (const auto& s : core->slots)
            if (s.id == id_) return s.alive;
        return false;
    }

private:
    std::weak_ptr<detail::SignalCore> core_;
    std::uint64_t id_ = 0;
};

// Disconnects when it goes out of scope; hold one per connection in views.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT(google-explicit-constructor)
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.disconnect();
            c_ = std::exchange(o.c_, Connection{});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.disconnect(); }
    void disconnect() { c_.disconnect(); }
    // Hands the connection over without ending it.
    Connection release() { return std::exchange(c_, Connection{}); }

private:
    Connection c_;
};

template <class... Args>
class Signal {
public:
    using Function = std::function<void(Args...)>;

    Signal() : core_(std::make_shared<detail::SignalCore>()) {}
    // An emission in progress stops here: its arguments may refer into the destroyed owner.
    ~Signal() {
        for (auto& s : core_->slots) s.alive = false;
        core_->dirty = true;
        core_->compact();
    }
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Connection connect(Function fn) {
        auto id = core_->nextId++;
        core_->slots.push_back({id, std::make_shared<Function>(std::move(fn)), true});
        return Connection(core_, id);
    }

    // Slots connected during emission are not called in this emission.
    void emit(Args... args) const {
        auto core = core_;  // keeps the list alive if the owner is destroyed by a slot
        const std::size_t count = core->slots.size();
        ++core->emitting;
        struct Guard {
            detail::SignalCore& c;
            ~Guard() {
                --c.emitting;
                c.compact();
            }
        } guard{*core};
        for (std::size_t i = 0; i < count && i < core->slots.size(); ++i) {
            if (!core->slots[i].alive) continue;
            auto fn = std::static_pointer_cast<Function>(core->slots[i].fn);  // survives disconnect
            (*fn)(args...);
        }
    }
    void operator()(Args... args) const { emit(std::forward<Args>(args)...); }

    std::size_t slotCount() const {
        std::size_t n = 0;
        for (const auto& s : core_->slots) n += s.alive ? 1 : 0;
        return n;
    }

private:
    std::shared_ptr<detail::SignalCore> core_;
};

}  // namespace orv
