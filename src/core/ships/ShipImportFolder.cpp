/*
 * Works in two steps around one value, so that nothing is written until the export has been read.
 * readShipImportFolder checks the design.json and the image names, then loads the image bytes into
 * a PendingShipImport. writeShipImport later puts those bytes and a record given by the caller
 * into the ship's folder. A bad design fails the import, while an image that cannot be read costs
 * that image alone.
 */
#include "core/ships/ShipImportFolder.h"

#include "core/ships/ShipDesignFolders.h"
#include "core/util/FileNames.h"
#include "core/util/RegularFile.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace orv {

namespace fs = std::filesystem;

Result<PendingShipImport> readShipImportFolder(const fs::path& folder) {
    RegularFile file =
        RegularFile::openBelow(folder, ShipDesignFolders::kDesignFileName, ShipDesignFolders::kMaxDesignFileBytes);
    // Asked before isOpen(), since a file refused for its size is not open either and would get
    // the text for a missing design.json.
    if (file.refusal() == RegularFile::Refusal::tooLarge)
        return fail(std::string(kCorruptShipExportText));
    if (!file.isOpen())
        return fail(std::string(kNoShipExportText));
    auto text = file.readAll();
    if (!text)
        return fail(std::string(kNoShipExportText));
    auto design = decodeSavedShipDesign(*text);
    if (!design)
        return fail(std::string(kCorruptShipExportText));
    const auto& names = design->imageFilenames;
    // Checked before a name is joined to a path below: one such as "../x" refuses the whole
    // import.
    if (!std::all_of(names.begin(), names.end(), [](const std::string& name) { return isPlainFileName(name); }))
        return fail(std::string(kCorruptShipExportText));

    PendingShipImport pending{std::move(*design), {}, {}};
    std::set<std::string> looked;
    // Goes through pending.design, as `names` refers to the design that was just moved from.
    for (const std::string& name : pending.design.imageFilenames) {
        if (!looked.insert(name).second)
            continue;  // listed twice: read once
        RegularFile image = RegularFile::openBelow(folder, fs::path(ShipDesignFolders::kImagesFolderName) / name,
                                                   ShipDesignFolders::kMaxImageBytes);
        switch (image.refusal()) {
            case RegularFile::Refusal::none:
                break;
            case RegularFile::Refusal::missing:
                continue;
            case RegularFile::Refusal::tooLarge:
                pending.leftOut.push_back(name + " (it's larger than 256 MB)");
                continue;
            case RegularFile::Refusal::notRegular:
                pending.leftOut.push_back(name + " (it's a link, a folder or a device, not a plain file)");
                continue;
            case RegularFile::Refusal::unreadable:
                pending.leftOut.push_back(name + " (it couldn't be read)");
                continue;
        }
        auto bytes = image.readAll();
        if (!bytes) {
            pending.leftOut.push_back(name + " (it couldn't be read)");
            continue;
        }
        pending.imageData.emplace(name, std::move(*bytes));
    }
    return pending;
}

ShipImportWritten writeShipImport(const ShipDesignFolders& folders, const PendingShipImport& pending,
                                  const SavedShipDesign& record) {
    ShipImportWritten written;
    std::error_code ec;
    // Taken before createFolders makes the folder; a link counts as existing because it is not
    // followed.
    const bool existed = fs::exists(fs::symlink_status(folders.designFolder(record.id), ec));
    (void)folders.createFolders(record.id);  // a failure shows in the writes below
    for (const auto& [name, bytes] : pending.imageData) {
        if (auto image = folders.writeImage(record.id, name, bytes); !image)
            written.imagesNotWritten.push_back(name + " (" + image.error() + ")");
    }
    // Written after the images, and even when some of those failed.
    written.record = folders.write(record);
    // A folder that was there before is kept, with the images already written into it.
    if (!written.record && !existed)
        (void)folders.remove(record.id);
    return written;
}

}  // namespace orv
