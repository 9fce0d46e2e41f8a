// A round-trip oracle for the Traveller export file: whatever the reader accepts, the writer
// must write, and the reader must read back to an equal record, which then writes the same bytes
// again. Every refusal is one of the file's two errors.

#include "core/travellers/TravellerExport.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "round trip: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto file = orv::readTravellerExport(bytes);
    if (!file.ok()) {
        if (orv::travellerExportErrorMessage(file.error()).empty())
            fault("a refusal without a message");
        return 0;
    }
    auto encoded = orv::makeTravellerExportData(*file);
    if (!encoded.ok())
        fault("what was read does not write:", encoded.error());
    auto reread = orv::readTravellerExport(*encoded);
    if (!reread.ok())
        fault("what was written does not read:", orv::travellerExportErrorMessage(reread.error()));
    if (!(*reread == *file))
        fault("the record read back differs");
    auto again = orv::makeTravellerExportData(*reread);
    if (!again.ok() || *again != *encoded)
        fault("the record read back writes other bytes");
    return 0;
}
