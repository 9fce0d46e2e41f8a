// Inline Markdown from notes and imported text: any bytes must parse without faults, and the
// styled runs of valid UTF-8 must again be valid UTF-8 (runs are only split at ASCII marks).
#include "core/app/InlineMarkdown.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool validUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = orv::renderInlineMarkdown(text);
    if (validUtf8(text)) {
        for (const auto& run : runs) {
            if (!validUtf8(run.run.text)) std::abort();
            if (run.run.text.empty()) std::abort();
        }
    }
    return 0;
}
