/*
 * Turns a Traveller and its portrait into one JSON document and back. Exporting gathers the record
 * and the portrait's bytes in travellerExportFor, then serialises them in makeTravellerExportData.
 * Importing goes through decoding, a version check, preparation under a new id, and finally the
 * portrait write. Nothing up to and including prepareTravellerImport touches the disk;
 * finishTravellerImport does so through TravellerPortraits.
 */
#include "core/travellers/TravellerExport.h"

#include "core/travellers/TravellerPortraits.h"
#include "core/util/Base64.h"
#include "core/util/FileIO.h"
#include "core/util/JsonReader.h"
#include "core/util/JsonWriter.h"

#include <algorithm>

namespace orv {

namespace {

// Compares ranges directly instead of calling std::isalnum, which depends on the locale and is
// undefined for a negative char. The bytes of a non-ASCII UTF-8 character fall outside all three
// ranges.
bool isAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Callback for decodeJson. The two portrait keys are optional and independent of each other, while
// a missing formatVersion or traveller is an error.
TravellerExport readExport(const JsonValue& root) {
    const JsonObject o = root.asObject("Traveller export");
    TravellerExport file;
    file.formatVersion = o.requireInt("formatVersion");
    file.traveller = readTraveller(o.require("traveller"));
    file.portraitExtension = o.optString("portraitExtension");
    if (auto data = o.optString("portraitData")) {
        auto bytes = decodeBase64(*data);
        // Bad Base64 rejects the whole file instead of importing the Traveller without its
        // picture.
        if (!bytes)
            throw JsonDecodeError("portraitData is not Base64");
        file.portraitData = std::move(*bytes);
    }
    return file;
}

}  // namespace

std::string_view travellerExportErrorMessage(TravellerExportError error) {
    switch (error) {
        case TravellerExportError::newerFormat:
            return "This Traveller file was made by a newer version of the app. Update the app to import it.";
        case TravellerExportError::notATravellerFile:
            return "This file isn't a Traveller export.";
    }
    // Reached only by a value that is none of the enumerators; it keeps the function from running
    // off its end.
    return "This file isn't a Traveller export.";
}

Result<std::string> makeTravellerExportData(const TravellerExport& file) {
    JsonWriter w(JsonWriter::KeyOrder::Sorted);
    w.beginObject();
    w.field("formatVersion", file.formatVersion);
    w.key("traveller");
    writeJson(w, file.traveller);
    // An absent optional leaves its key out, and readExport reads that back as absent. One that is
    // set but empty is still written.
    if (file.portraitExtension)
        w.field("portraitExtension", *file.portraitExtension);
    if (file.portraitData)
        w.field("portraitData", encodeBase64(*file.portraitData));
    w.endObject();
    return w.finish();
}

// Checks structure only, so a file with a higher formatVersion passes here as long as its known
// keys can be read.
TravellerExportResult<TravellerExport> decodeTravellerExport(std::string_view bytes) {
    Result<TravellerExport> decoded = decodeJson(bytes, readExport);
    if (!decoded)
        return TravellerExportError::notATravellerFile;  // the decoder's own reason is not the user's
    return std::move(decoded).value();
}

TravellerExportResult<TravellerExport> readTravellerExport(std::string_view bytes) {
    TravellerExportResult<TravellerExport> file = decodeTravellerExport(bytes);
    // The version is looked at only after a successful decode. With a current version of 1, a
    // readable version 2 file gives newerFormat, while one whose Traveller can't be decoded has
    // already become notATravellerFile.
    if (file && file->formatVersion > kTravellerExportFormatVersion)
        return TravellerExportError::newerFormat;
    return file;
}

// Since the value comes from the file and ends up in a file name, it is replaced as a whole, not
// cleaned up: "jpg" stays, but "tar.gz" becomes "img" because of its dot.
std::string importedPortraitExtension(const std::optional<std::string>& extension) {
    if (!extension || extension->empty() || !std::all_of(extension->begin(), extension->end(), isAsciiLetterOrDigit))
        return std::string(TravellerPortraits::kFallbackExtension);
    return *extension;
}

PreparedTravellerImport prepareTravellerImport(TravellerExport file) {
    PreparedTravellerImport prepared;
    prepared.traveller = std::move(file.traveller);
    // A new id lets the same file be imported twice, or beside the Traveller it was exported from,
    // without two records sharing one id.
    prepared.traveller.id = Uuid::random();
    prepared.traveller.pictureName.clear();  // the file's name is never used
    prepared.portrait = std::move(file.portraitData);
    prepared.portraitExtension = importedPortraitExtension(file.portraitExtension);
    return prepared;
}

Traveller finishTravellerImport(PreparedTravellerImport prepared, const TravellerPortraits& portraits) {
    // pictureName was cleared during preparation, so without a portrait or after a failed write it
    // stays empty and never names a file that isn't there.
    if (prepared.portrait) {
        if (auto name = portraits.write(*prepared.portrait, prepared.portraitExtension))
            prepared.traveller.pictureName = std::move(name).value();
    }
    return std::move(prepared.traveller);
}

Traveller importTravellerExport(TravellerExport file, const TravellerPortraits& portraits) {
    return finishTravellerImport(prepareTravellerImport(std::move(file)), portraits);
}

// Runs the whole import in one call, portrait write included. A caller that decodes on a worker
// uses the separate steps instead.
TravellerExportResult<Traveller> importTravellerExport(std::string_view bytes, const TravellerPortraits& portraits) {
    TravellerExportResult<TravellerExport> file = readTravellerExport(bytes);
    if (!file)
        return file.error();
    return importTravellerExport(std::move(file).value(), portraits);
}

TravellerExport travellerExportFor(const Traveller& traveller, const TravellerPortraits& portraits) {
    TravellerExport file;
    file.traveller = traveller;
    // An empty pictureName is not a plain name, so url gives no path and both portrait fields stay
    // unset. They also stay unset together when the file can't be read; the export goes ahead
    // without a picture.
    if (const auto path = portraits.url(traveller.pictureName)) {
        if (Result<std::string> bytes = readFile(*path)) {
            std::string extension = path->extension().string();
            // path::extension() includes the dot, which the export format leaves out. A file
            // without an extension gives an empty string here, which importedPortraitExtension
            // later turns into "img".
            if (!extension.empty())
                extension.erase(0, 1);
            file.portraitExtension = std::move(extension);
            file.portraitData = std::move(bytes).value();
        }
    }
    return file;
}

}  // namespace orv
