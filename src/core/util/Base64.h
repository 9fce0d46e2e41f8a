#pragma once
// Base64 with the standard alphabet and padding, no line breaks.

#include <optional>
#include <string>
#include <string_view>

namespace orv {

// Any bytes as Base64 text: length a multiple of four, "=" padding.
std::string encodeBase64(std::string_view bytes);

// The bytes of canonical Base64 text, or none: only the standard alphabet, a length that is a
// multiple of four, "=" only as the last one or two characters, and the unused bits of the last
// group zero. No whitespace or line breaks are skipped. So every text this reads is exactly what
// `encodeBase64` writes for its bytes.
std::optional<std::string> decodeBase64(std::string_view text);

}  // namespace orv
