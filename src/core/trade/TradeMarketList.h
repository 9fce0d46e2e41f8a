#pragma once
// A universe's "tradeMarkets": at most one market per hex, and in their places whatever the file
// held there that does not read as a market, kept as it was and written back unchanged, so that
// one bad entry never costs the others. What is kept is never shown; it goes when a market is
// stored or removed at its hex.

#include "core/model/GalacticCoordinates.h"
#include "core/trade/TradeMarket.h"
#include "core/util/SharedRecords.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orv {

class JsonValue;
class JsonWriter;

class TradeMarketList {
public:
    // An entry that did not read as a market, or the list's whole value when it was no list.
    struct Unreadable {
        std::optional<GalacticCoordinates> coordinates;  // when its "coordinates" read
        std::string json;                                // as read, keys sorted
        friend bool operator==(const Unreadable&, const Unreadable&) = default;
    };
    using Entry = std::variant<TradeMarket, Unreadable>;

    TradeMarketList() = default;
    explicit TradeMarketList(std::vector<TradeMarket> markets);

    // Every entry in file order, markets and what did not read. Shared, not copied, by the
    // copies of the list a save's snapshot takes: an entry is never changed once stored.
    const SharedRecords<Entry>& entries() const { return entries_; }
    // The file's value was not a list; it is its one entry, kept until a market is stored.
    bool keepsWholeValue() const { return wholeValue_; }
    bool empty() const { return entries_.empty(); }

    // The markets in order; what did not read is left out.
    std::vector<const TradeMarket*> markets() const;
    // The first market at those coordinates, or null.
    const TradeMarket* at(const GalacticCoordinates& coordinates) const;

    // Drops every entry at the market's hex and appends the market. False when the market was
    // already the only one there, and last: storing it again changes nothing.
    bool upsert(TradeMarket market);
    // Drops every entry at that hex; false when there was none.
    bool remove(const GalacticCoordinates& coordinates);

    // One more element of the file's list, read as readTradeMarketList reads each: a market,
    // or what is kept of it. For readers that take the list an element at a time.
    void appendRead(const JsonValue& element);

    friend bool operator==(const TradeMarketList&, const TradeMarketList&) = default;

private:
    friend TradeMarketList readTradeMarketList(const JsonValue& json);
    SharedRecords<Entry> entries_;
    bool wholeValue_ = false;
};

// Never fails: each element is read on its own, and what does not read is kept in its place.
TradeMarketList readTradeMarketList(const JsonValue& json);
void writeJson(JsonWriter& w, const TradeMarketList& list);

}  // namespace orv
