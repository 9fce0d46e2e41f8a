// A round-trip oracle for a saved ship's design.json: whatever the record reader accepts, the
// writer writes and the reader reads back equal, and that writes the same bytes again. The header
// read, which steps over the design undecoded, must succeed whenever the record read does and give
// that record's header. A refusal always says why.

#include "core/ships/model/SavedShipDesign.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "saved ship file: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto record = orv::decodeSavedShipDesign(text);
    auto header = orv::decodeSavedShipDesignHeader(text);
    if (!header.ok() && header.error().empty())
        fault("a header refused without a reason");
    if (!record.ok()) {
        if (record.error().empty())
            fault("a record refused without a reason");
        return 0;
    }
    if (!header.ok())
        fault("the record reads but its header does not:", header.error());
    if (!(*header == record->header()))
        fault("the header read differs from the record's");

    auto encoded = orv::encodeSavedShipDesign(*record);
    if (!encoded.ok())
        fault("what was read does not write:", encoded.error());
    auto reread = orv::decodeSavedShipDesign(*encoded);
    if (!reread.ok())
        fault("what was written does not read:", reread.error());
    if (!(*reread == *record))
        fault("the record read back differs");
    if (std::hash<orv::SavedShipDesign>{}(*reread) != std::hash<orv::SavedShipDesign>{}(*record))
        fault("the record read back hashes otherwise");
    auto again = orv::encodeSavedShipDesign(*reread);
    if (!again.ok() || *again != *encoded)
        fault("the record read back writes other bytes");
    auto writtenHeader = orv::decodeSavedShipDesignHeader(*encoded);
    if (!writtenHeader.ok() || !(*writtenHeader == record->header()))
        fault("the written file's header differs");
    return 0;
}
