#pragma once
// The detail view's two exports: "Export Traveller…" (the export file with its portrait) and
// "Export to PDF…" (the datasheet). Each asks where to save under a proposed name and writes the
// file atomically; a cancel does nothing, a failed write is told in "Export Failed".

#include "core/util/Result.h"

#include <filesystem>
#include <functional>

namespace orv {

class DialogService;
class Log;
class TravellerPortraits;
struct Traveller;

inline constexpr const char* kExportFailedTitle = "Export Failed";

// Builds the file (the portrait read now), asks where, writes it.
void exportTravellerFile(const Traveller& traveller, const TravellerPortraits& portraits, DialogService& dialogs,
                         Log& log);
// Asks where, then hands the chosen file to `write` (which renders the sheet there).
void exportTravellerPdf(const Traveller& traveller, DialogService& dialogs, Log& log,
                        const std::function<Status(const std::filesystem::path& file)>& write);

}  // namespace orv
