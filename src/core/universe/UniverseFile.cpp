#include "core/universe/UniverseFile.h"

#include "core/map/MapTransform.h"
#include "core/map/MapViewMode.h"
#include "core/util/JsonWriter.h"

#include <simdjson.h>

#include <array>
#include <bitset>
#include <utility>

namespace orv {

namespace {

enum class Key {
    schemaVersion,
    id,
    name,
    data,
    factions,
    factionLists,
    travellers,
    rutters,
    nebulae,
    regions,
    starmapLabels,
    hiddenLabelCategories,
    sectors,
    locationShowsSectorCode,
    customRaces,
    tradeMarkets,
    mapViewMode,
    mapShowRutters,
    mapShowRouteDistances,
    mapShowNebulae,
    mapShowRegions,
    mapShowLabels,
    mapShowSurveyedData,
    mapShowVelmaris,
    mapShowSathar,
    mapShowOther,
    selectedFactionIDs,
    mapTransform,
    mapFilterTradeClasses,
    count,
    unknown,
};

constexpr std::array<std::string_view, static_cast<std::size_t>(Key::count)> kKeyNames = {
    "schemaVersion",
    "id",
    "name",
    "data",
    "factions",
    "factionLists",
    "travellers",
    "rutters",
    "nebulae",
    "regions",
    "starmapLabels",
    "hiddenLabelCategories",
    "sectors",
    "locationShowsSectorCode",
    "customRaces",
    "tradeMarkets",
    "mapViewMode",
    "mapShowRutters",
    "mapShowRouteDistances",
    "mapShowNebulae",
    "mapShowRegions",
    "mapShowLabels",
    "mapShowSurveyedData",
    "mapShowVelmaris",
    "mapShowSathar",
    "mapShowOther",
    "selectedFactionIDs",
    "mapTransform",
    "mapFilterTradeClasses",
};

Key keyOf(std::string_view name) {
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == name)
            return static_cast<Key>(i);
    return Key::unknown;
}

std::string_view nameOf(Key key) {
    return kKeyNames[static_cast<std::size_t>(key)];
}

template <class T, class Read>
std::vector<T> readList(const JsonValue& value, std::string_view what, Read&& read) {
    const auto array = value.asArray(what);
    std::vector<T> out;
    out.reserve(array.size());
    for (const JsonValue element : array)
        out.push_back(read(element));
    return out;
}

std::vector<std::string> readStrings(const JsonValue& value, std::string_view what) {
    return readList<std::string>(value, what, [&](const JsonValue& e) { return e.asString(what); });
}

template <class T>
void writeList(JsonWriter& w, std::string_view key, const std::vector<T>& list) {
    w.key(key);
    w.beginArray();
    for (const auto& element : list)
        writeJson(w, element);
    w.endArray();
}

template <class Set>
void writeStringSet(JsonWriter& w, std::string_view key, const Set& set) {
    w.key(key);
    w.beginArray();
    for (const auto& element : set)
        w.value(element);
    w.endArray();
}

// A malformed market list loses the markets, never the universe.
std::vector<RawTradeMarket> readTradeMarketsLeniently(const JsonValue& value) {
    try {
        return readList<RawTradeMarket>(value, "tradeMarkets",
                                        [](const JsonValue& e) { return readRawTradeMarket(e); });
    } catch (const JsonDecodeError&) {
        return {};
    }
}

}  // namespace

UniverseLoadError::UniverseLoadError(std::int64_t schemaVersion)
    : JsonDecodeError(newerSchemaDescription()), schemaVersion_(schemaVersion) {}

const std::string& UniverseLoadError::newerSchemaDescription() {
    static const std::string text =
        "This universe was saved by a newer version of the app. Update the app to open it \u2014 opening it "
        "here could erase data this version doesn\u2019t know about.";
    return text;
}

std::shared_ptr<VelmariUniverse> readVelmariUniverse(const JsonValue& json) {
    const JsonObject object = json.asObject("universe");
    // The schema decides whether anything else may be read at all.
    if (auto version = object.optInt("schemaVersion"); version && *version > kUniverseSchemaVersion)
        throw UniverseLoadError(*version);

    auto universe = VelmariUniverse::make();
    VelmariUniverse& u = *universe;
    std::bitset<static_cast<std::size_t>(Key::count)> seen;
    for (const auto& [name, value] : object) {
        const Key key = keyOf(name);
        if (key == Key::unknown || key == Key::schemaVersion)
            continue;
        const auto index = static_cast<std::size_t>(key);
        if (seen[index])
            continue;  // a repeated key: the first one counts
        seen[index] = true;
        if (value.isNull())
            continue;  // null reads as missing
        const std::string_view what = nameOf(key);
        switch (key) {
            case Key::id:
                u.id_ = value.asUuid(what);
                break;
            case Key::name:
                u.name_ = value.asString(what);
                break;
            case Key::data:
                u.data_ = readList<HexData>(value, what, readHexData);
                break;
            case Key::factions:
                u.factions_ = readList<Faction>(value, what, readFaction);
                break;
            case Key::factionLists:
                u.factionLists_ = readList<FactionList>(value, what, readFactionList);
                break;
            case Key::travellers:
                u.travellers_ = readList<Traveller>(value, what, readTraveller);
                break;
            case Key::rutters:
                u.rutters_ = readList<Rutter>(value, what, readRutter);
                break;
            case Key::nebulae:
                u.nebulae_ = readList<Nebula>(value, what, readNebula);
                break;
            case Key::regions:
                u.regions_ = readList<Region>(value, what, readRegion);
                break;
            case Key::starmapLabels:
                u.starmapLabels_ = readList<StarmapLabel>(value, what, readStarmapLabel);
                break;
            case Key::hiddenLabelCategories: {
                auto list = readStrings(value, what);
                u.hiddenLabelCategories_ = std::set<std::string>(list.begin(), list.end());
                break;
            }
            case Key::sectors:
                u.sectors_ = readList<SectorInfo>(value, what, readSectorInfo);
                break;
            case Key::locationShowsSectorCode:
                u.locationShowsSectorCode_ = value.asBool(what);
                break;
            case Key::customRaces:
                u.customRaces_ = readStrings(value, what);
                break;
            case Key::tradeMarkets:
                u.tradeMarkets_ = readTradeMarketsLeniently(value);
                break;
            case Key::mapViewMode:
                u.mapViewMode_ = readMapViewMode(value);
                break;
            case Key::mapShowRutters:
                u.mapShowRutters_ = value.asBool(what);
                break;
            case Key::mapShowRouteDistances:
                u.mapShowRouteDistances_ = value.asBool(what);
                break;
            case Key::mapShowNebulae:
                u.mapShowNebulae_ = value.asBool(what);
                break;
            case Key::mapShowRegions:
                u.mapShowRegions_ = value.asBool(what);
                break;
            case Key::mapShowLabels:
                u.mapShowLabels_ = value.asBool(what);
                break;
            case Key::mapShowSurveyedData:
                u.mapShowSurveyedData_ = value.asBool(what);
                break;
            case Key::mapShowVelmaris:
                u.mapShowVelmaris_ = value.asBool(what);
                break;
            case Key::mapShowSathar:
                u.mapShowSathar_ = value.asBool(what);
                break;
            case Key::mapShowOther:
                u.mapShowOther_ = value.asBool(what);
                break;
            case Key::selectedFactionIDs: {
                auto ids = readList<Uuid>(value, what, [&](const JsonValue& e) { return e.asUuid(what); });
                u.selectedFactionIDs_ = std::set<Uuid>(ids.begin(), ids.end());
                break;
            }
            case Key::mapTransform:
                u.mapTransform_ = readMapTransform(value);
                break;
            case Key::mapFilterTradeClasses: {
                auto codes = readTradeClassList(value);
                u.mapFilterTradeClasses_ = std::set<TradeClass>(codes.begin(), codes.end());
                break;
            }
            case Key::schemaVersion:
            case Key::count:
            case Key::unknown:
                break;
        }
    }
    u.resolveLegacyRutterFactions();
    u.resolveLegacyWorldFactions();
    return universe;
}

void writeJson(JsonWriter& w, const VelmariUniverse& u) {
    const MapDisplaySettings d = u.displaySettings();
    w.beginObject();
    w.field("schemaVersion", kUniverseSchemaVersion);
    w.field("id", u.id());
    w.field("name", u.name());
    writeList(w, "data", u.data());
    writeList(w, "factions", u.factions());
    writeList(w, "factionLists", u.factionLists());
    writeList(w, "travellers", u.travellers());
    writeList(w, "rutters", u.rutters());
    writeList(w, "nebulae", u.nebulae());
    writeList(w, "regions", u.regions());
    writeList(w, "starmapLabels", u.starmapLabels());
    writeStringSet(w, "hiddenLabelCategories", d.hiddenLabelCategories);
    writeList(w, "sectors", u.sectors());
    w.field("locationShowsSectorCode", d.locationShowsSectorCode);
    writeStringSet(w, "customRaces", u.customRaces());
    writeList(w, "tradeMarkets", u.tradeMarkets());
    w.key("mapViewMode");
    writeJson(w, d.mapViewMode);
    w.field("mapShowRutters", d.mapShowRutters);
    w.field("mapShowRouteDistances", d.mapShowRouteDistances);
    w.field("mapShowNebulae", d.mapShowNebulae);
    w.field("mapShowRegions", d.mapShowRegions);
    w.field("mapShowLabels", d.mapShowLabels);
    w.field("mapShowSurveyedData", d.mapShowSurveyedData);
    w.field("mapShowVelmaris", d.mapShowVelmaris);
    w.field("mapShowSathar", d.mapShowSathar);
    w.field("mapShowOther", d.mapShowOther);
    writeStringSet(w, "selectedFactionIDs", d.selectedFactionIDs);
    if (d.mapTransform) {
        w.key("mapTransform");
        writeJson(w, *d.mapTransform);
    }
    w.key("mapFilterTradeClasses");
    w.beginArray();
    for (const TradeClass code : d.mapFilterTradeClasses)
        writeJson(w, code);
    w.endArray();
    w.endObject();
}

Result<std::string> encodeUniverse(const VelmariUniverse& universe) {
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    writeJson(w, universe);
    return w.finish();
}

UniverseDecodeResult decodeUniverse(std::string_view text) {
    UniverseDecodeResult result;
    auto document = JsonDocument::parse(text);
    if (!document) {
        result.error = document.error();
        return result;
    }
    try {
        result.universe = readVelmariUniverse(document->root());
    } catch (const UniverseLoadError& e) {
        result.error = e.what();
        result.newerSchemaVersion = e.schemaVersion();
    } catch (const JsonDecodeError& e) {
        result.error = e.what();
    }
    return result;
}

UniverseDecodeResult loadUniverseFile(const std::filesystem::path& path) {
    auto document = JsonDocument::load(path);
    if (!document) {
        UniverseDecodeResult result;
        result.error = document.error();
        return result;
    }
    UniverseDecodeResult result;
    try {
        result.universe = readVelmariUniverse(document->root());
    } catch (const UniverseLoadError& e) {
        result.error = e.what();
        result.newerSchemaVersion = e.schemaVersion();
    } catch (const JsonDecodeError& e) {
        result.error = e.what();
    }
    return result;
}

namespace {

std::optional<VelmariUniverse::Header> readHeader(const simdjson::padded_string& padded) {
    namespace od = simdjson::ondemand;
    thread_local od::parser parser;
    od::document doc;
    if (parser.iterate(padded).get(doc))
        return std::nullopt;
    od::object object;
    if (doc.get_object().get(object))
        return std::nullopt;
    std::optional<Uuid> id;
    std::optional<std::string> name;
    // Walk every member to the closing brace, so a truncated file is refused like a full read does.
    for (auto member : object) {
        od::field field;
        if (std::move(member).get(field))
            return std::nullopt;
        std::string_view key;
        if (field.unescaped_key().get(key))
            return std::nullopt;
        if (key == "id" && !id) {
            std::string_view s;
            if (field.value().get_string().get(s))
                return std::nullopt;
            id = Uuid::parse(s);
            if (!id)
                return std::nullopt;
        } else if (key == "name" && !name) {
            std::string_view s;
            if (field.value().get_string().get(s))
                return std::nullopt;
            name = std::string(s);
        }
        // Any other member is skipped by the iterator without being decoded.
    }
    // Only the end of the input may follow the object.
    const char* trailing = nullptr;
    if (doc.current_location().get(trailing) != simdjson::OUT_OF_BOUNDS)
        return std::nullopt;
    if (!id || !name)
        return std::nullopt;
    return VelmariUniverse::Header{*id, std::move(*name)};
}

}  // namespace

std::optional<VelmariUniverse::Header> readUniverseHeader(std::string_view text) {
    return readHeader(simdjson::padded_string(text));
}

std::optional<VelmariUniverse::Header> readUniverseHeaderFile(const std::filesystem::path& path) {
    simdjson::padded_string padded;
    if (simdjson::padded_string::load(path.string()).get(padded))
        return std::nullopt;
    return readHeader(padded);
}

VelmariUniverse::Header readUniverseHeader(const JsonValue& json) {
    const auto object = json.asObject("universe");
    return VelmariUniverse::Header{object.requireUuid("id"), object.requireString("name")};
}

void writeJson(JsonWriter& w, const VelmariUniverse::Header& header) {
    w.beginObject();
    w.field("id", header.id);
    w.field("name", header.name);
    w.endObject();
}

}  // namespace orv
