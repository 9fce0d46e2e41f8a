#pragma once
// The Starships screen's pane for one saved ship: its names, its description, its image tiles
// (each opens the image window; its corner button removes it) and its summary, with the folder
// and PDF exports and Edit. Built from the record just read from the ship's file; the screen
// builds a new pane whenever that record changes. The actions are StarshipDetailSession's.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include <QPointer>
#include <QWidget>

#include "core/ships/StarshipDetailSession.h"

#include <vector>

class QPushButton;
class QToolButton;

namespace orv {

struct AppContext;
class ExportShipPDFSheet;
class ShipSummaryPanel;
class ShipThumbnailButton;

class StarshipDetailView : public QWidget {
    Q_OBJECT
public:
    StarshipDetailView(AppContext& context, SavedShipDesign saved, QWidget* parent = nullptr);
    ~StarshipDetailView() override;

    StarshipDetailSession& session() { return session_; }
    const SavedShipDesign& saved() const { return session_.saved(); }
    QPushButton* exportShipButton() const { return exportShip_; }
    QPushButton* exportPDFButton() const { return exportPDF_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* addImageButton() const { return addImage_; }
    // One per listed image, in order, with its remove button.
    const std::vector<ShipThumbnailButton*>& tiles() const { return tiles_; }
    const std::vector<QToolButton*>& removeButtons() const { return removeButtons_; }
    ExportShipPDFSheet* pdfSheet() const;

    void openPDFSheet();
    void exportFolder();

private:
    QWidget* makeImagesSection();

    AppContext& context_;
    StarshipDetailSession session_;
    QPushButton* exportShip_;
    QPushButton* exportPDF_;
    QPushButton* edit_;
    QPushButton* addImage_ = nullptr;
    std::vector<ShipThumbnailButton*> tiles_;
    std::vector<QToolButton*> removeButtons_;
    QPointer<ExportShipPDFSheet> sheet_;
};

}  // namespace orv
