#pragma once
// Extended-hex digits: the one-character numbers of UWP, PBG and SEC texts (0-9, A-H, J-N, P-Z).

#include <cstdint>
#include <string>

namespace orv {

// The digit of `value` as UTF-8 text. 0-33 give 0-9, A-H, J-N, P-Z; 34 and up continue after Z
// ("[" for 34); -48 to -1 give the characters below "0". Anything without a character gives "?".
std::string eHexDigit(std::int64_t value);

// The value of a digit "0"-"9" or "A"-"Z" ("I" reads as 17, "O" as 22); any other character gives 0.
std::int64_t eHexValue(char digit);

}  // namespace orv
