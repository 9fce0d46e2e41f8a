#pragma once
// A value, or the error that prevented it. Result (a failure carrying the user's sentence) and
// the results of areas whose errors are values of their own are built on it; each says how its
// error reads.

#include <utility>
#include <variant>

namespace orv {

template <class T, class E>
class [[nodiscard]] ValueOrError {
public:
    ValueOrError(T value)
        : data_(std::in_place_index<0>, std::move(value)) {}  // NOLINT(google-explicit-constructor)
    ValueOrError(E error)
        : data_(std::in_place_index<1>, std::move(error)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(data_); }
    const T& value() const& { return std::get<0>(data_); }
    T&& value() && { return std::get<0>(std::move(data_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

protected:
    // Only when !ok().
    const E& failure() const { return std::get<1>(data_); }

private:
    std::variant<T, E> data_;
};

}  // namespace orv
