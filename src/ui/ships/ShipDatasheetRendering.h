#pragma once
// The datasheet as the Starships screen's exports need it: the PDF's bytes or the reason it
// could not be made, from the pictures of chosen image names (the PDF sheet) or of image bytes
// already read (the folder export). Pictures that do not decode are left off the page.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QImage>

#include "core/ships/ShipExportDocument.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/util/Result.h"

#include <string>
#include <vector>

namespace orv {

class ImageLoader;
class Log;
class SavedShipDesignsStore;

Result<std::string> renderShipDatasheet(const SavedShipDesign& saved, const std::vector<QImage>& pictures, Log& log);
// The pictures of the ship's images `names`, in that order (names that are no plain file name,
// missing files and files that are no picture are left out).
std::vector<QImage> loadShipPictures(ImageLoader& loader, const SavedShipDesignsStore& store, const Uuid& id,
                                     const std::vector<std::string>& names);
// The folder export's renderer: decodes the images it is handed through `loader`.
ShipDatasheetRenderer folderDatasheetRenderer(ImageLoader& loader, Log& log);

}  // namespace orv
