// Feeds arbitrary bytes to the universe reader, the header-only reader and the writer: each must
// end in a universe or an error message, never a crash, a hang or a sanitizer report.

#include "core/universe/UniverseFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)orv::readUniverseHeader(text);
    auto decoded = orv::decodeUniverse(text);
    if (decoded.ok()) {
        // What was read must write, and read back.
        auto encoded = orv::encodeUniverse(**decoded);
        if (encoded.ok())
            (void)orv::decodeUniverse(*encoded);
    } else if (decoded.error().empty()) {
        __builtin_trap();  // a failure always says why
    }
    return 0;
}
