/*
 * Builds a datasheet as a widget tree and prints that tree as one PDF page. The ShipPDFPage
 * constructor sets the palette and the fixed widths first, then fills the text column from the
 * design and, when there are images, the picture column beside it. renderShipDatasheetPDF makes
 * such a page for a single call, passes it to renderOnePagePdf and turns a failure into a log
 * line. loadShipDatasheetPictures prepares the images beforehand, at a width matched to the
 * picture column.
 */
#include "ui/ships/ShipPDFPage.h"

#include "core/ships/model/SavedShipDesign.h"
#include "core/util/DisplayText.h"
#include "core/util/Log.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/OnePagePdf.h"
#include "ui/app/PagePicture.h"
#include "ui/app/PrintedMarkdown.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/ships/ShipSummaryPanel.h"
#include "ui/systems/TextStyles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

constexpr int kMargin = 32;
constexpr int kColumnSpacing = 32;
constexpr int kPictureSpacing = 20;
constexpr int kPictureCornerRadius = 10;
constexpr int kTitleSize = 30;
constexpr int kTypeSize = 15;
constexpr int kBodySize = 12;

// A line of the header: plain text (a name from an imported file is never read as markup),
// wrapping rather than cut off.
QLabel* headerLine(const std::string& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(toQString(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    return label;
}

}  // namespace

ShipPDFPage::ShipPDFPage(const SavedShipDesign& saved, const std::vector<QImage>& images, int leftColumnWidth,
                         int rightColumnWidth, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("shipPdfPage"));
    // Light from the start, so every colour derived from the text's is the printed one.
    setPalette(lightPagePalette());
    setAutoFillBackground(true);
    const bool withPictures = !images.empty();
    // With the default columns this is 2 * 32 + 560 = 624, and 624 + 32 + 380 = 1036 with
    // pictures. The second column and its gap count only when there are images, the same test that
    // decides below whether the column is built.
    setFixedWidth(2 * kMargin + leftColumnWidth + (withPictures ? kColumnSpacing + rightColumnWidth : 0));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    row->setSpacing(kColumnSpacing);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("textColumn"));
    left->setFixedWidth(leftColumnWidth);
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);

    auto* header = new QVBoxLayout;
    header->setSpacing(2);
    QFont titleFont = Theme::titleFont(kTitleSize);
    // A pixel size replaces any point size in the font, so the title does not grow or shrink with
    // the screen's resolution.
    titleFont.setPixelSize(kTitleSize);
    QLabel* title = headerLine(saved.displayName(), titleFont, left);
    title->setObjectName(QStringLiteral("title"));
    header->addWidget(title);
    QFont typeFont = QApplication::font();
    typeFont.setPixelSize(kTypeSize);
    QLabel* type = headerLine(saved.typeLabel, typeFont, left);
    type->setObjectName(QStringLiteral("typeLabel"));
    textStyle::makeSecondary(type);
    header->addWidget(type);
    column->addLayout(header);

    // An empty description adds no widget, so the column has no doubled spacing there and
    // description_ stays null.
    if (!saved.description.empty()) {
        QFont body = QApplication::font();
        body.setPixelSize(kBodySize);
        description_ = new PrintedMarkdown(toQString(saved.description), body, leftColumnWidth, left);
        description_->setObjectName(QStringLiteral("description"));
        column->addWidget(description_);
    }

    summary_ = new ShipSummaryPanel(ShipSummaryFonts::page(), leftColumnWidth, left);
    summary_->setDesign(saved.design);
    column->addWidget(summary_);
    column->addStretch(1);
    // Top alignment lets each column keep its own height; without it the row would stretch the
    // shorter one to match the taller.
    row->addWidget(left, 0, Qt::AlignTop);

    if (withPictures) {
        auto* right = new QWidget(this);
        right->setObjectName(QStringLiteral("pictureColumn"));
        right->setFixedWidth(rightColumnWidth);
        auto* pictures = new QVBoxLayout(right);
        pictures->setContentsMargins(0, 0, 0, 0);
        pictures->setSpacing(kPictureSpacing);
        // Each entry gets a PagePicture of its own, even when an image repeats. The widgets belong
        // to the right column through Qt's parent link; pictures_ only points at them, in printing
        // order.
        for (const QImage& image : images) {
            auto* picture = new PagePicture(image, rightColumnWidth, right);
            picture->setCornerRadius(kPictureCornerRadius);
            pictures->addWidget(picture, 0, Qt::AlignHCenter);
            pictures_.push_back(picture);
        }
        pictures->addStretch(1);
        row->addWidget(right, 0, Qt::AlignTop);
    }
}

// The page is a local widget without a parent, so it and its children are gone when the call
// returns, whether or not a PDF was made. As a widget it needs a running QApplication.
std::optional<QByteArray> renderShipDatasheetPDF(const SavedShipDesign& saved, const std::vector<QImage>& images,
                                                 Log& log) {
    ShipPDFPage page(saved, images);
    Result<QByteArray> bytes = renderOnePagePdf(page);
    if (!bytes) {
        log.write("The datasheet of \u201C" + displayText(saved.displayName()) +
                  "\u201D could not be made: " + bytes.error());
        return std::nullopt;
    }
    return std::move(*bytes);
}

std::vector<QImage> loadShipDatasheetPictures(ImageLoader& loader, const std::vector<std::filesystem::path>& files) {
    // As wide as the page keeps them; the height follows, up to what the loader allows.
    const QSize fit(kPagePictureScale * kShipPageRightColumnWidth, 32768);
    std::vector<QImage> pictures;
    for (const std::filesystem::path& file : files) {
        LoadedImage loaded = loader.load(file, fit);
        // A skipped file leaves no gap in the result, so positions in the returned list need not
        // match those in `files`.
        if (loaded.ok())
            pictures.push_back(std::move(loaded.image));
    }
    return pictures;
}

}  // namespace orv
