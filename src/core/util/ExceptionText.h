#pragma once
// What an exception that escaped some work says: the line for the log, and the sentence for the
// user, so that a failure nobody planned for is still told as a failure.

#include <exception>
#include <string>

namespace orv {

// Its what(), or "unknown error".
std::string exceptionWhat(const std::exception_ptr& thrown);
// "There isn't enough memory to finish it." for a failed allocation; otherwise "An unexpected
// error stopped it (…)." with what() as the reason.
std::string exceptionSentence(const std::exception_ptr& thrown);

}  // namespace orv
