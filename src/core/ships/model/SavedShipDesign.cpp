/*
 * Converts a saved ship between its record and its JSON text, and hashes the record and its
 * header. Encoding checks the design and both dates before it writes the first key, then writes
 * the nine keys in sorted order. Full decoding goes through readSavedShipDesign, which throws on a
 * bad date, while header decoding scans the top level only and returns its failures. The record's
 * reader and both writers look up key names in kKeys by enum index.
 */
#include "core/ships/model/SavedShipDesign.h"

#include "core/model/HashRange.h"
#include "core/ships/model/ShipRecordJson.h"
#include "core/util/HashCombine.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonTopLevelScan.h"
#include "core/util/JsonWriter.h"

#include <array>
#include <optional>

namespace orv {

namespace {

// Each enumerator is the index of its name in kKeys: keyDesign is 3 and kKeys[3] is "design". A
// key added to one list must go into the other at the same place, or fields are read and written
// under the wrong names.
enum {
    keyConfigurationName,
    keyCreatedDate,
    keyDescription,
    keyDesign,
    keyId,
    keyImageFilenames,
    keyModifiedDate,
    keyShipName,
    keyTypeLabel,
};
constexpr std::array<std::string_view, 9> kKeys{
    "configurationName", "createdDate", "description", "design",   "id",
    "imageFilenames",    "modifiedDate", "shipName",   "typeLabel",
};
static_assert(inByteOrder(kKeys));

// The header's keys, in the order the scanner is asked for them.
enum { headerId, headerConfigurationName, headerTypeLabel, headerShipName, headerModifiedDate };
// Follows the enum above, not byte order: token i of the scanner belongs to kHeaderKeys[i], and
// the header enumerators index the strings taken from those tokens.
constexpr std::array<std::string_view, 5> kHeaderKeys{"id", "configurationName", "typeLabel", "shipName",
                                                      "modifiedDate"};

// Throws on a bad date because readSavedShipDesign returns a plain record and has no Result to
// carry a failure.
WholeSeconds requireDate(const JsonValue& value, std::string_view key) {
    const std::string_view text = value.asStringView(key);
    if (auto date = parseInternetDate(text))
        return *date;
    throw JsonDecodeError("\"" + std::string(key) + "\" is no date of the form 2025-02-03T09:05:07Z.");
}

// The order of the reads decides which key a failure names when several are wrong: with both id
// and createdDate damaged, it is the id.
SavedShipDesign readSavedShipDesign(const JsonValue& root) {
    const JsonMembers m(root.asObject("saved ship design"), kKeys);
    SavedShipDesign record;
    record.id = m.requireUuid(keyId);
    record.configurationName = m.requireString(keyConfigurationName);
    record.typeLabel = m.requireString(keyTypeLabel);
    record.shipName = m.requireString(keyShipName);
    record.description = m.requireString(keyDescription);
    record.design = readShipDesign(m.require(keyDesign));
    record.imageFilenames.clear();
    for (const JsonValue name : m.requireArray(keyImageFilenames))
        record.imageFilenames.push_back(name.asString("an element of \"imageFilenames\""));
    record.createdDate = requireDate(m.require(keyCreatedDate), kKeys[keyCreatedDate]);
    record.modifiedDate = requireDate(m.require(keyModifiedDate), kKeys[keyModifiedDate]);
    return record;
}

// The key goes into the failure text, so the user learns which of the two dates is out of range.
Result<std::string> dateText(WholeSeconds date, std::string_view key) {
    if (auto text = formatInternetDate(date))
        return *text;
    return fail("The ship's \"" + std::string(key) + "\" lies outside the years 0 to 9999, so it can't be written.");
}

// One sentence serves a missing key, a value that is no string, and a string that is no valid id
// or date.
Failure headerFailure(std::string_view key) {
    return fail("The ship's file has no \"" + std::string(key) + "\" of its type.");
}

}  // namespace

Result<std::string> encodeSavedShipDesign(const SavedShipDesign& record) {
    if (Status writable = checkWritable(record.design); !writable)
        return fail(writable.error());
    auto created = dateText(record.createdDate, kKeys[keyCreatedDate]);
    if (!created)
        return fail(created.error());
    auto modified = dateText(record.modifiedDate, kKeys[keyModifiedDate]);
    if (!modified)
        return fail(modified.error());
    // The calls below keep to the order of kKeys, from configurationName to typeLabel; a new key
    // belongs at its sorted place here too.
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    w.beginObject();
    w.field(kKeys[keyConfigurationName], record.configurationName);
    w.field(kKeys[keyCreatedDate], *created);
    w.field(kKeys[keyDescription], record.description);
    w.key(kKeys[keyDesign]);
    writeJson(w, record.design);
    w.field(kKeys[keyId], record.id);
    w.key(kKeys[keyImageFilenames]);
    w.beginArray();
    for (const std::string& name : record.imageFilenames)
        w.value(name);
    w.endArray();
    w.field(kKeys[keyModifiedDate], *modified);
    w.field(kKeys[keyShipName], record.shipName);
    w.field(kKeys[keyTypeLabel], record.typeLabel);
    w.endObject();
    return w.finish();
}

Result<SavedShipDesign> decodeSavedShipDesign(std::string_view text) {
    return decodeJson(text, [](const JsonValue& root) { return readSavedShipDesign(root); });
}

Result<SavedShipDesign::Header> decodeSavedShipDesignHeader(std::string_view text) {
    JsonTopLevelScanner scanner(kHeaderKeys);
    if (!scanner.feed(text) || !scanner.finish())
        return fail("The ship's file isn't one complete JSON object.");
    std::array<std::string, 5> strings;
    for (std::size_t i = 0; i < kHeaderKeys.size(); ++i) {
        const auto& token = scanner.token(i);
        if (!token)
            return headerFailure(kHeaderKeys[i]);
        // The token is the value's text as it stands in the file, still escaped. Only unescaped
        // text may go on to the id and date parsers or into the header.
        auto unescaped = unescapeJsonString(*token);
        if (!unescaped)
            return headerFailure(kHeaderKeys[i]);
        strings[i] = std::move(*unescaped);
    }
    // The id and the date are parsed only after all five strings are in, so a missing shipName is
    // reported before a malformed id.
    const auto id = Uuid::parse(strings[headerId]);
    if (!id)
        return headerFailure(kHeaderKeys[headerId]);
    const auto modified = parseInternetDate(strings[headerModifiedDate]);
    if (!modified)
        return headerFailure(kHeaderKeys[headerModifiedDate]);
    // The values must follow the order in which Header declares its members. The three names are
    // all strings, so swapping two would still compile and put them in the wrong fields.
    return SavedShipDesign::Header{*id, std::move(strings[headerConfigurationName]),
                                   std::move(strings[headerTypeLabel]), std::move(strings[headerShipName]),
                                   *modified};
}

void writeJson(JsonWriter& w, const SavedShipDesign::Header& header) {
    w.beginObject();
    w.field(kKeys[keyConfigurationName], header.configurationName);
    w.field(kKeys[keyId], header.id);
    // This writer has no Result to return, so a date that can't be formatted becomes an empty
    // string here, where encodeSavedShipDesign fails.
    w.field(kKeys[keyModifiedDate], formatInternetDate(header.modifiedDate).value_or(""));
    w.field(kKeys[keyShipName], header.shipName);
    w.field(kKeys[keyTypeLabel], header.typeLabel);
    w.endObject();
}

}  // namespace orv

// Covers all nine fields, as the defaulted equality does, so equal records get equal hashes. The
// dates go in as their tick counts since the epoch.
std::size_t std::hash<orv::SavedShipDesign>::operator()(const orv::SavedShipDesign& r) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, r.id);
    orv::hashField(seed, r.configurationName);
    orv::hashField(seed, r.typeLabel);
    orv::hashField(seed, r.shipName);
    orv::hashField(seed, r.description);
    orv::hashField(seed, r.design);
    orv::hashRange(seed, r.imageFilenames);
    orv::hashField(seed, r.createdDate.time_since_epoch().count());
    orv::hashField(seed, r.modifiedDate.time_since_epoch().count());
    return seed;
}

std::size_t std::hash<orv::SavedShipDesign::Header>::operator()(
    const orv::SavedShipDesign::Header& h) const noexcept {
    std::size_t seed = 0;
    orv::hashField(seed, h.id);
    orv::hashField(seed, h.configurationName);
    orv::hashField(seed, h.typeLabel);
    orv::hashField(seed, h.shipName);
    orv::hashField(seed, h.modifiedDate.time_since_epoch().count());
    return seed;
}
