/*
 * Holds a universe's markets as a sequence of variants, each a decoded market or the JSON text of
 * an element that failed to decode. Loading goes through appendRead element by element, and
 * writing walks the entries in the same order, so kept text returns to its place. Storing and
 * removing match entries by hex through coordinatesOf, which answers for both kinds. A flag marks
 * the case where the single entry stands for the whole value, and writing then omits the array.
 */
#include "core/trade/TradeMarketList.h"

#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <algorithm>

namespace orv {

namespace {

// One text per value, whatever key order or number spelling the file used, so an entry read
// back from a save equals the one that was saved.
std::string canonicalText(const JsonValue& json) {
    // Sorting the keys makes {"b":1,"a":2} and {"a":2,"b":1} the same text. If the writer yields
    // no text, the value's own toJson is kept instead.
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    w.value(json);
    auto text = w.finish();
    return text ? std::move(*text) : json.toJson();
}

std::optional<GalacticCoordinates> coordinatesOf(const JsonValue& json) {
    if (!json.isObject())
        return std::nullopt;
    // Read apart from the rest of the element, so an entry that failed elsewhere can still be tied
    // to its hex. A decode error here just means no coordinates.
    try {
        if (auto coordinates = json.asObject().get("coordinates"))
            return readGalacticCoordinates(*coordinates);
    } catch (const JsonDecodeError&) {
    }
    return std::nullopt;
}

std::optional<GalacticCoordinates> coordinatesOf(const TradeMarketList::Entry& entry) {
    if (const auto* market = std::get_if<TradeMarket>(&entry))
        return market->coordinates;
    return std::get<TradeMarketList::Unreadable>(entry).coordinates;
}

}  // namespace

TradeMarketList::TradeMarketList(std::vector<TradeMarket> markets) {
    entries_.reserve(markets.size());
    for (TradeMarket& market : markets)
        entries_.push_back(Entry(std::move(market)));
}

std::vector<const TradeMarket*> TradeMarketList::markets() const {
    std::vector<const TradeMarket*> list;
    list.reserve(entries_.size());
    for (const Entry& entry : entries_)
        if (const auto* market = std::get_if<TradeMarket>(&entry))
            list.push_back(market);
    return list;
}

// Kept unreadable entries are skipped, so null can come back even when one of them names this hex.
const TradeMarket* TradeMarketList::at(const GalacticCoordinates& coordinates) const {
    for (const Entry& entry : entries_)
        if (const auto* market = std::get_if<TradeMarket>(&entry);
            market && market->coordinates == coordinates)
            return market;
    return nullptr;
}

bool TradeMarketList::upsert(TradeMarket market) {
    const GalacticCoordinates hex = market.coordinates;
    const auto here = [&hex](const Entry& entry) { return coordinatesOf(entry) == hex; };
    // With markets A, B stored, upserting an equal A still goes on and gives B, A, because A was
    // not last. An unreadable entry at the hex counts too, so it is dropped rather than left
    // beside the market.
    if (!entries_.empty() && std::count_if(entries_.begin(), entries_.end(), here) == 1 &&
        here(entries_.back())) {
        if (const auto* last = std::get_if<TradeMarket>(&entries_.back()); last && *last == market)
            return false;
    }
    // The whole value has no coordinates, so the erase by hex below would miss it. The flag must
    // fall with it, or writeJson would ask for unreadable text where a market now stands.
    if (wholeValue_) {
        // The value that was no list makes way for the list the market starts.
        entries_.clear();
        wholeValue_ = false;
    }
    // An entry without coordinates compares unequal to any hex, so it survives both this and
    // remove.
    entries_.eraseIf(here);
    entries_.push_back(Entry(std::move(market)));
    return true;
}

bool TradeMarketList::remove(const GalacticCoordinates& coordinates) {
    return entries_.eraseIf(
               [&coordinates](const Entry& entry) { return coordinatesOf(entry) == coordinates; }) > 0;
}

void TradeMarketList::appendRead(const JsonValue& element) {
    try {
        entries_.push_back(Entry(readTradeMarket(element)));
    } catch (const JsonDecodeError&) {
        entries_.push_back(Entry(Unreadable{coordinatesOf(element), canonicalText(element)}));
    }
}

TradeMarketList readTradeMarketList(const JsonValue& json) {
    TradeMarketList list;
    if (!json.isArray()) {
        list.entries_.push_back(
            TradeMarketList::Entry(TradeMarketList::Unreadable{std::nullopt, canonicalText(json)}));
        list.wholeValue_ = true;
        return list;
    }
    const JsonArray array = json.asArray();
    list.entries_.reserve(array.size());
    for (const JsonValue element : array)
        list.appendRead(element);
    return list;
}

void writeJson(JsonWriter& w, const TradeMarketList& list) {
    if (list.keepsWholeValue()) {
        w.rawJson(std::get<TradeMarketList::Unreadable>(list.entries().front()).json);
        return;
    }
    w.beginArray();
    for (const TradeMarketList::Entry& entry : list.entries()) {
        if (const auto* market = std::get_if<TradeMarket>(&entry))
            writeJson(w, *market);
        else
            w.rawJson(std::get<TradeMarketList::Unreadable>(entry).json);
    }
    w.endArray();
}

}  // namespace orv
