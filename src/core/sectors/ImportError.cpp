/*
 * Builds the sentence the user sees for each kind of import error, adding the stored detail or
 * HTTP status where the sentence needs one.
 */
#include "core/sectors/ImportError.h"

namespace orv::TravellerMapImporter {

std::string ImportError::message() const {
    switch (kind) {
        case Kind::sectorNotFound:
            return "Couldn't find a sector named \u201C" + detail + "\u201D on Traveller Map.";
        case Kind::httpStatus:
            return "Traveller Map returned an error (HTTP " + std::to_string(status) + "). Please try again.";
        case Kind::network:
            return "Network error: " + detail + ". Please try again.";
        case Kind::emptySectorName:
            return "Enter a sector name to import.";
        case Kind::badResponse:
            return "Traveller Map returned data that couldn't be read.";
        case Kind::noWorlds:
            return "That sector (or subsector) has no worlds to import.";
    }
    // Reached only by a value outside the enumeration; without a default case, compilers can warn
    // about an unhandled kind.
    return {};
}

}  // namespace orv::TravellerMapImporter
