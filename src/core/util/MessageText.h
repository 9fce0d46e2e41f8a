#pragma once
// Pieces of the sentences that report a failure to the user.

#include <string>
#include <string_view>

namespace orv {

// " (reason)" for the end of a sentence that then takes its own full stop: a reason that is a
// sentence itself ("Error reading the file.") loses its full stop, so the message never ends in
// ".).". An empty reason gives an empty text.
std::string reasonInParentheses(std::string_view reason);

}  // namespace orv
