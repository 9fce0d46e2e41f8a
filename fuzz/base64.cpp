// Base64 both ways: any bytes come back from their text, and any text that reads is exactly the
// text its bytes are written as (so two texts never read as the same bytes).
#include "core/util/Base64.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orv;
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string text = encodeBase64(input);
    check(text.size() % 4 == 0 && text.size() == (size + 2) / 3 * 4);
    const auto back = decodeBase64(text);
    check(back && *back == input);

    if (const auto bytes = decodeBase64(input))
        check(encodeBase64(*bytes) == input);
    return 0;
}
