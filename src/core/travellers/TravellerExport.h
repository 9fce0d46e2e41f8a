#pragma once
// The single-Traveller export file: one Traveller with its portrait, pretty-printed JSON with
// sorted keys. Reading is split so that decoding (the costly part) can run on a worker and the
// portrait be written afterwards, by whoever writes the application's files.

#include "core/travellers/Traveller.h"
#include "core/util/Result.h"
#include "core/util/ValueOrError.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

class TravellerPortraits;

inline constexpr std::int64_t kTravellerExportFormatVersion = 1;

struct TravellerExport {
    std::int64_t formatVersion = kTravellerExportFormatVersion;
    Traveller traveller;
    std::optional<std::string> portraitExtension;  // without the dot
    std::optional<std::string> portraitData;       // the portrait file's bytes (Base64 in the file)

    friend bool operator==(const TravellerExport&, const TravellerExport&) = default;
};

enum class TravellerExportError { newerFormat, notATravellerFile };

// The sentence the import shows for the error.
std::string_view travellerExportErrorMessage(TravellerExportError error);

template <class T>
class [[nodiscard]] TravellerExportResult : public ValueOrError<T, TravellerExportError> {
public:
    using ValueOrError<T, TravellerExportError>::ValueOrError;
    TravellerExportError error() const { return this->failure(); }
};

// The file's bytes. Fails only when the writer does (it never does for a record's values).
Result<std::string> makeTravellerExportData(const TravellerExport& file);

// The record the bytes hold, checked by the file's rules but not its version: anything that is
// not such a record (not JSON, a missing or mistyped key, a Traveller that fails its own rules,
// portrait data that is not strict Base64) is notATravellerFile.
TravellerExportResult<TravellerExport> decodeTravellerExport(std::string_view bytes);
// What an import reads: decodeTravellerExport, then a version above the current one is
// newerFormat (0 and below are read).
TravellerExportResult<TravellerExport> readTravellerExport(std::string_view bytes);

// The portrait's extension for its new file: the file's when it is ASCII letters and digits
// only and not empty, otherwise "img".
std::string importedPortraitExtension(const std::optional<std::string>& extension);

// An import before its portrait is written: the Traveller with a new id and no portrait, and
// the portrait's bytes with the extension its file gets.
struct PreparedTravellerImport {
    Traveller traveller;
    std::optional<std::string> portrait;
    std::string portraitExtension;
};
PreparedTravellerImport prepareTravellerImport(TravellerExport file);
// Writes the portrait, if any, under a new name and names it in the Traveller; a failed write
// leaves the Traveller without a portrait.
Traveller finishTravellerImport(PreparedTravellerImport prepared, const TravellerPortraits& portraits);
// Both steps: the Traveller ready to be added to a universe (a new id; its portrait written).
Traveller importTravellerExport(TravellerExport file, const TravellerPortraits& portraits);
TravellerExportResult<Traveller> importTravellerExport(std::string_view bytes, const TravellerPortraits& portraits);

// The record an export writes: version 1, the Traveller unchanged, and the bytes and extension
// of its portrait file when it has one that can be read.
TravellerExport travellerExportFor(const Traveller& traveller, const TravellerPortraits& portraits);

}  // namespace orv
