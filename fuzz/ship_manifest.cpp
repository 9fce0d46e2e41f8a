// A round-trip oracle for the ship manifest: whatever reads must write, read back equal and
// write the same bytes again, in the campaign list's order of keys and in sorted order; a
// manifest that does not read must say why. Any difference aborts.

#include "core/ships/ShipManifest.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fault(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "round trip: %s %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    __builtin_trap();
}

template <class T>
std::string written(const T& value, orv::JsonWriter::KeyOrder order) {
    orv::JsonWriter w(order);
    writeJson(w, value);
    auto text = w.finish();
    if (!text)
        fault("what was read does not write:", text.error());
    return std::move(*text);
}

template <class T, class Read>
void check(const orv::JsonValue& root, Read read, const char* what) {
    try {
        const T value = read(root);
        for (const auto order : {orv::JsonWriter::KeyOrder::AsWritten, orv::JsonWriter::KeyOrder::Sorted}) {
            const std::string text = written(value, order);
            auto back = orv::decodeJson(text, read);
            if (!back)
                fault(what, back.error());
            if (!(*back == value))
                fault("read back differs:", what);
            if (std::hash<T>{}(*back) != std::hash<T>{}(value))
                fault("equal values hash apart:", what);
            if (written(*back, order) != text)
                fault("read back writes other bytes:", what);
        }
    } catch (const orv::JsonDecodeError& e) {
        if (std::string_view(e.what()).empty())
            fault("a failure that says nothing:", what);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto document = orv::JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!document)
        return 0;
    check<orv::ShipManifest>(
        document->root(), [](const orv::JsonValue& v) { return orv::readShipManifest(v); }, "manifest");
    check<orv::ManifestEntry>(
        document->root(), [](const orv::JsonValue& v) { return orv::readManifestEntry(v); }, "entry");
    return 0;
}
