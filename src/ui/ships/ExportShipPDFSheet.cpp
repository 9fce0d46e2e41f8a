/*
 * Keeps the thumbnails' check marks in step with the choice object. A click changes the choice
 * first, then syncCells() sets each mark from it, so the choice decides and not the button's own
 * state. Cells and names are matched by position, so the order of choice_.names() must not change
 * while the sheet is open. A ship without images gets a note instead, and then there are no cells
 * and no select buttons. Exporting hands the choice a function that draws the page for the names
 * it is given.
 */
#include "ui/ships/ExportShipPDFSheet.h"

#include "core/ships/SavedShipDesignsStore.h"
#include "ui/app/AppContext.h"
#include "ui/app/FlowLayout.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/QtText.h"
#include "ui/ships/ShipDatasheetRendering.h"
#include "ui/ships/ShipThumbnailButton.h"
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

constexpr int kSheetWidth = 480;
const QSize kCellSize(140, 100);
constexpr int kGridMaxHeight = 320;

}  // namespace

ExportShipPDFSheet::ExportShipPDFSheet(AppContext& context, SavedShipDesign saved, QWidget* parent)
    : QDialog(parent), context_(context), choice_(std::move(saved)) {
    setObjectName(QStringLiteral("exportShipPDF"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Export to PDF"));
    setFixedWidth(kSheetWidth);
    // Read back from choice_, because the constructor's argument has already been moved into it.
    const SavedShipDesign& ship = choice_.saved();

    auto* column = new QVBoxLayout(this);
    column->setSpacing(16);
    auto* title = new QLabel(toQString(choice_.title()), this);
    title->setObjectName(QStringLiteral("sheetTitle"));
    title->setWordWrap(true);
    // Markup in a ship's title is shown as typed, not interpreted.
    title->setTextFormat(Qt::PlainText);
    title->setFont(textStyle::title(1.2));
    column->addWidget(title);

    if (ship.imageFilenames.empty()) {
        auto* note = new QLabel(toQString(kNoImagesNote), this);
        note->setObjectName(QStringLiteral("noImagesNote"));
        note->setWordWrap(true);
        QPalette palette = note->palette();
        palette.setColor(QPalette::WindowText, textStyle::secondary(palette.color(QPalette::WindowText)));
        note->setPalette(palette);
        column->addWidget(note);
    } else {
        auto* row = new QHBoxLayout;
        auto* include = new QLabel(tr("Include Images"), this);
        include->setFont(textStyle::bold(textStyle::callout()));
        row->addWidget(include);
        row->addStretch(1);
        selectAll_ = new QPushButton(tr("Select All"), this);
        selectNone_ = new QPushButton(tr("Select None"), this);
        // In a dialog an auto-default button takes over Return while it has the focus. With that
        // off here and on Cancel, Return stays with the export button.
        selectAll_->setAutoDefault(false);
        selectNone_->setAutoDefault(false);
        row->addWidget(selectAll_);
        row->addWidget(selectNone_);
        column->addLayout(row);
        connect(selectAll_, &QPushButton::clicked, this, [this] {
            choice_.selectAll();
            syncCells();
        });
        connect(selectNone_, &QPushButton::clicked, this, [this] {
            choice_.selectNone();
            syncCells();
        });

        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* grid = new QWidget;
        auto* flow = new FlowLayout(grid, 12, 12);
        flow->setContentsMargins(0, 0, 0, 0);
        flow->setCentred(true);
        const qreal ratio = devicePixelRatioF();
        // The size is in device pixels, and both sides come from the cell's width: 2 * 140 gives
        // 280 by 280 at ratio 1, and 560 by 560 at ratio 2.
        const QSize decode(qRound(2 * kCellSize.width() * ratio), qRound(2 * kCellSize.width() * ratio));
        for (const std::string& name : choice_.names()) {  // a name is a cell's identity
            // Stays null when there is no file or no image loader. The cell is made all the same,
            // because skipping one would shift each later cell onto the wrong name.
            QImage picture;
            if (auto file = context_.shipDesigns->imageFileURL(ship.id, name); file && context_.images)
                picture = context_.images->load(*file, decode).image;
            auto* cell = new ShipThumbnailButton(picture, kCellSize, grid);
            cell->setCheckable(true);
            cell->setAccessibleName(toQString(name));
            // The click has already flipped the cell's own mark by the time this runs; syncCells()
            // then sets it from the choice. The name is captured by copy, as the lambda outlives
            // the loop.
            connect(cell, &QAbstractButton::clicked, this, [this, name] {
                choice_.toggle(name);
                syncCells();
            });
            flow->addWidget(cell);
            cells_.push_back(cell);
        }
        scroll->setWidget(grid);
        // The flow's height depends on its width, which is known before layout because the sheet's
        // width is fixed: with side margins of 12 it is 480 - 24 = 456. The area is as tall as the
        // rows need at that width, up to 320, and scrolls beyond that.
        const int gridWidth = kSheetWidth - column->contentsMargins().left() - column->contentsMargins().right();
        scroll->setFixedHeight(std::min(kGridMaxHeight, flow->heightForWidth(gridWidth)));
        column->addWidget(scroll);
        // Cells start unchecked, so the starting choice has to be put on them.
        syncCells();
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAutoDefault(false);
    export_ = new QPushButton(tr("Export\u2026"), this);
    export_->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(export_);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(export_, &QPushButton::clicked, this, [this] { exportPDF(); });
}

// setChecked() doesn't emit clicked, so this can't set off another toggle. The loop stops at the
// shorter of the two lists.
void ExportShipPDFSheet::syncCells() {
    const std::vector<std::string> names = choice_.names();
    for (std::size_t cell = 0; cell < cells_.size() && cell < names.size(); ++cell)
        cells_[cell]->setChecked(choice_.isChosen(names[cell]));
}

bool ExportShipPDFSheet::exportPDF() {
    const SavedShipDesign& ship = choice_.saved();
    // The pictures are loaded and the page drawn only when the choice calls this function, for the
    // names it passes in.
    const bool written = choice_.exportPDF(*context_.dialogs, [this, &ship](const std::vector<std::string>& names) {
        return renderShipDatasheet(ship, loadShipPictures(*context_.images, *context_.shipDesigns, ship.id, names),
                                   *context_.log);
    });
    if (written)
        accept();
    return written;
}

}  // namespace orv
