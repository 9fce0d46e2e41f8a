#pragma once
// The one error of a sector import from the Traveller Map service, with the sentence the import
// screen shows, and the result type of every request that can fail with it.

#include "core/util/ValueOrError.h"

#include <string>
#include <utility>

namespace orv::TravellerMapImporter {

struct ImportError {
    enum class Kind { sectorNotFound, httpStatus, network, emptySectorName, badResponse, noWorlds };

    Kind kind = Kind::badResponse;
    std::string detail;  // the sector name (sectorNotFound) or the transport's description (network)
    long status = 0;     // httpStatus only

    static ImportError sectorNotFound(std::string name) { return {Kind::sectorNotFound, std::move(name), 0}; }
    static ImportError httpStatus(long code) { return {Kind::httpStatus, {}, code}; }
    static ImportError network(std::string description) { return {Kind::network, std::move(description), 0}; }
    static ImportError emptySectorName() { return {Kind::emptySectorName, {}, 0}; }
    static ImportError badResponse() { return {Kind::badResponse, {}, 0}; }
    static ImportError noWorlds() { return {Kind::noWorlds, {}, 0}; }

    std::string message() const;

    friend bool operator==(const ImportError&, const ImportError&) = default;
};

// A value or the ImportError that prevented it.
template <class T>
class [[nodiscard]] ImportResult : public ValueOrError<T, ImportError> {
public:
    using ValueOrError<T, ImportError>::ValueOrError;

    const ImportError& error() const { return this->failure(); }
};

}  // namespace orv::TravellerMapImporter
