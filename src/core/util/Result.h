#pragma once
// Result of an operation that can fail with a sentence meant for the user.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace orv {

// What a caller may need to tell apart beyond the sentence.
enum class FailureKind {
    general,
    newerVersion,  // written by a newer version of the app: refused, and never overwritten
    conflict,      // would write over another file: refused, nothing written
};

// The failure half of a Result: a plain sentence the caller may show.
struct Failure {
    std::string message;
    FailureKind kind = FailureKind::general;
};

inline Failure fail(std::string message, FailureKind kind = FailureKind::general) {
    return Failure{std::move(message), kind};
}

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : data_(std::move(value)) {}            // NOLINT(google-explicit-constructor)
    Result(Failure failure) : data_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return data_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(data_); }
    const T& value() const& { return std::get<0>(data_); }
    T&& value() && { return std::get<0>(std::move(data_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    // The failure's sentence; empty when the result is a value.
    const std::string& error() const {
        static const std::string none;
        return ok() ? none : std::get<1>(data_).message;
    }
    // general when the result is a value.
    FailureKind failureKind() const { return ok() ? FailureKind::general : std::get<1>(data_).kind; }

private:
    std::variant<T, Failure> data_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

    bool ok() const { return !failure_.has_value(); }
    explicit operator bool() const { return ok(); }
    const std::string& error() const {
        static const std::string none;
        return failure_ ? failure_->message : none;
    }
    FailureKind failureKind() const { return failure_ ? failure_->kind : FailureKind::general; }

private:
    std::optional<Failure> failure_;
};

using Status = Result<void>;

}  // namespace orv
