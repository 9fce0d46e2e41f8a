/*
 * Writes widgets to PDF files and reads the files back with the Poppler tools, so the checks rest
 * on the finished document and not on the drawing code's own account. Sheets of known size show
 * that the page takes the size of its content, however tall, and stays a single page. Text must
 * come back as text in embedded fonts, pictures at two pixels a point, and colours light whatever
 * the desktop palette. The last test covers the errors for paths that can't be written and for a
 * page without area.
 */
#include "ui/app/OnePagePdf.h"
#include "ui/app/PagePicture.h"
#include "ui/app/Theme.h"

#include "support/Poppler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>
#include <string>

namespace orv {
namespace {

using orv::testing::PdfFacts;
using orv::testing::pdfFactsOf;
using orv::testing::poppler;
using orv::testing::rasterisedPdf;
using orv::testing::TempFolder;

// A sheet built as the sheets build theirs: a fixed width, 32 points of margin, and a column of
// lines of 32 points each ("Line 1", "Line 2", ...), the first in the title font.
std::unique_ptr<QWidget> linedSheet(int width, int lines) {
    auto page = std::make_unique<QWidget>();
    page->setFixedWidth(width);
    // The layout belongs to the page, and the labels added to it become the page's children, so
    // the returned pointer owns the whole sheet.
    auto* column = new QVBoxLayout(page.get());
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    for (int i = 1; i <= lines; ++i) {
        auto* line = new QLabel(QStringLiteral("Line %1 of the sheet").arg(i));
        // Fixed, so the height of the page follows from the number of lines and not from the
        // metrics of the fonts installed.
        line->setFixedHeight(32);
        if (i == 1)
            line->setFont(Theme::titleFont(20));  // an OpenType font of its own
        column->addWidget(line);
    }
    return page;
}

PdfFacts factsOf(const std::filesystem::path& pdf) {
    return pdfFactsOf(pdf);
}

TEST(OnePagePdf, APageIsOnePageOfItsSizeWithItsTextsAndFontsEmbedded) {
    struct Case {
        const char* name;
        int width;
        int lines;
        const char* size;
    };
    // The heights are twice the margin plus 32 for each line: 64 + 23 * 32 = 800, 64 + 623 * 32 =
    // 20000 and 64 + 10 * 32 = 384.
    const Case cases[] = {
        {"a Traveller's sheet", 624, 23, "624 x 800"},
        {"a tall sheet stays one page", 624, 623, "624 x 20000"},
        {"a ship's sheet with pictures, wider than tall", 1036, 10, "1036 x 384"},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = linedSheet(c.width, c.lines);
        // The file is named after the case, so spaces, apostrophes and a comma in a path are tried
        // as well.
        const auto file = folder / (std::string(c.name) + ".pdf");
        const Status written = writeOnePagePdf(*page, file);
        ASSERT_TRUE(written.ok()) << written.error();
        const PdfFacts facts = factsOf(file);
        EXPECT_EQ(facts.pages, 1);
        EXPECT_EQ(facts.size.toStdString(), c.size);
        const QString text = poppler(QStringLiteral("pdftotext"), {}, file);
        // The first and the last line together show that neither end of the sheet was cut off.
        EXPECT_TRUE(text.contains(QStringLiteral("Line 1 of the sheet")));
        EXPECT_TRUE(text.contains(QStringLiteral("Line %1 of the sheet").arg(c.lines)))
            << "the last line is missing";
        // Two rows at least, one for the title font of the first line and one for the font of the
        // others.
        EXPECT_GE(facts.fontRows.size(), 2) << "texts drawn as outlines, not kept as text";
        EXPECT_TRUE(facts.unembedded.isEmpty()) << facts.unembedded.join(", ").toStdString();
    }
}

TEST(OnePagePdf, WrappingTextMakesThePageAsTallAsItsContent) {
    QWidget page;
    page.setFixedWidth(624);
    auto* column = new QVBoxLayout(&page);
    column->setContentsMargins(32, 32, 32, 32);
    QString notes;
    // The number makes each word different, so "word0 " can match only the start of the text, as
    // "Omega" matches only its end. The accented letters test the way back from glyphs to
    // characters.
    for (int i = 0; i < 400; ++i)
        notes += QStringLiteral("Jump-capable éclat straße word%1 ").arg(i);
    notes += QStringLiteral("Omega");
    auto* label = new QLabel(notes);
    label->setWordWrap(true);
    column->addWidget(label);

    // Asked before writing, since the file must then have exactly this height. The width stays
    // fixed and wrapping turns the long text into height.
    const QSize size = onePagePdfSize(page);
    EXPECT_EQ(size.width(), 624);
    EXPECT_GT(size.height(), 1000);
    TempFolder folder;
    const auto file = folder / "notes.pdf";
    ASSERT_TRUE(writeOnePagePdf(page, file).ok());
    const PdfFacts facts = factsOf(file);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_EQ(facts.size, QStringLiteral("624 x %1").arg(size.height()));
    const QString text = poppler(QStringLiteral("pdftotext"), {}, file);
    EXPECT_TRUE(text.contains(QStringLiteral("word0 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("Omega"))) << "the end of the text was cut off";
    EXPECT_TRUE(text.contains(QStringLiteral("éclat straße")));
}

TEST(OnePagePdf, PicturesKeepTwiceTheirDetail) {
    QImage image(1000, 500, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QWidget page;
    page.setFixedWidth(624);
    auto* column = new QVBoxLayout(&page);
    // The height follows from the picture's proportions: 380 * 500 / 1000 = 190.
    auto* picture = new PagePicture(image, 380);  // 380 x 190 points
    picture->setCornerRadius(10);
    column->addWidget(picture);
    EXPECT_EQ(picture->size(), QSize(380, 190));

    TempFolder folder;
    const auto file = folder / "picture.pdf";
    ASSERT_TRUE(writeOnePagePdf(page, file).ok());
    const QStringList rows =
        poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list")}, file).split('\n', Qt::SkipEmptyParts);
    // The listing opens with a heading and a ruled line, so the first picture is the third row.
    ASSERT_GE(rows.size(), 3) << "no picture in the PDF";
    const QStringList columns = rows[2].split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 14);
    // 380 x 190 points at two pixels each make 760 x 380, fewer than the 1000 x 500 of the source,
    // so the picture was scaled down. With 72 points to the inch that is 144 pixels per inch.
    EXPECT_EQ(columns[3], QStringLiteral("760"));  // width in pixels
    EXPECT_EQ(columns[4], QStringLiteral("380"));
    EXPECT_EQ(columns[12], QStringLiteral("144"));  // pixels per inch: two a point
}

TEST(OnePagePdf, APageIsDrawnLightOnADarkDesktop) {
    // The palette belongs to the whole application, so it is kept here to be put back for the
    // tests that follow.
    const QPalette desktop = QApplication::palette();
    QPalette dark(Qt::white, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(dark);

    auto page = linedSheet(624, 3);
    // Makes the page paint its own background, so a dark window colour would show in the margin if
    // the writer let it through.
    page->setAutoFillBackground(true);
    TempFolder folder;
    const auto file = folder / "dark.pdf";
    const Status written = writeOnePagePdf(*page, file);
    // Restored before the assertion, which leaves the test at once when it fails and would leave
    // the desktop dark.
    QApplication::setPalette(desktop);
    ASSERT_TRUE(written.ok()) << written.error();

    const QImage shown = rasterisedPdf(file);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::white));  // the margin
    int darkPixels = 0;
    // Rows 32 to 63 hold the first line below the top margin. Of the 32 * 168 = 5376 pixels looked
    // at, more than 20 must be dark, which white text on white would never give.
    for (int y = 32; y < 64; ++y)
        for (int x = 32; x < 200; ++x)
            darkPixels += qGray(shown.pixel(x, y)) < 96 ? 1 : 0;
    EXPECT_GT(darkPixels, 20) << "the first line is not dark text on white";
}

TEST(OnePagePdf, AFailedWriteSaysWhy) {
    TempFolder folder;
    TempFolder::write(folder / "a file", "not a folder");
    auto page = linedSheet(624, 3);
    // The parent of this path is a file, so no folder can be there, and the message has to name
    // the sheet that failed.
    const Status underAFile = writeOnePagePdf(*page, folder / "a file" / "sheet.pdf");
    EXPECT_FALSE(underAFile.ok());
    EXPECT_NE(underAFile.error().find("sheet.pdf"), std::string::npos) << underAFile.error();
    // A missing folder is reported as an error and not created on the way.
    const Status missingFolder = writeOnePagePdf(*page, folder / "gone" / "sheet.pdf");
    EXPECT_FALSE(missingFolder.ok());
    EXPECT_FALSE(missingFolder.error().empty());

    QWidget empty;
    // A page without area is refused at rendering, before any file is involved.
    empty.setFixedSize(0, 0);
    const auto nothing = renderOnePagePdf(empty);
    EXPECT_FALSE(nothing.ok());
    EXPECT_EQ(nothing.error(), "The page is empty.");
}

}  // namespace
}  // namespace orv
