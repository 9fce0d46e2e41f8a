// A round-trip oracle for the universe file: whatever the reader accepts, the writer must write,
// and the reader must read back to an equal universe, which then writes the same bytes again (from a
// save's snapshot too).
// The reader that takes the file one record at a time must agree with the one that parses it
// into one tree: both take it or both refuse it, with the same kind of failure, and what they
// take is equal. Any difference aborts. The header-only reader must never crash, and a failure
// always says why.

#include "core/universe/UniverseFile.h"
#include "core/universe/UniverseSnapshot.h"
#include "core/util/RandomSource.h"
#include "core/util/Uuid.h"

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
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)orv::readUniverseHeader(text);
    // Both reads draw the same ids for what the text leaves without one.
    auto decoded = [&] {
        orv::ScopedUuidSequence ids(1);
        orv::SeededRandom rolls(1);
        return orv::decodeUniverse(text);
    }();
    auto whole = [&] {
        orv::ScopedUuidSequence ids(1);
        orv::SeededRandom rolls(1);
        return orv::decodeUniverseDocument(text);
    }();
    if (decoded.ok() != whole.ok())
        fault(decoded.ok() ? "only the streaming read takes it:" : "only the whole read takes it:",
              decoded.ok() ? whole.error() : decoded.error());
    if (!decoded.ok()) {
        if (decoded.error().empty())
            fault("a failure without a reason");
        if (decoded.failureKind() != whole.failureKind())
            fault("the two reads fail differently:", decoded.error());
        return 0;
    }
    if (auto field = orv::firstStoredDifference(**decoded, **whole))
        fault("the two reads differ in", orv::toString(*field));
    auto encoded = orv::encodeUniverse(**decoded);
    if (!encoded.ok())
        fault("what was read does not write:", encoded.error());
    auto reread = orv::decodeUniverse(*encoded);
    if (!reread.ok())
        fault("what was written does not read:", reread.error());
    if (auto field = orv::firstStoredDifference(**decoded, **reread))
        fault("the universe read back differs in", orv::toString(*field));
    auto again = orv::encodeUniverse(**reread);
    if (!again.ok() || *again != *encoded)
        fault("the universe read back writes other bytes");
    // A save writes from a snapshot: the same bytes.
    auto snapped = orv::encodeSnapshot((*decoded)->snapshot());
    if (!snapped.ok() || *snapped != *encoded)
        fault("the snapshot of what was read writes other bytes");
    return 0;
}
