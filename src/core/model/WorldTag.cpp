/*
 * Keeps the tag vocabulary in one table that pairs a stored text with a category. A tag's integer
 * value is its position in that table, so getting from tag to text or category is a plain index,
 * while getting from text to tag goes through a hash map built from the same rows. Reading JSON
 * tries the current texts first and a small map of retired ones second; writing uses the current
 * text alone. The lists and readable names for menus are also derived from the rows, so respelling
 * a stored text changes files, sorting and display together.
 */
#include "core/model/WorldTag.h"

#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/TextServices.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace orv {

namespace {

// The text is a view of a string literal, which lives as long as the program, so views handed out
// by toString stay valid. The category is looked up here and not written to files, so moving a tag
// to another category leaves saved data readable.
struct TagInfo {
    std::string_view raw;
    WorldTagCategory category;
};

// Rows must stand in exactly the order of the WorldTag enumerators, because nothing but the
// position links the two: civilWar has the value 11 and finds "civil-war" at index 11. Swapping
// two rows still compiles but exchanges the texts and categories of two tags. Too many rows fail
// to compile, whereas a missing row would leave the last entry with an empty text and category 0,
// environment. A new tag therefore needs an enumerator, a row at the same place and a higher
// kWorldTagCount.
constexpr std::array<TagInfo, kWorldTagCount> kTags = {{
    {"abandoned-colony", WorldTagCategory::economyTech},
    {"alien-ruins", WorldTagCategory::mystery},
    {"altered-humanity", WorldTagCategory::people},
    {"anarchists", WorldTagCategory::society},
    {"anthropomorphs", WorldTagCategory::people},
    {"area-51", WorldTagCategory::mystery},
    {"badlands-world", WorldTagCategory::environment},
    {"battleground", WorldTagCategory::powerConflict},
    {"beastmasters", WorldTagCategory::people},
    {"bubble-cities", WorldTagCategory::environment},
    {"cheap-life", WorldTagCategory::society},
    {"civil-war", WorldTagCategory::powerConflict},
    {"colonized-population", WorldTagCategory::society},
    {"cultural-power", WorldTagCategory::society},
    {"cybercommunists", WorldTagCategory::society},
    {"cyborgs", WorldTagCategory::people},
    {"cyclical-doom", WorldTagCategory::environment},
    {"desert-world", WorldTagCategory::environment},
    {"doomed-world", WorldTagCategory::environment},
    {"dying-race", WorldTagCategory::people},
    {"eugenic-cult", WorldTagCategory::society},
    {"exchange-consulate", WorldTagCategory::mystery},
    {"fallen-hegemon", WorldTagCategory::powerConflict},
    {"feral-world", WorldTagCategory::economyTech},
    {"flying-cities", WorldTagCategory::environment},
    {"forbidden-tech", WorldTagCategory::economyTech},
    {"former-warriors", WorldTagCategory::powerConflict},
    {"freak-weather", WorldTagCategory::environment},
    {"friendly-foe", WorldTagCategory::powerConflict},
    {"gold-rush", WorldTagCategory::economyTech},
    {"great-work", WorldTagCategory::economyTech},
    {"hatred", WorldTagCategory::powerConflict},
    {"heavy-industry", WorldTagCategory::economyTech},
    {"heavy-mining", WorldTagCategory::economyTech},
    {"hivemind", WorldTagCategory::people},
    {"holy-war", WorldTagCategory::powerConflict},
    {"hostile-biosphere", WorldTagCategory::environment},
    {"hostile-space", WorldTagCategory::environment},
    {"immortals", WorldTagCategory::people},
    {"local-specialty", WorldTagCategory::economyTech},
    {"local-tech", WorldTagCategory::economyTech},
    {"major-spaceyard", WorldTagCategory::economyTech},
    {"mandarinate", WorldTagCategory::society},
    {"mandate-base", WorldTagCategory::mystery},
    {"maneaters", WorldTagCategory::people},
    {"megacorps", WorldTagCategory::economyTech},
    {"mercenaries", WorldTagCategory::powerConflict},
    {"minimal-contact", WorldTagCategory::powerConflict},
    {"misandry-misogyny", WorldTagCategory::society},
    {"night-world", WorldTagCategory::environment},
    {"nomads", WorldTagCategory::people},
    {"oceanic-world", WorldTagCategory::environment},
    {"out-of-contact", WorldTagCategory::powerConflict},
    {"outpost-world", WorldTagCategory::economyTech},
    {"perimeter-agency", WorldTagCategory::mystery},
    {"pilgrimage-site", WorldTagCategory::mystery},
    {"pleasure-world", WorldTagCategory::society},
    {"police-state", WorldTagCategory::society},
    {"post-scarcity", WorldTagCategory::society},
    {"preceptor-archive", WorldTagCategory::mystery},
    {"pretech-cultists", WorldTagCategory::society},
    {"primitive-aliens", WorldTagCategory::people},
    {"prison-planet", WorldTagCategory::powerConflict},
    {"psionics-academy", WorldTagCategory::mystery},
    {"psionics-fear", WorldTagCategory::society},
    {"psionics-worship", WorldTagCategory::society},
    {"quarantined-world", WorldTagCategory::powerConflict},
    {"radioactive-world", WorldTagCategory::environment},
    {"refugees", WorldTagCategory::people},
    {"regional-hegemon", WorldTagCategory::powerConflict},
    {"restrictive-laws", WorldTagCategory::society},
    {"revanchists", WorldTagCategory::powerConflict},
    {"revolutionaries", WorldTagCategory::powerConflict},
    {"rigid-culture", WorldTagCategory::society},
    {"rising-hegemon", WorldTagCategory::powerConflict},
    {"ritual-combat", WorldTagCategory::powerConflict},
    {"robots", WorldTagCategory::people},
    {"seagoing-cities", WorldTagCategory::environment},
    {"sealed-menace", WorldTagCategory::mystery},
    {"secret-masters", WorldTagCategory::society},
    {"sectarians", WorldTagCategory::society},
    {"seismic-instability", WorldTagCategory::environment},
    {"shackled-world", WorldTagCategory::society},
    {"societal-despair", WorldTagCategory::society},
    {"sole-supplier", WorldTagCategory::economyTech},
    {"taboo-treasure", WorldTagCategory::mystery},
    {"terraform-failure", WorldTagCategory::environment},
    {"theocracy", WorldTagCategory::society},
    {"tomb-world", WorldTagCategory::environment},
    {"trade-hub", WorldTagCategory::economyTech},
    {"tyranny", WorldTagCategory::society},
    {"unbraked-ai", WorldTagCategory::people},
    {"urbanized-surface", WorldTagCategory::environment},
    {"utopia", WorldTagCategory::society},
    {"warlords", WorldTagCategory::powerConflict},
    {"xenophobes", WorldTagCategory::society},
    {"zombies", WorldTagCategory::people},
    {"plague", WorldTagCategory::zone},
    {"amber-zone", WorldTagCategory::zone},
    {"red-zone", WorldTagCategory::zone},
    {"slf-scc", WorldTagCategory::zone},
    {"sathar-scc", WorldTagCategory::zone},
    {"sathar-base", WorldTagCategory::zone},
    {"sathar-homeworld", WorldTagCategory::zone},
    {"lost-world", WorldTagCategory::economyTech},
    {"ancient-site", WorldTagCategory::mystery},
    {"sophont-homeworld", WorldTagCategory::people},
    {"sophont-minority", WorldTagCategory::people},
    {"sophont-majority", WorldTagCategory::people},
    {"multispecies-world", WorldTagCategory::people},
    {"client-state", WorldTagCategory::society},
    {"puppet-state", WorldTagCategory::society},
    {"frontier-world", WorldTagCategory::society},
    {"contested-world", WorldTagCategory::society},
    {"corporate-enclave", WorldTagCategory::society},
    {"caste-society", WorldTagCategory::society},
    {"highport", WorldTagCategory::economyTech},
    {"tas-facility", WorldTagCategory::economyTech},
    {"refuelling-stop", WorldTagCategory::economyTech},
    {"startown", WorldTagCategory::economyTech},
    {"free-port", WorldTagCategory::economyTech},
    {"ruined-world", WorldTagCategory::mystery},
    {"derelict-fleet", WorldTagCategory::mystery},
    {"crashed-starship", WorldTagCategory::mystery},
    {"haunted-world", WorldTagCategory::mystery},
    {"ring-system", WorldTagCategory::environment},
    {"twin-world", WorldTagCategory::environment},
    {"No Government", WorldTagCategory::government},
    {"Governed by corporation", WorldTagCategory::government},
    {"Participating democracy", WorldTagCategory::government},
    {"Self-Perpetuating Oligarchy", WorldTagCategory::government},
    {"Representative Democracy", WorldTagCategory::government},
    {"Feudal Technocracy", WorldTagCategory::government},
    {"Captive Government/Colony", WorldTagCategory::government},
    {"Balkanization", WorldTagCategory::government},
    {"Civil Service Bureaucracy", WorldTagCategory::government},
    {"Impersonal Bureaucracy", WorldTagCategory::government},
    {"Charismatic Dictatorship", WorldTagCategory::government},
    {"Non-Charismatic Dictatorship", WorldTagCategory::government},
    {"Charismatic Oligarchy", WorldTagCategory::government},
    {"Religious Dictatorship", WorldTagCategory::government},
    {"Religious Autocracy", WorldTagCategory::government},
    {"Totalitarian Oligarchy", WorldTagCategory::government},
    {"Reserved", WorldTagCategory::government},
}};

// The index is not range-checked, so the tag must be a real enumerator; a number cast to WorldTag
// has to be below kWorldTagCount.
const TagInfo& info(WorldTag tag) {
    return kTags[static_cast<std::size_t>(tag)];
}

// Raw values of earlier versions that files may still hold.
const std::unordered_map<std::string_view, WorldTag>& retiredRawValues() {
    // Each key is an old spelling and each value the tag that now stands for it. When a text in
    // kTags is respelled, the former one belongs here, otherwise readWorldTag throws for files
    // that still hold it.
    static const std::unordered_map<std::string_view, WorldTag> table = {
        {"refueling-stop", WorldTag::refuellingStop},
    };
    return table;
}

}  // namespace

std::string_view toString(WorldTag tag) {
    return info(tag).raw;
}

// The map is filled once, on the first call, by a lambda that runs in place; C++ makes this
// initialization of a local static thread-safe. Its keys are views into kTags rather than copies,
// which works because the table has static storage.
std::optional<WorldTag> parseWorldTag(std::string_view rawValue) {
    static const std::unordered_map<std::string_view, WorldTag> table = [] {
        std::unordered_map<std::string_view, WorldTag> t;
        // The loop index becomes the tag, the reverse of the lookup in info. Texts must be unique:
        // emplace keeps the first of two equal keys, so the later tag could be written but would
        // come back as the earlier one.
        for (std::size_t i = 0; i < kTags.size(); ++i)
            t.emplace(kTags[i].raw, static_cast<WorldTag>(i));
        return t;
    }();
    auto it = table.find(rawValue);
    // An unknown text is not an error at this level. The empty result lets readWorldTag go on to
    // the retired spellings before it gives up.
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

const std::array<WorldTag, kWorldTagCount>& allWorldTags() {
    return allEnumValues<WorldTag, kWorldTagCount>();
}

WorldTagCategory category(WorldTag tag) {
    return info(tag).category;
}

// Government texts begin with capitals and the others are lower case, so a plain comparison would
// put all capitals first. Lower-casing both sides makes the order independent of case. The raw
// texts are compared, not the display names, so hyphens take part in the order.
bool isOrderedBefore(WorldTag a, WorldTag b) {
    return TextServices::lowercased(toString(a)) < TextServices::lowercased(toString(b));
}

// The parameter is not called category because that name would hide the function called in the
// loop.
std::vector<WorldTag> tagsInCategory(WorldTagCategory wanted) {
    std::vector<WorldTag> out;
    for (WorldTag tag : allWorldTags()) {
        if (category(tag) == wanted)
            out.push_back(tag);
    }
    // The loop collects tags in enumerator order, which is not alphabetical everywhere: the zone
    // tags start with plague, amber-zone, red-zone and come out as amber-zone, plague, red-zone.
    // The stable sort would keep enumerator order for texts that compare equal.
    std::stable_sort(out.begin(), out.end(), isOrderedBefore);
    return out;
}

// This list is written out by hand and not derived from the enum, so a new category stays out of
// it until it is added here.
std::vector<WorldTagCategory> editableCategories() {
    return {WorldTagCategory::environment, WorldTagCategory::society,     WorldTagCategory::powerConflict,
            WorldTagCategory::people,      WorldTagCategory::economyTech, WorldTagCategory::mystery,
            WorldTagCategory::zone};
}

// The switch has no default, so a compiler that checks enum switches can warn when a category
// lacks a title. The empty text after it is reached only by a value that is none of the
// enumerators.
std::string_view title(WorldTagCategory category) {
    switch (category) {
        case WorldTagCategory::environment:
            return "Environment";
        case WorldTagCategory::society:
            return "Society & Politics";
        case WorldTagCategory::powerConflict:
            return "Power & Conflict";
        case WorldTagCategory::people:
            return "People & Species";
        case WorldTagCategory::economyTech:
            return "Economy & Tech";
        case WorldTagCategory::mystery:
            return "Mystery & Peril";
        case WorldTagCategory::zone:
            return "Travel Zones";
        case WorldTagCategory::government:
            return "Government";
    }
    return "";
}

// Government texts leave early because they are already written for display, and the loop would
// damage them: "Self-Perpetuating Oligarchy" would lose its hyphen, and "No Government" would
// become "No government", since a space does not start a new word here.
std::string worldTagDisplayName(WorldTag tag) {
    std::string text(toString(tag));
    if (category(tag) == WorldTagCategory::government)
        return text;
    // Stored values are ASCII: words split at "-", each with its first letter upper case and
    // the rest lower case.
    bool wordStart = true;
    for (char& c : text) {
        // The hyphen turns into a space and marks the next character as a word start; continue
        // skips the line below that would clear the mark again.
        if (c == '-') {
            c = ' ';
            wordStart = true;
            continue;
        }
        // A digit matches neither range and passes unchanged, but it still ends the word start, so
        // "area-51" gives "Area 51". Abbreviations get no special treatment: "slf-scc" becomes
        // "Slf Scc".
        if (wordStart && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!wordStart && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        wordStart = false;
    }
    return text;
}

// A retired text is converted on loading, so a world read with "refueling-stop" holds
// refuellingStop and is saved with "refuelling-stop".
WorldTag readWorldTag(const JsonValue& json) {
    auto text = json.asStringView("world tag");
    if (auto tag = parseWorldTag(text))
        return *tag;
    const auto& retired = retiredRawValues();
    if (auto it = retired.find(text); it != retired.end())
        return it->second;
    // The view is copied into a string because the message is built by string concatenation, and
    // the exception then owns its text.
    throw JsonDecodeError("Unknown WorldTag raw value: " + std::string(text));
}

void writeJson(JsonWriter& w, WorldTag tag) {
    w.value(toString(tag));
}

}  // namespace orv
