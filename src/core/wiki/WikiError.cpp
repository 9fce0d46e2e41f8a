/*
 * Turns an error into the sentence for the user, built from its kind and from the status or detail
 * that kind carries.
 */
#include "core/wiki/WikiError.h"

namespace orv {

std::string WikiError::message() const {
    switch (kind) {
        case Kind::httpStatus:
            return "The Traveller Wiki returned an error (HTTP " + std::to_string(status) + "). Please try again.";
        case Kind::network:
            return "Network error: " + detail + ". Please try again.";
        case Kind::apiError:
            return detail;
        case Kind::noResults:
            return "No Traveller Wiki articles found for \u201C" + detail + "\u201D.";
        case Kind::emptyQuery:
            return "Enter a search term.";
        case Kind::badResponse:
            return "The Traveller Wiki returned data that couldn't be read.";
    }
    // Reached only if `kind` holds a value outside the enumeration, since each listed kind returns
    // above.
    return {};
}

}  // namespace orv
