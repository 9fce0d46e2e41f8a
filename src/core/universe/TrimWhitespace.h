#pragma once
// Removes white space and line breaks (ASCII and Unicode) from both ends of a UTF-8 text.

#include <string>
#include <string_view>

namespace orv {

std::string trimWhitespaceAndNewlines(std::string_view text);

}  // namespace orv
