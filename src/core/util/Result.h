#pragma once
// Result of an operation that can fail with a sentence meant for the user.

#include "core/util/ValueOrError.h"

#include <optional>
#include <string>
#include <utility>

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
class [[nodiscard]] Result : public ValueOrError<T, Failure> {
public:
    using ValueOrError<T, Failure>::ValueOrError;

    // The failure's sentence; empty when the result is a value.
    const std::string& error() const {
        static const std::string none;
        return this->ok() ? none : this->failure().message;
    }
    // general when the result is a value.
    FailureKind failureKind() const { return this->ok() ? FailureKind::general : this->failure().kind; }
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
