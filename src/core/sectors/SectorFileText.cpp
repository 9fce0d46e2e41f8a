#include "core/sectors/SectorFileText.h"

#include <simdjson.h>
#include <unicode/ucnv.h>

#include <cstdint>
#include <optional>

namespace orv {

namespace {

// Every byte has a character in Windows-1252 (the five the code page leaves out become the C1
// controls of the same number), so the conversion cannot fail on the text itself.
std::optional<std::string> fromWindows1252(std::string_view bytes) {
    UErrorCode status = U_ZERO_ERROR;
    // Each byte becomes at most three UTF-8 bytes.
    std::string out(bytes.size() * 3 + 1, '\0');
    const std::int32_t written =
        ucnv_convert("UTF-8", "windows-1252", out.data(), static_cast<std::int32_t>(out.size()), bytes.data(),
                     static_cast<std::int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace

Result<SectorFileText> decodeSectorFile(std::string bytes, std::string_view fileName) {
    if (bytes.find('\0') != std::string::npos)
        return fail("\u201c" + std::string(fileName) + "\u201d isn't a text file.");
    SectorFileText decoded;
    if (simdjson::validate_utf8(bytes.data(), bytes.size())) {
        decoded.text = std::move(bytes);
        if (decoded.text.starts_with("\xEF\xBB\xBF"))
            decoded.text.erase(0, 3);  // a byte-order mark is no text
        return decoded;
    }
    // One conversion call takes a 32-bit length: bigger files are refused rather than cut.
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX / 3 - 1))
        return fail("\u201c" + std::string(fileName) + "\u201d is too large to read.");
    std::optional<std::string> text = fromWindows1252(bytes);
    if (!text)
        return fail("\u201c" + std::string(fileName) + "\u201d couldn't be read as Windows-1252 text.");
    decoded.text = std::move(*text);
    decoded.windows1252 = true;
    return decoded;
}

}  // namespace orv
