/*
 * Turns a saved design and its pictures into PDF bytes, or into a failure that carries the reason.
 * Pictures arrive by two routes: loadShipPictures resolves image names to files in the store,
 * while the renderer made by folderDatasheetRenderer decodes bytes already in memory and goes
 * straight on to renderShipDatasheet. That function wraps the caller's log in a ReasonLog, so the
 * reason written there can also be returned.
 */
#include "ui/ships/ShipDatasheetRendering.h"

#include "core/ships/SavedShipDesignsStore.h"
#include "core/util/Log.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/PagePicture.h"
#include "ui/ships/ShipPDFPage.h"

#include <filesystem>

namespace orv {

namespace {

// Passes every line on and keeps the last, the reason of a failed rendering.
class ReasonLog final : public Log {
public:
    explicit ReasonLog(Log& next) : next_(next) {}
    void write(std::string_view line) override {
        last = std::string(line);
        next_.write(line);
    }
    std::string last;

private:
    Log& next_;
};

}  // namespace

Result<std::string> renderShipDatasheet(const SavedShipDesign& saved, const std::vector<QImage>& pictures, Log& log) {
    ReasonLog reason(log);
    const auto pdf = renderShipDatasheetPDF(saved, pictures, reason);
    // The PDF step returns no error text of its own, so the last line it logged becomes the error;
    // the fixed sentence covers a log that stayed empty.
    if (!pdf)
        return fail(reason.last.empty() ? std::string("The datasheet could not be made.") : reason.last);
    return pdf->toStdString();
}

std::vector<QImage> loadShipPictures(ImageLoader& loader, const SavedShipDesignsStore& store, const Uuid& id,
                                     const std::vector<std::string>& names) {
    std::vector<std::filesystem::path> files;
    for (const std::string& name : names)
        if (auto file = store.imageFileURL(id, name))
            files.push_back(*file);
    return loadShipDatasheetPictures(loader, files);
}

ShipDatasheetRenderer folderDatasheetRenderer(ImageLoader& loader, Log& log) {
    // Both captures are references: the loader and the log must outlive the returned renderer.
    return [&loader, &log](const SavedShipDesign& record, const std::vector<ShipExportImage>& images) {
        const QSize fit(kPagePictureScale * kShipPageRightColumnWidth, 32768);
        std::vector<QImage> pictures;
        for (const ShipExportImage& image : images) {
            LoadedImage loaded =
                loader.decode(QByteArray::fromStdString(image.bytes), record.id.toString() + "/" + image.name, fit);
            if (loaded.ok())
                pictures.push_back(std::move(loaded.image));
        }
        return renderShipDatasheet(record, pictures, log);
    };
}

}  // namespace orv
