#include "core/universe/UniverseFile.h"

#include "core/map/MapTransform.h"
#include "core/map/MapViewMode.h"
#include "core/util/FileIO.h"
#include "core/util/JsonFile.h"
#include "core/util/JsonMemberStream.h"
#include "core/util/JsonTopLevelScan.h"
#include "core/util/JsonWriter.h"
#include "core/util/MessageText.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv {

namespace {

constexpr std::string_view kSchemaVersionKey = "schemaVersion";

// The stored field with that key; memory-only fields have none.
std::optional<UniverseField> storedFieldNamed(std::string_view key) {
    for (const auto& info : kUniverseFields)
        if (info.file != FieldStorage::memory && info.key == key)
            return info.field;
    return std::nullopt;
}

// --- reading, by the field's type ---

HexData readRecord(const JsonValue& v, std::type_identity<HexData>) {
    return readHexData(v);
}
Faction readRecord(const JsonValue& v, std::type_identity<Faction>) {
    return readFaction(v);
}
FactionList readRecord(const JsonValue& v, std::type_identity<FactionList>) {
    return readFactionList(v);
}
Traveller readRecord(const JsonValue& v, std::type_identity<Traveller>) {
    return readTraveller(v);
}
Rutter readRecord(const JsonValue& v, std::type_identity<Rutter>) {
    return readRutter(v);
}
Nebula readRecord(const JsonValue& v, std::type_identity<Nebula>) {
    return readNebula(v);
}
Region readRecord(const JsonValue& v, std::type_identity<Region>) {
    return readRegion(v);
}
StarmapLabel readRecord(const JsonValue& v, std::type_identity<StarmapLabel>) {
    return readStarmapLabel(v);
}
SectorInfo readRecord(const JsonValue& v, std::type_identity<SectorInfo>) {
    return readSectorInfo(v);
}

template <class T>
std::vector<T> readList(const JsonValue& value, std::string_view what) {
    const auto array = value.asArray(what);
    std::vector<T> out;
    out.reserve(array.size());
    for (const JsonValue element : array) {
        if constexpr (std::is_same_v<T, Uuid> || std::is_same_v<T, std::string>) {
            // Plain elements are named by the list, as records name their own keys.
            if constexpr (std::is_same_v<T, Uuid>)
                out.push_back(element.asUuid(what));
            else
                out.push_back(element.asString(what));
        } else {
            out.push_back(readRecord(element, std::type_identity<T>{}));
        }
    }
    return out;
}

void readInto(const JsonValue& v, std::string_view what, Uuid& out) {
    out = v.asUuid(what);
}
void readInto(const JsonValue& v, std::string_view what, std::string& out) {
    out = v.asString(what);
}
void readInto(const JsonValue& v, std::string_view what, bool& out) {
    out = v.asBool(what);
}
void readInto(const JsonValue& v, std::string_view, MapViewMode& out) {
    out = readMapViewMode(v);
}
void readInto(const JsonValue& v, std::string_view, std::optional<MapTransform>& out) {
    out = readMapTransform(v);
}
void readInto(const JsonValue& v, std::string_view, std::set<TradeClass>& out) {
    auto codes = readTradeClassList(v);
    out = std::set<TradeClass>(codes.begin(), codes.end());
}
void readInto(const JsonValue& v, std::string_view, TradeMarketList& out) {
    out = readTradeMarketList(v);
}
template <class T>
void readInto(const JsonValue& v, std::string_view what, std::vector<T>& out) {
    out = readList<T>(v, what);
}
template <class T, class Items, class Place>
void readInto(const JsonValue& v, std::string_view what, RecordList<T, Items, Place>& out) {
    out.assign(readList<T>(v, what));
}
// Sets are written as arrays; repeated elements collapse.
template <class T>
void readInto(const JsonValue& v, std::string_view what, std::set<T>& out) {
    auto list = readList<T>(v, what);
    out = std::set<T>(list.begin(), list.end());
}

template <FieldStorage File, class T>
void readField(const JsonValue& value, std::string_view what, T& out) {
    if constexpr (File == FieldStorage::stored) {
        readInto(value, what, out);
    } else if constexpr (File == FieldStorage::lenient) {
        // A malformed value loses this field, never the universe.
        try {
            readInto(value, what, out);
        } catch (const JsonDecodeError&) {
            out = T{};
        }
    }
}

// One more record at the end of a record list, read from `value`; other fields take none.
template <class Stored>
void appendRecordTo(Stored&, const JsonValue&) {}
template <class T, class Items, class Place>
void appendRecordTo(RecordList<T, Items, Place>& list, const JsonValue& value) {
    list.rewriteItems().push_back(readRecord(value, std::type_identity<T>{}));
}
void appendRecordTo(TradeMarketList& list, const JsonValue& value) {
    list.appendRead(value);
}

// The fields whose arrays the streaming reader takes an element at a time: each element is
// parsed on its own, a small text rather than the whole array.
bool readsElementByElement(UniverseField field) {
    return hasRecordIds(field) || field == UniverseField::tradeMarkets;
}

// --- writing, by the field's type ---

void writeElement(JsonWriter& w, const std::string& text) {
    w.value(text);
}
void writeElement(JsonWriter& w, const Uuid& id) {
    w.value(id);
}
template <class T>
void writeElement(JsonWriter& w, const T& record) {
    writeJson(w, record);
}

void writeValue(JsonWriter& w, const Uuid& id) {
    w.value(id);
}
void writeValue(JsonWriter& w, const std::string& text) {
    w.value(text);
}
void writeValue(JsonWriter& w, bool flag) {
    w.value(flag);
}
void writeValue(JsonWriter& w, MapViewMode mode) {
    writeJson(w, mode);
}
void writeValue(JsonWriter& w, const TradeMarketList& markets) {
    writeJson(w, markets);
}
template <class List>
void writeValue(JsonWriter& w, const List& list) {
    w.beginArray();
    for (const auto& element : list)
        writeElement(w, element);
    w.endArray();
}

template <FieldStorage File, class T>
void writeField(JsonWriter& w, std::string_view key, const T& value) {
    if constexpr (File != FieldStorage::memory) {
        w.key(key);
        writeValue(w, value);
    }
}
// An optional value writes no key when there is none.
template <FieldStorage File, class T>
void writeField(JsonWriter& w, std::string_view key, const std::optional<T>& value) {
    if constexpr (File != FieldStorage::memory) {
        if (value) {
            w.key(key);
            writeJson(w, *value);
        }
    }
}

// Refuses a version above ours, and one that is no whole number in range: no version of ours
// wrote it, so it may be anything.
void checkSchemaVersion(const JsonValue& version) {
    if (!version.isInt())
        throw UniverseLoadError(std::nullopt);
    if (const std::int64_t number = version.asInt(); number > kUniverseSchemaVersion)
        throw UniverseLoadError(number);
}

}  // namespace

namespace {

// Whether a "schemaVersion" written as `token` (absent: none) makes its file one to leave alone.
bool isNewerSchemaToken(const std::optional<std::string>& token) {
    if (!token)
        return false;
    auto version = JsonDocument::parse(*token);
    if (!version)
        return true;  // a version this reader cannot even parse is none of ours
    if (version->root().isNull())
        return false;
    try {
        checkSchemaVersion(version->root());
    } catch (const UniverseLoadError&) {
        return true;
    }
    return false;
}

// The summary of a complete JSON object whose top-level "id", "name" and "schemaVersion" are
// written as these tokens.
UniverseFileSummary summaryOf(const std::optional<std::string>& idToken,
                              const std::optional<std::string>& nameToken,
                              const std::optional<std::string>& schemaToken) {
    UniverseFileSummary summary;
    summary.newer = isNewerSchemaToken(schemaToken);
    auto id = idToken ? unescapeJsonString(*idToken) : std::nullopt;
    auto name = nameToken ? unescapeJsonString(*nameToken) : std::nullopt;
    if (id && name) {
        if (auto parsed = Uuid::parse(*id))
            summary.header = VelmariUniverse::Header{*parsed, std::move(*name)};
    }
    return summary;
}

}  // namespace

bool isNewerUniverseFile(const std::filesystem::path& path) {
    return isNewerSchemaToken(scanTopLevelTokenInFile(path, kSchemaVersionKey));
}

std::optional<UniverseFileSummary> summarizeUniverseFile(const std::filesystem::path& path) {
    static constexpr std::array<std::string_view, 3> keys = {"id", "name", kSchemaVersionKey};
    JsonTopLevelScanner scanner(keys);
    const auto scanned = scanJsonFile(path, scanner);
    if (!scanned)
        return std::nullopt;
    if (!*scanned)
        return UniverseFileSummary{};  // not JSON: no header, and not newer (it is corrupt)
    return summaryOf(scanner.token(0), scanner.token(1), scanner.token(2));
}

UniverseLoadError::UniverseLoadError(std::optional<std::int64_t> schemaVersion)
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
    if (auto version = object.get(kSchemaVersionKey))
        checkSchemaVersion(*version);

    auto universe = VelmariUniverse::make();
    VelmariUniverse& u = *universe;
    std::bitset<kUniverseFieldCount> seen;
    for (const auto& [name, value] : object) {
        const auto field = storedFieldNamed(name);
        if (!field)
            continue;  // unknown keys, and the schema version read above
        const auto index = static_cast<std::size_t>(*field);
        if (seen[index])
            continue;  // a repeated key: the first one counts
        seen[index] = true;
        if (value.isNull())
            continue;  // null reads as missing
        switch (*field) {
#define ORV_READ_FIELD(name, setter, Type, initial, change, save, file) \
    case UniverseField::name:                                           \
        readField<FieldStorage::file>(value, #name, u.name##_);         \
        break;
            ORV_UNIVERSE_FIELDS(ORV_READ_FIELD)
#undef ORV_READ_FIELD
        }
    }
    u.resolveLegacyRutterFactions();
    u.resolveLegacyWorldFactions();
    return universe;
}

namespace {

// The top-level members in the order of their keys, so that the writer holds none of the
// document back: only each record, while it is written, waits for its keys to be put in order.
struct TopLevelMember {
    std::string_view key;
    void (*write)(JsonWriter&, const VelmariUniverse&);
};

const std::vector<TopLevelMember>& topLevelMembersInKeyOrder() {
    static const std::vector<TopLevelMember> members = [] {
        std::vector<TopLevelMember> m = {{kSchemaVersionKey,
                                          [](JsonWriter& w, const VelmariUniverse&) {
                                              w.field(kSchemaVersionKey, kUniverseSchemaVersion);
                                          }},
#define ORV_WRITE_FIELD(name, setter, Type, initial, change, save, file) \
    {#name,                                                              \
     [](JsonWriter& w, const VelmariUniverse& u) { writeField<FieldStorage::file>(w, #name, u.name()); }},
                                         ORV_UNIVERSE_FIELDS(ORV_WRITE_FIELD)
#undef ORV_WRITE_FIELD
        };
        std::stable_sort(m.begin(), m.end(),
                         [](const TopLevelMember& a, const TopLevelMember& b) { return a.key < b.key; });
        return m;
    }();
    return members;
}

}  // namespace

void writeJson(JsonWriter& w, const VelmariUniverse& u) {
    w.beginObjectInKeyOrder();
    for (const TopLevelMember& member : topLevelMembersInKeyOrder())
        member.write(w, u);
    w.endObject();
}

void writeJson(JsonWriter& w, const VelmariUniverse& u, const std::function<void(JsonWriter&)>& writeData) {
    w.beginObjectInKeyOrder();
    for (const TopLevelMember& member : topLevelMembersInKeyOrder()) {
        if (member.key == "data") {
            w.key(member.key);
            writeData(w);
        } else {
            member.write(w, u);
        }
    }
    w.endObject();
}

Result<std::string> encodeUniverse(const VelmariUniverse& universe) {
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    writeJson(w, universe);
    return w.finish();
}

Status writeUniverseFile(const std::filesystem::path& path, const VelmariUniverse& universe) {
    return writeSortedJsonFile(path, [&](JsonWriter& w) { writeJson(w, universe); });
}

Status writeSortedJsonFile(const std::filesystem::path& path, const std::function<void(JsonWriter&)>& write) {
    return writeJsonFileAtomically(path, JsonWriter::KeyOrder::Sorted, write);
}

namespace {

Result<std::shared_ptr<VelmariUniverse>> readDocument(Result<JsonDocument> document) {
    if (!document)
        return fail(document.error());
    try {
        return readVelmariUniverse(document->root());
    } catch (const UniverseLoadError& e) {
        return fail(e.what(), FailureKind::newerVersion);
    } catch (const JsonDecodeError& e) {
        return fail(e.what());
    }
}

std::optional<VelmariUniverse::Header> headerOf(bool scanned,
                                                std::array<std::optional<std::string>, 2>& found) {
    if (!scanned || !found[0] || !found[1])
        return std::nullopt;
    auto id = Uuid::parse(*found[0]);
    if (!id)
        return std::nullopt;
    return VelmariUniverse::Header{*id, std::move(*found[1])};
}

constexpr std::array<std::string_view, 2> kHeaderKeys = {"id", "name"};

}  // namespace

// Reads a universe file as it arrives in pieces, one member at a time and each record of the
// record lists on its own, so that a large file is never held whole, nor parsed into one tree:
// the same rules as readVelmariUniverse, in the same order of precedence (a text that is no
// JSON, then a newer schema, then the first malformed value in the order of the file).
class UniverseFileReader final : public JsonMemberSink {
public:
    Take take(std::string_view key) override {
        current_.reset();
        schema_ = false;
        headerText_ = key == "id" && !idText_ ? &idText_ : key == "name" && !nameText_ ? &nameText_ : nullptr;
        if (key == kSchemaVersionKey) {
            schema_ = !schemaText_.has_value();
            return Take::whole;
        }
        const auto field = storedFieldNamed(key);
        // Unknown keys and repeated ones are still parsed, so that a text the reader takes is
        // always JSON throughout.
        if (!field || seen_[static_cast<std::size_t>(*field)])
            return Take::whole;
        seen_[static_cast<std::size_t>(*field)] = true;
        current_ = field;
        return readsElementByElement(*field) ? Take::elements : Take::whole;
    }

    void value(std::string_view text) override {
        if (headerText_)
            *headerText_ = std::string(text);
        if (!parse(text))
            return;
        if (schema_)
            schemaText_ = std::string(text);
        if (!current_ || error_)
            return;
        const JsonValue root = document_.root();
        if (root.isNull())
            return;  // null reads as missing
        try {
            readNamedField(*current_, root);
        } catch (const JsonDecodeError& e) {
            error_ = e.what();
        }
    }

    void element(std::string_view text) override {
        if (!parse(text) || !current_ || error_)
            return;
        try {
            appendRecord(*current_, document_.root());
        } catch (const JsonDecodeError& e) {
            error_ = e.what();
        }
    }

    void elementsEnd() override {}

    // The universe read, or the failure; nullopt for a text that holds no object at all, whose
    // failure the whole-text reader words.
    std::optional<Result<std::shared_ptr<VelmariUniverse>>> finish(JsonMemberStream& stream) {
        switch (stream.finish()) {
            case JsonMemberStream::Outcome::notAnObject:
                return std::nullopt;
            case JsonMemberStream::Outcome::malformed:
                return fail("The data isn't valid JSON" + reasonInParentheses(stream.failure()) + ".");
            case JsonMemberStream::Outcome::object:
                break;
        }
        if (syntaxError_)
            return fail(*syntaxError_);
        try {
            if (schemaText_) {
                auto version = JsonDocument::parse(*schemaText_);
                if (version && !version->root().isNull())
                    checkSchemaVersion(version->root());
            }
        } catch (const UniverseLoadError& e) {
            return fail(e.what(), FailureKind::newerVersion);
        }
        if (error_)
            return fail(*error_);
        try {
            universe_->resolveLegacyRutterFactions();
            universe_->resolveLegacyWorldFactions();  // decodes the older faction records
        } catch (const JsonDecodeError& e) {
            return fail(e.what());
        }
        return universe_;
    }

    // After a read that succeeded: what summarizeUniverseFile says of the same text.
    UniverseFileSummary summary() const { return summaryOf(idText_, nameText_, schemaText_); }

private:
    bool parse(std::string_view text) {
        if (syntaxError_)
            return false;
        if (auto parsed = document_.reparse(text); !parsed) {
            syntaxError_ = parsed.error();
            return false;
        }
        return true;
    }

    void readNamedField(UniverseField field, const JsonValue& value) {
        VelmariUniverse& u = *universe_;
        switch (field) {
#define ORV_READ_FIELD(name, setter, Type, initial, change, save, file) \
    case UniverseField::name:                                           \
        readField<FieldStorage::file>(value, #name, u.name##_);         \
        break;
            ORV_UNIVERSE_FIELDS(ORV_READ_FIELD)
#undef ORV_READ_FIELD
        }
    }

    void appendRecord(UniverseField field, const JsonValue& value) {
        VelmariUniverse& u = *universe_;
        switch (field) {
#define ORV_APPEND_RECORD(name, setter, Type, initial, change, save, file) \
    case UniverseField::name:                                              \
        appendRecordTo(u.name##_, value);                                  \
        break;
            ORV_UNIVERSE_FIELDS(ORV_APPEND_RECORD)
#undef ORV_APPEND_RECORD
        }
    }

    std::shared_ptr<VelmariUniverse> universe_ = VelmariUniverse::make();
    JsonDocument document_ = JsonDocument::reusable();
    std::bitset<kUniverseFieldCount> seen_;
    std::optional<UniverseField> current_;
    bool schema_ = false;
    std::optional<std::string> schemaText_;
    // The first top-level "id" and "name" as written, and which of them the value under way is.
    std::optional<std::string> idText_;
    std::optional<std::string> nameText_;
    std::optional<std::string>* headerText_ = nullptr;
    std::optional<std::string> syntaxError_;
    std::optional<std::string> error_;
};

Result<std::shared_ptr<VelmariUniverse>> decodeUniverse(std::string_view text) {
    UniverseFileReader reader;
    JsonMemberStream stream(reader);
    (void)stream.feed(text);  // the text is read where it lies; only records are copied out
    if (auto read = reader.finish(stream))
        return std::move(*read);
    return readDocument(JsonDocument::parse(text));
}

Result<std::shared_ptr<VelmariUniverse>> decodeUniverseDocument(std::string_view text) {
    return readDocument(JsonDocument::parse(text));
}

Result<std::shared_ptr<VelmariUniverse>> loadUniverseFile(const std::filesystem::path& path) {
    return loadUniverseFileWithSummary(path).universe;
}

UniverseFileRead loadUniverseFileWithSummary(const std::filesystem::path& path) {
    UniverseFileReader reader;
    JsonMemberStream stream(reader);
    if (!readFileInPieces(path, [&](std::string_view piece) { return stream.feed(piece); }))
        return UniverseFileRead{fail(jsonUnreadableFileText(path)), std::nullopt};
    if (auto read = reader.finish(stream)) {
        std::optional<UniverseFileSummary> summary;
        if (read->ok())
            summary = reader.summary();
        return UniverseFileRead{std::move(*read), std::move(summary)};
    }
    return UniverseFileRead{readDocument(JsonDocument::load(path)), std::nullopt};
}

std::optional<VelmariUniverse::Header> readUniverseHeader(std::string_view text) {
    std::array<std::optional<std::string>, 2> found;
    return headerOf(scanTopLevelStrings(text, kHeaderKeys, found), found);
}

std::optional<VelmariUniverse::Header> readUniverseHeaderFile(const std::filesystem::path& path) {
    std::array<std::optional<std::string>, 2> found;
    return headerOf(scanTopLevelStringsInFile(path, kHeaderKeys, found), found);
}

VelmariUniverse::Header readUniverseHeader(const JsonValue& json) {
    const auto object = json.asObject("universe");
    return VelmariUniverse::Header{object.requireUuid("id"), object.requireString("name")};
}

namespace {
// A template, so that a field kept in memory only needs no comparison at all.
template <FieldStorage File, class T>
bool storedDiffers(const T& a, const T& b) {
    if constexpr (File == FieldStorage::memory)
        return false;
    else
        return !(a == b);
}
}  // namespace

std::optional<UniverseField> firstStoredDifference(const VelmariUniverse& a, const VelmariUniverse& b) {
#define ORV_COMPARE_FIELD(name, setter, Type, initial, change, save, file)  \
    if (storedDiffers<FieldStorage::file>(a.name(), b.name())) \
        return UniverseField::name;
    ORV_UNIVERSE_FIELDS(ORV_COMPARE_FIELD)
#undef ORV_COMPARE_FIELD
    return std::nullopt;
}

void writeJson(JsonWriter& w, const VelmariUniverse::Header& header) {
    w.beginObject();
    w.field("id", header.id);
    w.field("name", header.name);
    w.endObject();
}

}  // namespace orv
