/*
 * Reads and writes a Traveller as JSON, derives its short display texts, looks up skill ranks and
 * counts training weeks. Reading starts from a default Traveller and replaces its values key by
 * key, with the base characteristics read before the current ones that fall back on them. Lists
 * pass through one pair of templates that hand each element to its own type's reader or writer.
 * The subtitle is built on the UPP text. Keys must be spelled alike in the reader and the writer,
 * or a value is lost on the next load.
 */
#include "core/travellers/Traveller.h"

#include "core/model/ExtendedHex.h"
#include "core/util/CheckedMath.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/TextServices.h"

namespace orv {

namespace {

// Appends the elements under the key to the list, turning each into a T with the given reader. A
// missing key leaves the list as it was, which is empty for a new Traveller.
template <class T>
void readList(const JsonObject& o, std::string_view key, std::vector<T>& out, T (*read)(const JsonValue&)) {
    auto array = o.optArray(key);
    if (!array)
        return;
    out.reserve(array->size());
    for (JsonValue element : *array)
        out.push_back(read(element));
}

// An empty list is still written, as an empty array, so its key is present in the output.
template <class T>
void writeList(JsonWriter& w, std::string_view key, const std::vector<T>& list) {
    w.key(key);
    w.beginArray();
    for (const T& element : list)
        writeJson(w, element);
    w.endArray();
}

template <class T>
void hashList(std::size_t& seed, const std::vector<T>& list) {
    hashField(seed, list.size());
    for (const T& element : list)
        hashField(seed, element);
}

// The retired membership key: anything but a Boolean reads as no membership.
bool legacyMembership(const JsonObject& o) {
    auto jtas = o.get("jtas");
    // The type is tested before the value is taken, so a number or a text under this key gives
    // false.
    return jtas && jtas->isBool() && jtas->asBool("jtas");
}

}  // namespace

std::int64_t Traveller::skillLevel(std::string_view skillName) const {
    for (const Skill& skill : skills) {
        // Only the name is compared, not the speciality. With Gun Combat (slug) 1 listed before
        // Gun Combat (any) 3, the answer is 1.
        if (TextServices::compareCaseInsensitive(skill.name, skillName) == std::weak_ordering::equivalent) {
            return skill.rank;
        }
    }
    return -3;
}

std::string uppString(const Traveller& t) {
    std::string text = "UPP ";
    // The order of this list is the order of the digits. A Traveller with default values gives
    // "UPP 777777".
    for (std::int64_t value : {t.str, t.dex, t.end, t.int_, t.edu, t.soc})
        text += eHexDigit(value);
    if (t.psi >= 1)
        text += "-" + eHexDigit(t.psi);
    return text;
}

std::string travellerSubtitle(const Traveller& t) {
    std::vector<std::string> parts{uppString(t)};
    // Lowercasing first means "HUMAN" is left out as well as "Human".
    if (!t.species.empty() && TextServices::lowercased(t.species) != "human")
        parts.push_back(t.species);
    // Counts characters as a reader sees them, not bytes, so accented letters do not push a title
    // over the limit. The two tests below split at 14 and 15, so a title is added once at most.
    const std::size_t titleLength = TextServices::graphemeCount(t.title);
    if (!t.title.empty() && titleLength <= 14)
        parts.push_back(t.title);
    if (t.npc)
        parts.emplace_back("NPC");
    if (titleLength >= 15)
        parts.push_back("\n" + t.title);
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += " \u00B7 ";
        text += parts[i];
    }
    return text;
}

void addTrainingWeek(Traveller& t) {
    if (t.training.name.empty() || t.pendingEDUCheck)
        return;
    // Saturating, because the count may come from a file and could already be at the top of its
    // range.
    t.weeks = saturatingAdd(t.weeks, 1);
    if (t.weeks >= 8) {
        // Subtracts instead of resetting, so surplus weeks carry over: a loaded count of 10
        // becomes 11, then 3. From 7 it becomes 8, then 0. The flag set next stops further
        // counting until it is cleared elsewhere.
        t.weeks -= 8;
        t.pendingEDUCheck = true;
    }
}

Traveller readTraveller(const JsonValue& json) {
    const JsonObject o = json.asObject("Traveller");
    Traveller t;
    // Without an id in the data, the random one from the default Traveller stays.
    if (auto id = o.optUuid("id"))
        t.id = *id;
    t.name = o.stringOr("name", "");
    t.title = o.stringOr("title", "");
    t.species = o.stringOr("species", "Human");
    t.gender = o.stringOr("gender", "");
    t.age = o.intOr("age", 18);
    t.str = o.intOr("str", 7);
    t.dex = o.intOr("dex", 7);
    t.end = o.intOr("end", 7);
    t.int_ = o.intOr("int", 7);
    t.edu = o.intOr("edu", 7);
    t.soc = o.intOr("soc", 7);
    t.psi = o.intOr("psi", 0);
    // Current values default to the base values just read.
    t.currentSTR = o.intOr("currentSTR", t.str);
    // The fallback is the value just read, not 7: data with "dex" 9 and no "currentDEX" gives 9
    // for both.
    t.currentDEX = o.intOr("currentDEX", t.dex);
    t.currentEND = o.intOr("currentEND", t.end);
    t.currentINT = o.intOr("currentINT", t.int_);
    t.currentEDU = o.intOr("currentEDU", t.edu);
    t.currentSOC = o.intOr("currentSOC", t.soc);
    t.currentPSI = o.intOr("currentPSI", t.psi);
    readList(o, "skills", t.skills, &readSkill);
    readList(o, "weapons", t.weapons, &readWeapon);
    readList(o, "armour", t.armour, &readArmour);
    readList(o, "equipment", t.equipment, &readEquipment);
    readList(o, "augments", t.augments, &readAugment);
    readList(o, "resources", t.resources, &readResource);
    t.cash = o.intOr("cash", 0);
    t.pension = o.intOr("pension", 0);
    t.monthlyPayment = o.intOr("monthlyPayment", 0);
    t.bank = o.intOr("bank", 0);
    t.debt = o.intOr("debt", 0);
    t.livingExpenses = o.intOr("livingExpenses", 0);
    // The key may be missing, but when it is there readSkill asks for all of a skill's keys.
    if (auto training = o.get("training"))
        t.training = readSkill(*training);
    t.weeks = o.intOr("weeks", 0);
    t.studyPeriod = o.intOr("studyPeriod", 0);
    t.pendingEDUCheck = o.boolOr("pendingEDUCheck", false);
    t.notes = o.stringOr("notes", "");
    t.pictureName = o.stringOr("pictureName", "");
    t.location = o.stringOr("location", "");
    t.adventure = o.stringOr("adventure", "");
    // The newer key wins even when it holds false; the retired one is consulted only when optBool
    // yields nothing.
    if (auto member = o.optBool("tasMembership")) {
        t.tasMembership = *member;
    } else {
        t.tasMembership = legacyMembership(o);
    }
    t.npc = o.boolOr("npc", false);
    t.navalRank = o.intOr("navalRank", 0);
    t.scoutRank = o.intOr("scoutRank", 0);
    t.salary = o.intOr("salary", 0);
    return t;
}

void writeJson(JsonWriter& w, const Traveller& t) {
    w.beginObject();
    w.field("id", t.id);
    w.field("name", t.name);
    w.field("title", t.title);
    w.field("species", t.species);
    w.field("gender", t.gender);
    w.field("age", t.age);
    w.field("str", t.str);
    w.field("dex", t.dex);
    w.field("end", t.end);
    w.field("int", t.int_);
    w.field("edu", t.edu);
    w.field("soc", t.soc);
    w.field("psi", t.psi);
    w.field("currentSTR", t.currentSTR);
    w.field("currentDEX", t.currentDEX);
    w.field("currentEND", t.currentEND);
    w.field("currentINT", t.currentINT);
    w.field("currentEDU", t.currentEDU);
    w.field("currentSOC", t.currentSOC);
    w.field("currentPSI", t.currentPSI);
    writeList(w, "skills", t.skills);
    writeList(w, "weapons", t.weapons);
    writeList(w, "armour", t.armour);
    writeList(w, "equipment", t.equipment);
    writeList(w, "augments", t.augments);
    writeList(w, "resources", t.resources);
    w.field("cash", t.cash);
    w.field("pension", t.pension);
    w.field("monthlyPayment", t.monthlyPayment);
    w.field("bank", t.bank);
    w.field("debt", t.debt);
    w.field("livingExpenses", t.livingExpenses);
    // Written even when nothing is in training, as a full skill with an empty name, which
    // readSkill can read back.
    w.key("training");
    writeJson(w, t.training);
    w.field("weeks", t.weeks);
    w.field("studyPeriod", t.studyPeriod);
    w.field("pendingEDUCheck", t.pendingEDUCheck);
    w.field("notes", t.notes);
    w.field("pictureName", t.pictureName);
    w.field("location", t.location);
    w.field("adventure", t.adventure);
    w.field("tasMembership", t.tasMembership);
    w.field("npc", t.npc);
    w.field("navalRank", t.navalRank);
    w.field("scoutRank", t.scoutRank);
    w.field("salary", t.salary);
    w.endObject();
}

}  // namespace orv
