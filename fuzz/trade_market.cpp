// A round-trip oracle for trade markets: one market object, and a universe's whole
// "tradeMarkets" value. Whatever reads must write, read back equal and write the same bytes
// again; a market that does not read must say why. Any difference aborts.

#include "core/trade/TradeMarketList.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Uuid.h"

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
std::string written(const T& value) {
    orv::JsonWriter w(orv::JsonWriter::KeyOrder::Sorted);
    writeJson(w, value);
    auto text = w.finish();
    if (!text)
        fault("what was read does not write:", text.error());
    return std::move(*text);
}

template <class T, class Read>
void roundTrip(const T& value, Read read, const char* what) {
    const std::string text = written(value);
    auto back = orv::decodeJson(text, read);
    if (!back)
        fault(what, back.error());
    if (!(*back == value))
        fault("read back differs:", what);
    if (written(*back) != text)
        fault("read back writes other bytes:", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto document = orv::JsonDocument::parse(text);
    if (!document)
        return 0;
    const orv::JsonValue root = document->root();
    orv::ScopedUuidSequence ids(1);

    try {
        const orv::TradeMarket market = orv::readTradeMarket(root);
        roundTrip(
            market, [](const orv::JsonValue& v) { return orv::readTradeMarket(v); }, "market");
    } catch (const orv::JsonDecodeError& e) {
        if (std::string_view(e.what()).empty())
            fault("a market that does not read says nothing");
    }

    // Never fails: what does not read is kept.
    const orv::TradeMarketList list = orv::readTradeMarketList(root);
    roundTrip(
        list, [](const orv::JsonValue& v) { return orv::readTradeMarketList(v); }, "market list");
    return 0;
}
