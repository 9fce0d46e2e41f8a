/*
 * Turns one campaign into its JSON object and back. Reading looks up the known keys through a
 * table indexed by Key, puts defaults in place of missing optional values, has the notes read in
 * parallel, and at the end collects the keys the table lacks. Writing puts the current keys out in
 * a set order and the collected ones after them. Older forms are accepted on reading: a flag and a
 * number of days fill in for newer keys, while a roster that is not in the current form is carried
 * as raw JSON and written back unchanged.
 */
#include "core/campaign/CampaignJson.h"

#include "core/util/EnumText.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"
#include "core/util/Log.h"
#include "core/util/ParallelElements.h"
#include "core/util/ParallelRanges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Every key a campaign reads, the retired ones last; the index names each in readCampaign.
enum Key : std::size_t {
    kId,
    kCreated,
    kName,
    kCode,
    kDescription,
    kIsActive,
    kPlayers,
    kCommonCredits,
    kDate,
    kHex,
    kOrbit,
    kPlanetOrbit,
    kStarIndex,
    kTravelState,
    kHoursToLocation,
    kNotes,
    kUniverseID,
    kShipDesignID,
    kManifest,
    kTradeNegotiator,
    kTradeSteward,
    kTradeSupplierBrokerSkill,
    kDepartureLocationDescription,
    kMaintenanceAccruedMonth,
    kLifeSupportAccruedMonth,
    kFeedbackHistory,
    kLastFeedback,
    // These last two are read only as fallbacks for kTravelState and kHoursToLocation. writeJson
    // leaves them out, and since they count as known they do not reach unknownKeys either, so a
    // save drops them.
    kHyperspace,
    kDaysToLocation,
    // Sizes kKeys and the member lookup in readCampaign, so it has to stay last.
    kKeyCount
};

// Entry k is the name of enumerator k, so a key is added at the same place in both lists. Too few
// names would still compile, because std::array fills the rest with empty ones.
constexpr std::array<std::string_view, kKeyCount> kKeys = {
    "id",
    "created",
    "name",
    "code",
    "description",
    "isActive",
    "players",
    "commonCredits",
    "date",
    "hex",
    "orbit",
    "planetOrbit",
    "starIndex",
    "travelState",
    "hoursToLocation",
    "notes",
    "universeID",
    "shipDesignID",
    "manifest",
    "tradeNegotiator",
    "tradeSteward",
    "tradeSupplierBrokerSkill",
    "departureLocationDescription",
    "maintenanceAccruedMonth",
    "lifeSupportAccruedMonth",
    "feedbackHistory",
    "lastFeedback",
    "hyperspace",
    "daysToLocation",
};

// Retired names count as known too. What passes as unknown here is written back after the record's
// own keys, so a name missing from kKeys but written by writeJson would appear twice in the
// object.
bool isKnownKey(std::string_view key) {
    for (std::string_view known : kKeys) {
        if (key == known)
            return true;
    }
    return false;
}

// A present value must have the form the file uses: text for the list, a number for a backup. The
// other form, or a value that does not convert, throws rather than falling back to the current
// time.
RealTime readCreated(const std::optional<JsonValue>& value, const CampaignReading& reading) {
    if (!value) {
        // A backup stores fractions of a second, so the time is taken whole. For the list, 1000.75
        // becomes 1000, and the campaign compares equal after being saved and read again.
        if (reading.form == CreatedForm::referenceSeconds)
            return reading.now;
        // The list keeps whole seconds: a time it could not write back is not made here.
        return RealTime{std::floor(reading.now.secondsSinceReferenceDate)};
    }
    if (reading.form == CreatedForm::internetDateTime) {
        if (auto time = parseInternetDateTime(value->asStringView("created")))
            return *time;
        throw JsonDecodeError("The campaign's creation date isn't an ISO 8601 date and time in UTC.");
    }
    if (auto time = realTimeFromSeconds(value->asDouble("created")))
        return *time;
    throw JsonDecodeError("The campaign's creation date is outside the years 1 to 9999.");
}

// One element that throws JsonDecodeError discards all read so far, so that the caller can try
// another form on the same array. An empty array gives an empty list, not nullopt.
template <class T>
std::optional<std::vector<T>> readAllOrNone(const JsonArray& array, T (*read)(const JsonValue&)) {
    std::vector<T> list;
    list.reserve(array.size());
    try {
        for (const JsonValue element : array)
            list.push_back(read(element));
    } catch (const JsonDecodeError&) {
        return std::nullopt;
    }
    return list;
}

// Roster entries, else legacy records, else nothing; what is not read into `players` is kept.
void readRoster(const std::optional<JsonValue>& value, Campaign& campaign) {
    // A missing roster leaves playersAsRead unset, so the next write gives an array made from
    // `players`.
    if (!value)
        return;
    if (value->isArray()) {
        const JsonArray array = value->asArray();
        // The current form is tried first. Returning here leaves playersAsRead unset, which is
        // what makes writeJson write the entries from `players`.
        if (auto players = readAllOrNone(array, &readCampaignPlayer)) {
            campaign.players = std::move(*players);
            return;
        }
        campaign.legacyPlayers = readAllOrNone(array, &readPlayerInfo);
    }
    // Reached by legacy records, by arrays that read in neither form and by values that are no
    // array. With this text set, writeJson repeats it in place of `players`.
    campaign.playersAsRead = value->toJson();
}

// The newer key wins: when it is present, "hyperspace" is not even looked at. Without it, a true
// flag means hyperspace, and a false or missing one means landed.
TravelState readTravelState(const std::optional<JsonValue>& state,
                            const std::optional<JsonValue>& hyperspace) {
    if (state)
        return parseEnumOrThrow(state->asStringView("travelState"), &parseTravelState, "travel state");
    if (hyperspace && hyperspace->asBool("hyperspace"))
        return TravelState::hyperspace;
    return TravelState::landed;
}

// The finalizer of splitmix64: each input bit flips about half of the output bits.
std::uint64_t mix64(std::uint64_t x) {
    // Each step can be undone (a shift mixed in by xor, a multiplication by an odd number modulo
    // 2^64), so two different inputs never give the same output.
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Whether two notes share an id, in one pass over a table of twice their number. The slot of an
// id comes from its bytes mixed with a key drawn per run, so no file can aim them all at one.
bool hasRepeatedIds(const CampaignNotes& notes) {
    // Drawn once, on the first call. Campaigns are read on several threads, and C++ guarantees
    // that just one of them initialises a static local while the others wait.
    static const std::uint64_t key = [] {
        const Uuid seed = Uuid::random();
        std::uint64_t k = 0;
        std::memcpy(&k, seed.bytes().data(), 8);
        return k | 1;
    }();
    // The capacity is a power of two so that `& (capacity - 1)` can stand for a remainder. 100
    // notes need at least 200 slots and get 256. At least half of the slots stay empty, which is
    // what ends every probe below.
    std::size_t capacity = 16;
    while (capacity < 2 * notes.size())
        capacity *= 2;
    // Holds pointers into `notes`, which does not change during the pass.
    std::vector<const Uuid*> slots(capacity, nullptr);
    for (const CampaignNote& note : notes) {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::memcpy(&high, note.id.bytes().data(), 8);
        std::memcpy(&low, note.id.bytes().data() + 8, 8);
        // Every byte of the id reaches the slot's bits: ids that differ only in their last bytes
        // (numbered by some tool) would otherwise all probe one run of slots.
        const std::uint64_t h = mix64(mix64(high ^ key) ^ low);
        // Linear probing: start at the hashed slot, step by one and wrap from the last slot to the
        // first.
        for (std::size_t i = h & (capacity - 1);; i = (i + 1) & (capacity - 1)) {
            if (!slots[i]) {
                slots[i] = &note.id;
                break;
            }
            // Different ids can meet in one slot, so the whole id is compared before calling it a
            // repeat.
            if (*slots[i] == note.id)
                return true;
        }
    }
    return false;
}

// Rows are keyed by the note id: two notes with one id would open and edit together. Each note
// after the first with an id gets a fresh one.
void giveRepeatedIdsAfresh(CampaignNotes& notes, const Campaign& campaign, Log* log) {
    // `ids` holds every id of the log, so a fresh one cannot collide with a note further on;
    // `seen` holds only those passed so far. With ids A, B, A the third note fails to enter `seen`
    // and gets a new id, which goes into both sets.
    std::unordered_set<Uuid> ids;
    ids.reserve(notes.size());
    for (const CampaignNote& note : notes)
        ids.insert(note.id);
    std::unordered_set<Uuid> seen;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        if (seen.insert(notes[i].id).second)
            continue;
        CampaignNote& note = notes.mutableAt(i);
        const Uuid repeated = note.id;
        do
            note.id = Uuid::random();
        while (!ids.insert(note.id).second);
        seen.insert(note.id);
        if (log)
            log->write("Note " + std::to_string(note.number) + " of campaign " + campaign.code +
                       " repeated the id " + repeated.toString() + "; it was given the id " +
                       note.id.toString());
    }
}

// A long log is read on several threads: its notes are independent of each other.
constexpr std::size_t kNotesPerThread = 2000;

// Gives the notes in file order whichever thread finishes first, as each is stored at its
// element's index.
CampaignNotes readNotes(const JsonArray& array, const Campaign& campaign, Log* log) {
    std::vector<JsonValue> elements;
    elements.reserve(array.size());
    for (const JsonValue element : array)
        elements.push_back(element);
    // Sized in advance: each range writes only its own indices and the vector never grows, so the
    // threads need no lock.
    std::vector<CampaignNotes::Slot> slots(elements.size());
    forEachRangeInParallel(elements.size(), parallelWriteThreads(), kNotesPerThread,
                           [&](std::size_t begin, std::size_t end) {
                               for (std::size_t i = begin; i < end; ++i)
                                   slots[i] = std::make_shared<CampaignNote>(readCampaignNote(elements[i]));
                           });
    auto notes = CampaignNotes::adopt(std::move(slots));
    // The cheap check comes first, so the two id sets are built only for a log that does have a
    // repeat.
    if (hasRepeatedIds(notes))
        giveRepeatedIdsAfresh(notes, campaign, log);
    return notes;
}

// The key is written even when there is no value, unlike the optional ids and the departure
// description, which writeJson leaves out.
template <class T>
void writeOptionalOrNull(JsonWriter& w, std::string_view key, const std::optional<T>& value) {
    w.key(key);
    if (value)
        writeJson(w, *value);
    else
        w.null();
}

}  // namespace

// Members are read one by one into a record that starts with its own defaults; a missing optional
// member either leaves that default or takes the value given here. Any JsonDecodeError leaves the
// function, so no half-read campaign is returned.
Campaign readCampaign(const JsonValue& json, const CampaignReading& reading) {
    const JsonObject object = json.asObject("campaign");
    const JsonMembers<kKeyCount> o(object, kKeys);
    Campaign c;
    c.id = o.requireUuid(kId);
    c.name = o.requireString(kName);
    c.code = o.requireString(kCode);
    c.date = readUniverseDate(o.require(kDate));
    c.created = readCreated(o.get(kCreated), reading);
    if (auto description = o.optString(kDescription))
        c.description = std::move(*description);
    // A campaign without the key counts as active.
    c.isActive = o.boolOr(kIsActive, true);
    readRoster(o.get(kPlayers), c);
    c.commonCredits = o.intOr(kCommonCredits, 0);
    if (auto hex = o.get(kHex))
        c.hex = readHexData(*hex);
    if (auto orbit = o.get(kOrbit))
        c.orbit = readOrbits(*orbit);
    if (auto orbit = o.get(kPlanetOrbit))
        c.planetOrbit = readPlanetOrbits(*orbit);
    c.starIndex = o.intOr(kStarIndex, 0);
    c.travelState = readTravelState(o.get(kTravelState), o.get(kHyperspace));
    // Hours win over days when both are present. 2.5 days become 60 hours, and writeJson then
    // writes them under the hours key.
    if (auto hours = o.optDouble(kHoursToLocation))
        c.hoursToLocation = *hours;
    else if (auto days = o.optDouble(kDaysToLocation))
        c.hoursToLocation = *days * 24.0;
    // Has to come after `code` is read, since the log line about a repeated note id names the
    // campaign by it.
    if (auto notes = o.optArray(kNotes))
        c.notes = readNotes(*notes, c, reading.log);
    c.universeID = o.optUuid(kUniverseID);
    c.shipDesignID = o.optUuid(kShipDesignID);
    if (auto manifest = o.get(kManifest))
        c.manifest = readShipManifest(*manifest);
    if (auto source = o.get(kTradeNegotiator))
        c.tradeNegotiator = readTradeSkillSource(*source);
    if (auto source = o.get(kTradeSteward))
        c.tradeSteward = readTradeSkillSource(*source);
    // A missing skill reads as 2, and a missing accrued month below as -1. Both are written out as
    // plain numbers by the next save.
    c.tradeSupplierBrokerSkill = o.intOr(kTradeSupplierBrokerSkill, 2);
    c.departureLocationDescription = o.optString(kDepartureLocationDescription);
    c.maintenanceAccruedMonth = o.intOr(kMaintenanceAccruedMonth, -1);
    c.lifeSupportAccruedMonth = o.intOr(kLifeSupportAccruedMonth, -1);
    if (auto history = o.optArray(kFeedbackHistory)) {
        c.feedbackHistory.reserve(history->size());
        for (const JsonValue message : *history)
            c.feedbackHistory.push_back(message.asString("feedback message"));
    }
    if (auto feedback = o.optString(kLastFeedback))
        c.lastFeedback = std::move(*feedback);
    // A large hours value read from days can overflow to infinity, which no file can hold.
    zeroNonFiniteNumbers(c);

    // Walks the object itself, so unknown keys keep their order, each with its value as JSON text.
    for (const auto [key, value] : object) {
        if (!isKnownKey(key))
            c.unknownKeys.emplace_back(key, value.toJson());
    }
    return c;
}

// The order of the calls is the order of keys in the file. Each w.key must be followed by exactly
// one value.
void writeJson(JsonWriter& w, const Campaign& c, CreatedForm form) {
    w.beginObject();
    w.field(kKeys[kId], c.id);
    if (form == CreatedForm::internetDateTime)
        w.field(kKeys[kCreated], internetDateTime(c.created));
    else
        w.field(kKeys[kCreated], c.created.secondsSinceReferenceDate);
    w.field(kKeys[kName], c.name);
    w.field(kKeys[kCode], c.code);
    w.field(kKeys[kDescription], c.description);
    w.field(kKeys[kIsActive], c.isActive);
    w.key(kKeys[kPlayers]);
    // The raw roster takes precedence even if `players` has entries. Code that changes `players`
    // must clear playersAsRead, or the change is not written.
    if (c.playersAsRead) {
        w.rawJson(*c.playersAsRead);
    } else {
        w.beginArray();
        for (const CampaignPlayer& player : c.players)
            writeJson(w, player);
        w.endArray();
    }
    w.field(kKeys[kCommonCredits], c.commonCredits);
    w.key(kKeys[kDate]);
    writeJson(w, c.date);
    writeOptionalOrNull(w, kKeys[kHex], c.hex);
    writeOptionalOrNull(w, kKeys[kOrbit], c.orbit);
    writeOptionalOrNull(w, kKeys[kPlanetOrbit], c.planetOrbit);
    w.field(kKeys[kStarIndex], c.starIndex);
    w.field(kKeys[kTravelState], toString(c.travelState));
    w.field(kKeys[kHoursToLocation], c.hoursToLocation);
    w.key(kKeys[kNotes]);
    w.beginArray();
    for (const CampaignNote& note : c.notes)
        writeJson(w, note);
    w.endArray();
    // An unset id leaves the key out altogether instead of writing null.
    if (c.universeID)
        w.field(kKeys[kUniverseID], *c.universeID);
    if (c.shipDesignID)
        w.field(kKeys[kShipDesignID], *c.shipDesignID);
    w.key(kKeys[kManifest]);
    writeJson(w, c.manifest);
    w.key(kKeys[kTradeNegotiator]);
    writeJson(w, c.tradeNegotiator);
    w.key(kKeys[kTradeSteward]);
    writeJson(w, c.tradeSteward);
    w.field(kKeys[kTradeSupplierBrokerSkill], c.tradeSupplierBrokerSkill);
    if (c.departureLocationDescription)
        w.field(kKeys[kDepartureLocationDescription], *c.departureLocationDescription);
    w.field(kKeys[kMaintenanceAccruedMonth], c.maintenanceAccruedMonth);
    w.field(kKeys[kLifeSupportAccruedMonth], c.lifeSupportAccruedMonth);
    w.key(kKeys[kFeedbackHistory]);
    w.beginArray();
    for (const std::string& message : c.feedbackHistory)
        w.value(message);
    w.endArray();
    w.field(kKeys[kLastFeedback], c.lastFeedback);
    for (const auto& [key, value] : c.unknownKeys) {
        w.key(key);
        w.rawJson(value);
    }
    w.endObject();
}

}  // namespace orv
