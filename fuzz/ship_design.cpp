// A round-trip oracle for a ship design: whatever the reader accepts, the writer must write, and
// the reader must read back to an equal design with an equal hash, which then writes the same
// bytes again. A refusal always says why.

#include "core/ships/model/ShipDesign.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "round trip: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto design = orv::decodeShipDesign(text);
    if (!design.ok()) {
        if (design.error().empty())
            fault("a failure without a reason");
        return 0;
    }
    auto encoded = orv::encodeShipDesign(*design);
    if (!encoded.ok())
        fault("what was read does not write:", encoded.error());
    auto reread = orv::decodeShipDesign(*encoded);
    if (!reread.ok())
        fault("what was written does not read:", reread.error());
    if (!(*reread == *design))
        fault("the design read back differs");
    if (std::hash<orv::ShipDesign>{}(*reread) != std::hash<orv::ShipDesign>{}(*design))
        fault("the design read back hashes otherwise");
    auto again = orv::encodeShipDesign(*reread);
    if (!again.ok() || *again != *encoded)
        fault("the design read back writes other bytes");
    return 0;
}
