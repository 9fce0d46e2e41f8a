#pragma once
// A ship exported as a folder another installation imports again: "design.json", an "images"
// folder with the listed images that could be read, and the ship's datasheet PDF (which the
// import ignores). Built in memory from the record and the store, then written beside its target
// and renamed into place, so a folder of that name is never replaced or merged into.

#include "core/ships/model/SavedShipDesign.h"
#include "core/util/Result.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orv {

class SavedShipDesignsStore;

// One listed image as the export holds it: its name in the record and its bytes.
struct ShipExportImage {
    std::string name;
    std::string bytes;
};

// Draws the datasheet of `record` with those of `images` that decode as pictures, in order;
// the PDF's bytes or why it could not.
using ShipDatasheetRenderer =
    std::function<Result<std::string>(const SavedShipDesign& record, const std::vector<ShipExportImage>& images)>;

struct ShipExportDocument {
    std::string designJson;
    std::vector<ShipExportImage> images;  // listed order; a name listed twice once
    std::string pdfName;
    std::string pdf;

    // Fails, with the reason, when the record cannot be encoded or the datasheet not drawn.
    // A listed image that cannot be read (or whose name is no plain file name) is left out.
    static Result<ShipExportDocument> build(const SavedShipDesign& record, const SavedShipDesignsStore& store,
                                            const ShipDatasheetRenderer& render);

    // Writes the folder as `target`: into a hidden folder beside it first, then renamed into
    // place unless something has that name by then. Fails with FailureKind::conflict when
    // `target` exists (nothing written), otherwise with the reason; a failed write leaves nothing.
    Status write(const std::filesystem::path& target) const;
};

// The datasheet's name inside the folder: the display name, "Ship" when that is empty, as one
// plain file name ("/" becomes "-"), and ".pdf".
std::string shipExportPdfName(const SavedShipDesign& record);
// The name the folder export proposes: the display name ("Ship" when empty) as one plain name.
std::string shipExportFolderName(const SavedShipDesign& record);

}  // namespace orv
