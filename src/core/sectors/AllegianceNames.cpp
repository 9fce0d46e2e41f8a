/*
 * Turns an allegiance code into a name to show. readAllegianceDictionary() reads the service's
 * JSON into a map, which the caller then passes to allegianceName(). That lookup goes from the
 * most specific source to the least: the map, the fixed table, the table again by two-character
 * prefix, and last the code itself. An empty map is therefore a usable input, and a list that
 * could not be read still leaves the common codes named.
 */
#include "core/sectors/AllegianceNames.h"

#include "core/util/JsonReader.h"

#include <algorithm>
#include <optional>

namespace orv::TravellerMapImporter {

namespace {

std::optional<std::string_view> tableName(std::string_view code) {
    const auto& table = fallbackAllegianceNames();
    // A linear search for the exact code, so the order of the table does not matter.
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == code; });
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

std::string textOf(const JsonObject& object, std::string_view key) {
    const auto value = object.find(key);
    // A missing key and a value that is not a string both read as empty, so the caller leaves out
    // that one element instead of rejecting the list.
    return value && value->isString() ? value->asString() : std::string();
}

}  // namespace

const std::array<std::pair<std::string_view, std::string_view>, 31>& fallbackAllegianceNames() {
    // The count must match the entries, here and in the return type. With fewer entries than the
    // count, the rest would be pairs of empty strings, and an empty code would match one of them
    // and get an empty name instead of "Unknown Allegiance".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 31> table{{
        {"Im", "Third Imperium"},
        {"ImDd", "Domain of Deneb"},
        {"ImDi", "Domain of Ilelish"},
        {"ImLa", "Domain of Antares"},
        {"ImLu", "Domain of Lucan"},
        {"ImVd", "Domain of Vland"},
        {"ImSy", "Domain of Sylea"},
        {"ImDg", "Domain of Gateway"},
        {"ImDc", "Domain of Corridor"},
        {"Zh", "Zhodani Consulate"},
        {"So", "Solomani Confederation"},
        {"SoCf", "Solomani Confederation"},
        {"As", "Aslan Hierate"},
        {"Kk", "Two Thousand Worlds (K'kree)"},
        {"Dr", "Droyne"},
        {"Hv", "Hive Federation"},
        {"Va", "Vargr (Non-Aligned)"},
        {"Sw", "Sword Worlds"},
        {"SwCf", "Sword Worlds Confederation"},
        {"Da", "Darrian Confederation"},
        {"Dn", "Darrian Confederation"},
        {"Fa", "Federation of Arden"},
        {"Na", "Non-Aligned"},
        {"NaHu", "Non-Aligned, Human"},
        {"NaXX", "Non-Aligned"},
        {"Cs", "Client State"},
        {"CsIm", "Imperial Client State"},
        {"CsZh", "Zhodani Client State"},
        {"Tt", "Tomon Trade Federation"},
        {"Vi", "Vilani Protectorate"},
        {"Am", "Amiimii League"},
    }};
    return table;
}

std::string allegianceName(std::string_view code, const AllegianceDictionary& dictionary) {
    // A dictionary entry with an empty name counts as no entry, and the search goes on to the
    // table.
    if (const auto it = dictionary.find(std::string(code)); it != dictionary.end() && !it->second.empty())
        return it->second;
    if (const auto name = tableName(code))
        return std::string(*name);
    // Bytes stand for characters here: every table code is ASCII, so a two-byte prefix that
    // matches is two characters, and a third byte begins a third character.
    if (code.size() >= 3) {
        // The prefix is looked up in the table alone, not in the dictionary. "ImXx" is in neither,
        // so "Im" gives "Third Imperium"; a code of two characters has already been tried whole.
        const auto prefix = tableName(code.substr(0, 2));
        if (prefix)
            return std::string(*prefix);
    }
    if (code.empty())
        return "Unknown Allegiance";
    return std::string(code);
}

AllegianceDictionary readAllegianceDictionary(std::string_view json) {
    auto document = JsonDocument::parse(json);
    if (!document || !document->root().isArray())
        return {};
    AllegianceDictionary dictionary;
    for (const JsonValue element : document->root().asArray()) {
        // Elements read before this one are dropped as well. An object lacking "Code" or "Name" is
        // milder: it is skipped and the rest are kept.
        if (!element.isObject())
            return {};  // one unreadable element spoils the whole list
        const JsonObject object = element.asObject();
        std::string code = textOf(object, "Code");
        std::string name = textOf(object, "Name");
        if (!code.empty() && !name.empty())
            dictionary[std::move(code)] = std::move(name);
    }
    return dictionary;
}

}  // namespace orv::TravellerMapImporter
