/*
 * Lays out a Traveller's datasheet as an ordinary widget and hands it to the one-page PDF writer.
 * The constructor fills one column from top to bottom: the header with the optional portrait and
 * the identity lines, the divider, then the stat block. The two free functions each build a
 * temporary page at the default width and differ only in whether they return bytes or write a
 * file.
 */
#include "ui/travellers/TravellerPDFPage.h"

#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerBinding.h"
#include "core/travellers/TravellerPortraits.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/OnePagePdf.h"
#include "ui/app/PagePicture.h"
#include "ui/app/Theme.h"
#include "ui/travellers/SheetFonts.h"
#include "ui/travellers/TravellerIdentity.h"
#include "ui/travellers/TravellerStatBlock.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int kMargin = 32;
constexpr int kPortraitSide = 96;

}  // namespace

TravellerPDFPage::TravellerPDFPage(const Traveller& traveller, ImageLoader* images,
                                   const TravellerPortraits& portraits, int pageWidth, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("travellerPdfPage"));
    // Light from the start, so every colour derived from the text's is the printed one.
    setPalette(lightPagePalette());
    // A plain child-level QWidget paints no background of its own, so this makes it fill with the
    // light palette set above.
    setAutoFillBackground(true);
    setFixedWidth(pageWidth + 2 * kMargin);
    const SheetFonts fonts = SheetFonts::page();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    if (images) {
        if (const auto file = portraits.url(traveller.pictureName)) {
            // The box asked for is three times the portrait's side on the page, times
            // kPagePictureScale: 3 * 96 = 288 for each unit of that scale.
            const QSize decode(3 * kPagePictureScale * kPortraitSide, 3 * kPagePictureScale * kPortraitSide);
            const LoadedImage loaded = images->load(*file, decode);
            // A null loader, no portrait file or a failed load all leave the header without a
            // picture, and the identity column takes the whole width.
            if (loaded.ok()) {
                auto* picture = new PagePicture(squareCut(loaded.image), kPortraitSide, this);
                picture->setCornerRadius(8);
                header->addWidget(picture, 0, Qt::AlignTop);
                showsPortrait_ = true;
            }
        }
    }
    QFont nameFont = Theme::titleFont(26);
    // A pixel size replaces any point size in the font, which ties the name's height to the page's
    // own units.
    nameFont.setPixelSize(26);
    header->addWidget(travellerIdentityColumn(traveller, nameFont, fonts.title3, fonts, this), 1);
    column->addLayout(header);

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setFixedHeight(1);
    // A plain-shadow line is drawn in the WindowText colour, so changing that role colours the
    // divider.
    QPalette line = divider->palette();
    line.setColor(QPalette::WindowText, QColor(0xC6, 0xC6, 0xC8));
    divider->setPalette(line);
    column->addWidget(divider);

    // The block gets the content width without the margins, which is exactly what the column
    // leaves inside the fixed width.
    statBlock_ = new TravellerStatBlock(constantTravellerBinding(traveller), false, fonts, this, pageWidth);
    column->addWidget(statBlock_);
}

Result<QByteArray> renderTravellerPdf(const Traveller& traveller, ImageLoader* images,
                                      const TravellerPortraits& portraits) {
    TravellerPDFPage page(traveller, images, portraits);
    return renderOnePagePdf(page);
}

Status writeTravellerPdf(const Traveller& traveller, ImageLoader* images, const TravellerPortraits& portraits,
                         const std::filesystem::path& file) {
    TravellerPDFPage page(traveller, images, portraits);
    return writeOnePagePdf(page, file);
}

}  // namespace orv
