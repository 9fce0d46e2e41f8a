#pragma once
// A ship export folder ("design.json", "images", and a datasheet the import ignores) read for
// import, and the import written into the ship folders. The folder is the user's choice and may
// be crafted: below it no link is followed and only regular files are read, image names are
// plain file names or the whole import is refused, and large files are left out unread.

#include "core/ships/model/SavedShipDesign.h"
#include "core/util/Result.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class ShipDesignFolders;

inline constexpr std::string_view kNoShipExportText =
    "Couldn't find a design.json in the selected folder \u2014 is it a ship export?";
inline constexpr std::string_view kCorruptShipExportText =
    "That folder's design.json couldn't be read \u2014 it may be corrupt.";

// A folder read for import, not written yet.
struct PendingShipImport {
    SavedShipDesign design;                         // id, dates and all as in the file
    std::map<std::string, std::string> imageData;   // the listed images that could be read, by name
    std::vector<std::string> leftOut;               // listed images present but not read, each with why

    friend bool operator==(const PendingShipImport&, const PendingShipImport&) = default;
};

// Reads `folder`; writes nothing. Fails with kNoShipExportText when it holds no readable regular
// design.json, with kCorruptShipExportText when that does not read as a record (or is larger than
// 64 MB, or lists an image name that is no plain file name). A listed image that is missing is
// left out silently, one that is a link, a folder or a device, larger than 256 MB or unreadable
// is left out and named in `leftOut`. Other files of the folder are never looked at.
Result<PendingShipImport> readShipImportFolder(const std::filesystem::path& folder);

// What writing an import came to.
struct ShipImportWritten {
    Status record;                            // the record's write
    std::vector<std::string> imagesNotWritten;  // each with why
};

// Writes the import's images, then `record` (the import's design as it is to be saved), into
// the ship's folder. Nothing there is removed first: an image the import does not list stays.
// When the record cannot be written and the ship's folder is new, the folder is removed again.
ShipImportWritten writeShipImport(const ShipDesignFolders& folders, const PendingShipImport& pending,
                                  const SavedShipDesign& record);

}  // namespace orv
