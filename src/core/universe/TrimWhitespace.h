#pragma once
// Trimming both ends of a UTF-8 text. Bytes that are not valid UTF-8 count as text, never as
// space, so they are kept.

#include <string>
#include <string_view>

namespace orv {

// White space and line breaks (ASCII and Unicode).
std::string trimWhitespaceAndNewlines(std::string_view text);
// Blanks and tabs only (Unicode space separators and U+0009), keeping line breaks: the way a
// sector import trims subsector names and the typed sector name.
std::string trimBlanksAndTabs(std::string_view text);

}  // namespace orv
