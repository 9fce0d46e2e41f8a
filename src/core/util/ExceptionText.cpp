/*
 * Rethrows a stored exception to learn its type and turns it into text.
 */
#include "core/util/ExceptionText.h"

#include "core/util/MessageText.h"

#include <new>

namespace orv {

std::string exceptionWhat(const std::exception_ptr& thrown) {
    try {
        // Rethrowing a null pointer is undefined, so null falls through to the general text.
        if (thrown)
            std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

std::string exceptionSentence(const std::exception_ptr& thrown) {
    try {
        // The allocation handler must precede `std::exception`, its base class, which would
        // otherwise catch it first.
        if (thrown)
            std::rethrow_exception(thrown);
    } catch (const std::bad_alloc&) {
        return "There isn't enough memory to finish it.";
    } catch (const std::exception& e) {
        return "An unexpected error stopped it" + reasonInParentheses(e.what()) + ".";
    } catch (...) {
    }
    return "An unexpected error stopped it.";
}

}  // namespace orv
