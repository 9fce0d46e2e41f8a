/*
 * Builds the whole pane for one saved ship in the constructor: header with actions, optional
 * description, image strip and summary. Nothing here refreshes those widgets afterwards, so a
 * changed record needs a new pane. Clicks go to the session for image and folder work, to the
 * window registry for the designer and image windows, and to a sheet owned by this pane for the
 * PDF export. The click handlers read the ship's id from the session when they run.
 */
#include "ui/ships/StarshipDetailView.h"

#include "core/app/WindowCatalog.h"
#include "core/ships/ShipImageReference.h"
#include "core/ships/SavedShipDesignsStore.h"
#include "core/ships/StarshipsSession.h"
#include "ui/app/AppContext.h"
#include "ui/app/ElidedText.h"
#include "ui/app/Icons.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/app/WindowRegistry.h"
#include "ui/ships/ExportShipPDFSheet.h"
#include "ui/ships/ShipDatasheetRendering.h"
#include "ui/ships/ShipSummaryPanel.h"
#include "ui/ships/ShipThumbnailButton.h"
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace orv {

namespace {

const QSize kTileSize(160, 120);
constexpr int kRemoveInset = 4;

QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(textStyle::caption());
    QPalette palette = label->palette();
    // The secondary colour is derived from the label's own text colour, so it suits the palette in
    // force when the label is made.
    palette.setColor(QPalette::WindowText, textStyle::secondary(palette.color(QPalette::WindowText)));
    label->setPalette(palette);
    return label;
}

}  // namespace

StarshipDetailView::StarshipDetailView(AppContext& context, SavedShipDesign saved, QWidget* parent)
    : QWidget(parent), context_(context), session_(*context.shipDesigns, *context.dialogs, std::move(saved)) {
    setObjectName(QStringLiteral("starshipDetail"));
    Theme::fillBackground(this, ThemeColor::sidebarBackground);
    // Read from the session, because `saved` has been moved from by now.
    const SavedShipDesign& ship = session_.saved();

    auto* column = new QVBoxLayout(this);
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(14);

    // The header: the names, then the three actions.
    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    auto* title = new ElidedText(this);
    title->setObjectName(QStringLiteral("shipTitle"));
    title->setFont(textStyle::title(1.35));
    title->setText(shownShipName(ship.shipName));
    auto* subtitle = new ElidedText(this);
    subtitle->setObjectName(QStringLiteral("shipSubtitle"));
    QPalette secondary = subtitle->palette();
    secondary.setColor(QPalette::WindowText, textStyle::secondary(secondary.color(QPalette::WindowText)));
    subtitle->setPalette(secondary);
    subtitle->setText(shipSubtitle(ship.configurationName, ship.typeLabel));
    names->addWidget(title);
    names->addWidget(subtitle);
    // The names take all the spare width, which leaves the buttons at their own size.
    header->addLayout(names, 1);
    exportShip_ = new QPushButton(tr("Export Ship\u2026"), this);
    exportPDF_ = new QPushButton(tr("Export to PDF\u2026"), this);
    edit_ = new QPushButton(tr("Edit"), this);
    for (QPushButton* button : {exportShip_, exportPDF_, edit_})
        header->addWidget(button, 0, Qt::AlignTop);
    column->addLayout(header);
    connect(exportShip_, &QPushButton::clicked, this, &StarshipDetailView::exportFolder);
    connect(exportPDF_, &QPushButton::clicked, this, &StarshipDetailView::openPDFSheet);
    connect(edit_, &QPushButton::clicked, this,
            [this] { context_.windows->open(windows::shipDesigner, session_.saved().id); });

    // An empty description adds no label, which would otherwise leave a doubled gap in the column.
    if (!ship.description.empty()) {
        auto* description = new MarkdownLabel(toQString(ship.description), this);
        description->setObjectName(QStringLiteral("shipDescription"));
        column->addWidget(description);
    }
    column->addWidget(makeImagesSection());

    auto* summary = new ShipSummaryPanel(this);
    summary->setDesign(ship.design);
    column->addWidget(summary);
    // Takes up the spare height, so the content stays at the top of a tall pane.
    column->addStretch(1);
}

StarshipDetailView::~StarshipDetailView() = default;

// Null before the first export and again once the sheet has been closed and deleted.
ExportShipPDFSheet* StarshipDetailView::pdfSheet() const { return sheet_.data(); }

// Builds the caption row with Add Image, then a tile for each listed filename. With no filenames
// it returns early with a line of text, and both tile lists stay empty.
QWidget* StarshipDetailView::makeImagesSection() {
    auto* section = new QWidget(this);
    auto* stack = new QVBoxLayout(section);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(6);
    auto* row = new QHBoxLayout;
    row->addWidget(captionLabel(tr("Images"), section));
    row->addStretch(1);
    addImage_ = new QPushButton(tr("Add Image\u2026"), section);
    row->addWidget(addImage_);
    stack->addLayout(row);
    connect(addImage_, &QPushButton::clicked, this, [this] { session_.addImage(); });

    const SavedShipDesign& ship = session_.saved();
    if (ship.imageFilenames.empty()) {
        stack->addWidget(captionLabel(toQString(kNoImagesAttachedText), section));
        return section;
    }
    auto* scroll = new QScrollArea(section);
    scroll->setObjectName(QStringLiteral("shipImages"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The strip keeps its own width, so a long row scrolls instead of being squeezed into the
    // pane.
    scroll->setWidgetResizable(false);
    // Has no parent yet; setWidget below hands it to the scroll area.
    auto* strip = new QWidget;
    auto* tiles = new QHBoxLayout(strip);
    tiles->setContentsMargins(0, 0, 0, 0);
    tiles->setSpacing(8);
    const qreal ratio = devicePixelRatioF();
    // Decoded at the tile's size (twice it, so a picture of other proportions still fills it).
    const QSize decode(qRound(2 * kTileSize.width() * ratio), qRound(2 * kTileSize.width() * ratio));
    for (const std::string& name : ship.imageFilenames) {
        // Stays null when there is no file or no loader. The tile is made all the same, so the
        // image can still be removed and the tiles keep matching the filenames.
        QImage picture;
        if (auto file = context_.shipDesigns->imageFileURL(ship.id, name); file && context_.images)
            picture = context_.images->load(*file, decode).image;
        auto* tile = new ShipThumbnailButton(picture, kTileSize, strip);
        tile->setAccessibleName(toQString(name));
        tile->setToolTip(tile->hasPicture() ? tr("Open in its own window") : tr("This image can't be shown"));
        // A tile without a picture gets no connection, so clicking it opens nothing.
        if (tile->hasPicture())
            connect(tile, &QAbstractButton::clicked, this, [this, name] {
                context_.windows->open(windows::shipImage, ShipImageReference{session_.saved().id, name});
            });
        // A child of the tile, so it lies on top of the picture and takes the clicks in its corner
        // before the tile can.
        auto* remove = new QToolButton(tile);
        remove->setObjectName(QStringLiteral("removeImage"));
        remove->setAutoRaise(true);
        remove->setIcon(Icons::icon("xmark.circle.fill", Qt::white));
        remove->setIconSize(QSize(16, 16));
        remove->setStyleSheet(QStringLiteral("QToolButton { background: rgba(0, 0, 0, 153); border-radius: 10px; }"
                                             "QToolButton:focus { border: 2px solid palette(highlight); }"));
        remove->setFixedSize(20, 20);
        remove->setFocusPolicy(Qt::StrongFocus);
        remove->setToolTip(tr("Remove Image"));
        remove->setAccessibleName(tr("Remove Image"));
        // Comes after setFixedSize because it uses the button's width: x = 160 - 4 - 20 = 136.
        remove->move(kTileSize.width() - kRemoveInset - remove->width(), kRemoveInset);
        // Queued: removing saves the ship, and the screen then replaces this pane.
        connect(remove, &QToolButton::clicked, this, [this, name] { session_.removeImage(name); },
                Qt::QueuedConnection);
        tiles->addWidget(tile);
        // Both lists grow together, so one index finds a tile and its remove button.
        tiles_.push_back(tile);
        removeButtons_.push_back(remove);
    }
    // Done once all the tiles are in, since the scroll area won't resize the strip itself.
    strip->adjustSize();
    scroll->setWidget(strip);
    // Room for the scroll bar is kept even while it is hidden, so it doesn't cover the tiles when
    // it appears.
    scroll->setFixedHeight(kTileSize.height() + scroll->horizontalScrollBar()->sizeHint().height() + 2);
    stack->addWidget(scroll);
    return section;
}

void StarshipDetailView::openPDFSheet() {
    // One sheet at a time: a second request while one is open does nothing.
    if (sheet_)
        return;
    auto* sheet = new ExportShipPDFSheet(context_, session_.saved(), this);
    // Closing deletes the sheet, and the QPointer then becomes null by itself, which lets the next
    // request open a new one.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet_ = sheet;
    sheet->open();
}

void StarshipDetailView::exportFolder() {
    session_.exportFolder(folderDatasheetRenderer(*context_.images, *context_.log));
}

}  // namespace orv
