#pragma once
// The window-modal sheet that prints a saved ship to a PDF datasheet: the ship's images as
// thumbnails to choose from (all chosen at first), then "Export…" draws the page and asks where
// to save it. A failure is told and the sheet stays open; it closes once the file is written.
// The choice and the export are ShipPDFExportChoice's.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QDialog>

#include "core/ships/ShipPDFExportChoice.h"

#include <vector>

class QPushButton;

namespace orv {

struct AppContext;
class ShipThumbnailButton;

class ExportShipPDFSheet : public QDialog {
    Q_OBJECT
public:
    ExportShipPDFSheet(AppContext& context, SavedShipDesign saved, QWidget* parent = nullptr);

    ShipPDFExportChoice& choice() { return choice_; }
    const std::vector<ShipThumbnailButton*>& cells() const { return cells_; }
    QPushButton* exportButton() const { return export_; }
    QPushButton* selectAllButton() const { return selectAll_; }
    QPushButton* selectNoneButton() const { return selectNone_; }

    // "Export…": true when the file was written (the sheet then closes).
    bool exportPDF();

private:
    void syncCells();

    AppContext& context_;
    ShipPDFExportChoice choice_;
    std::vector<ShipThumbnailButton*> cells_;
    QPushButton* export_;
    QPushButton* selectAll_ = nullptr;
    QPushButton* selectNone_ = nullptr;
};

}  // namespace orv
