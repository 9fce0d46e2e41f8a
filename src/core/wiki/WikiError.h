#pragma once
// The one error of the Traveller Wiki client, with the sentence the wiki window shows, and the
// result type of every request that can fail with it.

#include "core/util/ValueOrError.h"

#include <string>
#include <utility>

namespace orv {

struct WikiError {
    enum class Kind { httpStatus, network, apiError, noResults, emptyQuery, badResponse };

    Kind kind = Kind::badResponse;
    // The transport's description (network), the wiki's own text (apiError) or the title asked
    // for (noResults).
    std::string detail;
    long status = 0;  // httpStatus only

    static WikiError httpStatus(long code) { return {Kind::httpStatus, {}, code}; }
    static WikiError network(std::string description) { return {Kind::network, std::move(description), 0}; }
    static WikiError apiError(std::string info) { return {Kind::apiError, std::move(info), 0}; }
    static WikiError noResults(std::string title) { return {Kind::noResults, std::move(title), 0}; }
    static WikiError emptyQuery() { return {Kind::emptyQuery, {}, 0}; }
    static WikiError badResponse() { return {Kind::badResponse, {}, 0}; }

    std::string message() const;

    friend bool operator==(const WikiError&, const WikiError&) = default;
};

// A value or the WikiError that prevented it.
template <class T>
class [[nodiscard]] WikiResult : public ValueOrError<T, WikiError> {
public:
    using ValueOrError<T, WikiError>::ValueOrError;

    const WikiError& error() const { return this->failure(); }
};

}  // namespace orv
