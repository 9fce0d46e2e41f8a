/*
 * Gathers a ship's record, its readable images and a rendered datasheet in memory, then puts them
 * on disk as one new folder. build fills the document and fails as a whole if encoding or
 * rendering fails, whereas an unreadable image is just skipped. write fills a hidden folder beside
 * the target and renames it as the last step, so the target's name appears only with complete
 * contents.
 */
#include "core/ships/ShipExportDocument.h"

#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/FileIO.h"
#include "core/util/FileNames.h"
#include "core/util/Uuid.h"

#include <set>
#include <system_error>

namespace orv {

namespace fs = std::filesystem;

namespace {

std::string nameOrShip(const SavedShipDesign& record) {
    const std::string& name = record.displayName();
    return name.empty() ? std::string("Ship") : name;
}

Status makeFolder(const fs::path& folder) {
    std::error_code ec;
    // create_directory returns false without an error when the folder already exists. That counts
    // as a failure here, because the export must not mix with files already there.
    if (!fs::create_directory(folder, ec))
        return fail("Couldn't create the folder \u201c" + folder.filename().string() + "\u201d: " +
                    (ec ? ec.message() : std::string("it already exists")) + ".");
    return {};
}

}  // namespace

std::string shipExportPdfName(const SavedShipDesign& record) { return plainFileName(nameOrShip(record), ".pdf", "Ship"); }

std::string shipExportFolderName(const SavedShipDesign& record) { return plainFileName(nameOrShip(record), "", "Ship"); }

Result<ShipExportDocument> ShipExportDocument::build(const SavedShipDesign& record, const SavedShipDesignsStore& store,
                                                     const ShipDatasheetRenderer& render) {
    ShipExportDocument document;
    auto json = encodeSavedShipDesign(record);
    if (!json)
        return fail(json.error());
    document.designJson = std::move(*json);

    std::set<std::string> taken;
    for (const std::string& name : record.imageFilenames) {
        if (taken.count(name))
            continue;
        auto bytes = store.readImage(record.id, name);  // refuses a name that is no plain file name
        if (!bytes)
            continue;
        // Marked only after a successful read, so a name listed twice is stored once, but is tried
        // again if its first read failed.
        taken.insert(name);
        document.images.push_back({name, std::move(*bytes)});
    }

    // The renderer gets just the images that were read, so the datasheet and the images folder
    // draw on the same set.
    auto pdf = render(record, document.images);
    if (!pdf)
        return fail(pdf.error());
    document.pdf = std::move(*pdf);
    document.pdfName = shipExportPdfName(record);
    return document;
}

Status ShipExportDocument::write(const fs::path& target) const {
    std::error_code ec;
    const std::string shown = target.filename().string();
    // An early check that spares the work of writing; the link itself is examined, so even a
    // dangling one counts as taken. The rename at the end guards against a name taken meanwhile.
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found)
        return fail("Something named \u201c" + shown + "\u201d is already there. Choose another name.",
                    FailureKind::conflict);

    // Placed in the target's own parent so that the final step is a rename within one folder; the
    // random UUID keeps two exports of the same name apart.
    const fs::path temporary = target.parent_path() / ("." + shown + "." + Uuid::random().toString() + ".export");
    // Run as a lambda so that each early return, from the first folder to the rename, ends in the
    // single clean-up below.
    auto written = [&]() -> Status {
        if (Status made = makeFolder(temporary); !made)
            return made;
        if (Status s = writeFileAtomically(temporary / "design.json", designJson); !s)
            return s;
        const fs::path imagesFolder = temporary / "images";
        if (Status made = makeFolder(imagesFolder); !made)
            return made;
        for (const ShipExportImage& image : this->images)
            if (Status s = writeFileAtomically(imagesFolder / image.name, image.bytes); !s)
                return s;
        if (Status s = writeFileAtomically(temporary / pdfName, pdf); !s)
            return s;
        return renameWithoutReplacing(temporary, target);
    }();
    if (!written) {
        fs::remove_all(temporary, ec);
        // The target is looked at again because something may have taken its name during the
        // writing; the caller then gets a conflict and can ask for another name, whichever step
        // failed.
        if (written.failureKind() == FailureKind::conflict || fs::symlink_status(target, ec).type() != fs::file_type::not_found)
            return fail("Something named \u201c" + shown + "\u201d is already there. Choose another name.",
                        FailureKind::conflict);
        return fail("Couldn't export the ship: " + written.error());
    }
    return {};
}

}  // namespace orv
