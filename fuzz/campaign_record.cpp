// A round-trip oracle for one campaign object, in the campaign list's date form and in a
// backup's: whatever the reader accepts, the writer writes, the reader reads back equal, and
// that writes the same bytes again. Sorted keys (the backup file) settle after one pass.

#include "core/campaign/CampaignJson.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "round trip: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    __builtin_trap();
}

orv::Result<orv::Campaign> read(std::string_view text, orv::CreatedForm form) {
    // A whole second, so the time given to a campaign without one writes back exactly.
    const orv::CampaignReading reading{form, orv::RealTime{760266000}, nullptr};
    return orv::decodeJson(text, [&](const orv::JsonValue& v) { return orv::readCampaign(v, reading); });
}

std::string write(const orv::Campaign& campaign, orv::CreatedForm form, orv::JsonWriter::KeyOrder order) {
    orv::JsonWriter w(order);
    orv::writeJson(w, campaign, form);
    auto text = w.finish();
    if (!text)
        fault("a campaign that was read could not be written:", text.error());
    return *text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using orv::JsonWriter;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (orv::CreatedForm form : {orv::CreatedForm::internetDateTime, orv::CreatedForm::referenceSeconds}) {
        auto first = read(text, form);
        if (!first)
            continue;
        const std::string written = write(*first, form, JsonWriter::KeyOrder::AsWritten);
        auto second = read(written, form);
        if (!second)
            fault("what was written does not read:", second.error());
        if (!(*second == *first))
            fault("what was read back differs:", written);
        if (write(*second, form, JsonWriter::KeyOrder::AsWritten) != written)
            fault("the second write differs:", written);

        const std::string sorted = write(*first, form, JsonWriter::KeyOrder::Sorted);
        auto settled = read(sorted, form);
        if (!settled)
            fault("the sorted text does not read:", settled.error());
        if (write(*settled, form, JsonWriter::KeyOrder::Sorted) != sorted)
            fault("the sorted write differs:", sorted);
    }
    return 0;
}
