/*
 * Works out a race from the remarks or the allegiance code of a sector row, and gives the code for
 * a race in return. Remarks are split at blanks, each token is turned into a candidate race with a
 * population digit, and the highest digit wins. Names and codes are looked up in fixed tables; a
 * remark token of the right form that no table knows becomes a custom race, whereas an unknown
 * allegiance code gives none.
 */
#include "core/sectors/SophontRaces.h"

#include "core/sectors/Graphemes.h"
#include "core/sectors/SectorText.h"
#include "core/util/TextServices.h"

#include <map>
#include <string>

namespace orv::TravellerMapImporter {

namespace {

using RaceTable = std::map<std::string, BuiltInRace, std::less<>>;

// Matches the key exactly, so folding the case is the caller's duty where a table is in lower
// case.
std::optional<Race> lookUp(const RaceTable& table, std::string_view key) {
    if (auto it = table.find(key); it != table.end())
        return Race(it->second);
    return std::nullopt;
}

// The digit of a one-character text, if it is one ASCII digit.
std::optional<int> digitOf(std::string_view character) {
    if (character.size() == 1 && character[0] >= '0' && character[0] <= '9')
        return character[0] - '0';
    return std::nullopt;
}

// The population digit, 0 to 9, serves only to rank the tokens of one remark against each other.
struct Candidate {
    Race race;
    int population = 0;
};

// Tries the bracketed form first. A token that opens a bracket without closing it falls through to
// the five-character form.
std::optional<Candidate> candidateOf(std::string_view token) {
    if (!token.empty() && token.front() == '(') {
        if (const std::size_t close = token.find(')'); close != std::string_view::npos) {
            const std::string_view name = token.substr(1, close - 1);
            // Brackets around digits or signs alone, such as "(12)", name no race.
            if (!Graphemes::containsLetter(name))
                return std::nullopt;
            // Only the character right after the bracket counts: "(Aslan)3" gives 3, while
            // "(Aslan)" and "(Aslan)W" both give 9.
            const int population = digitOf(Graphemes::prefix(token.substr(close + 1), 1)).value_or(9);
            const Race race =
                raceBySophontName(TextServices::lowercased(name)).value_or(Race::custom(std::string(name)));
            return Candidate{race, population};
        }
    }
    const Graphemes chars(token);
    // Counted in user-perceived characters, so an accented letter is one character however many
    // bytes it takes.
    if (chars.size() != 5)
        return std::nullopt;
    // The digit tells a code from an ordinary five-letter word: "Water" ends in no digit and is
    // passed over.
    const std::optional<int> population = digitOf(chars[4]);
    if (!population)
        return std::nullopt;
    // "Varg3" is looked up as "varg" and gives vargr with population 3. An unknown "Abcd3" gives a
    // custom race that keeps the spelling "Abcd".
    const std::string_view code = chars.slice(0, 4);
    const Race race =
        raceBySophontCode(TextServices::lowercased(code)).value_or(Race::custom(std::string(code)));
    return Candidate{race, *population};
}

}  // namespace

std::optional<Race> raceBySophontName(std::string_view lowerCaseName) {
    static const RaceTable table = {
        {"human", BuiltInRace::human},       {"humaniti", BuiltInRace::human},
        {"aslan", BuiltInRace::aslan},       {"vargr", BuiltInRace::vargr},
        {"droyne", BuiltInRace::droyne},     {"hiver", BuiltInRace::hiver},
        {"k'kree", BuiltInRace::kkree},      {"kkree", BuiltInRace::kkree},
        {"solomani", BuiltInRace::solomani}, {"zhodani", BuiltInRace::zhodani},
        {"vilani", BuiltInRace::vilani},
    };
    return lookUp(table, lowerCaseName);
}

// There is no entry for solomani or vilani, so a remark code meant for either would come out as a
// custom race.
std::optional<Race> raceBySophontCode(std::string_view lowerCaseCode) {
    static const RaceTable table = {
        {"huma", BuiltInRace::human},   {"asla", BuiltInRace::aslan}, {"varg", BuiltInRace::vargr},
        {"droy", BuiltInRace::droyne},  {"hive", BuiltInRace::hiver}, {"k'kr", BuiltInRace::kkree},
        {"zhod", BuiltInRace::zhodani},
    };
    return lookUp(table, lowerCaseCode);
}

std::optional<Race> raceForAllegianceCode(std::string_view code) {
    static const RaceTable table = {
        {"Im", BuiltInRace::human},    {"Hu", BuiltInRace::human},  {"Sw", BuiltInRace::human},
        {"Da", BuiltInRace::human},    {"Dn", BuiltInRace::human},  {"Fa", BuiltInRace::human},
        {"So", BuiltInRace::solomani}, {"Vi", BuiltInRace::vilani}, {"Zh", BuiltInRace::zhodani},
        {"As", BuiltInRace::aslan},    {"Kk", BuiltInRace::kkree},  {"Hv", BuiltInRace::hiver},
        {"Dr", BuiltInRace::droyne},   {"Va", BuiltInRace::vargr},
    };
    return lookUp(table, code);
}

std::optional<std::string_view> sophontCodeByRace(const Race& race) {
    // A custom race has no built-in value and therefore no code.
    const std::optional<BuiltInRace> builtIn = race.builtIn();
    if (!builtIn)
        return std::nullopt;
    switch (*builtIn) {
        case BuiltInRace::human:
            return "Huma";
        case BuiltInRace::aslan:
            return "Asla";
        case BuiltInRace::vargr:
            return "Varg";
        case BuiltInRace::droyne:
            return "Droy";
        case BuiltInRace::hiver:
            return "Hive";
        case BuiltInRace::kkree:
            return "K'kr";
        case BuiltInRace::zhodani:
            return "Zhod";
        // Solomani and vilani end here, although names and allegiance codes can yield them.
        default:
            return std::nullopt;
    }
}

std::optional<Race> raceFromRemarks(std::string_view remarks) {
    std::optional<Candidate> best;
    for (std::string_view token : splitAtBlanks(remarks)) {
        std::optional<Candidate> candidate = candidateOf(token);
        // For "Varg3 (Aslan) Huma9", vargr leads with 3, aslan replaces it with 9, and human, also
        // 9, does not displace aslan because the comparison is strict.
        if (candidate && (!best || candidate->population > best->population))
            best = std::move(candidate);
    }
    if (!best)
        return std::nullopt;
    return best->race;
}

std::optional<Race> raceFromAllegiance(std::string_view code) {
    if (code.empty())
        return std::nullopt;
    const Graphemes chars(code);
    const std::string_view lead = chars.slice(0, 2);
    // "NaHu" gives human through its "Hu". If characters 3 and 4 are unknown, the lookup below
    // tries the lead itself, and as the table holds neither "Na" nor "Cs" the answer is none.
    if ((lead == "Na" || lead == "Cs") && chars.size() >= 4) {
        if (std::optional<Race> race = raceForAllegianceCode(chars.slice(2, 2)))
            return race;
    }
    return raceForAllegianceCode(lead);
}

}  // namespace orv::TravellerMapImporter
