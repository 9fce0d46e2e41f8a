/*
 * Checks the printed datasheet of a ship by two routes. `laidOut` measures the live `ShipPDFPage`
 * widget, so distances can be read off its children. `pdfOf` renders the same kind of design to a
 * file, which the Poppler tools then read back for page count, size, fonts, text and links. The
 * two routes meet where the PDF's size is compared with the widget's. The last test covers the
 * step before both: reading picture files at a suitable size.
 */
#include "core/ships/ShipSummary.h"
#include "core/ships/model/SavedShipDesign.h"
#include "core/util/Log.h"
#include "core/util/TextServices.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/OnePagePdf.h"
#include "ui/app/PagePicture.h"
#include "ui/app/PrintedMarkdown.h"
#include "ui/ships/ShipPDFDocument.h"
#include "ui/ships/ShipPDFPage.h"
#include "ui/ships/ShipSummaryPanel.h"

#include "../bench/support/HeavyShipDesign.h"
#include "support/Poppler.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>

#include <fstream>
#include <string>

namespace orv {
namespace {

using orv::testing::PdfFacts;
using orv::testing::pdfFactsOf;
using orv::testing::poppler;
using orv::testing::rasterisedPdf;
using orv::testing::TempFolder;

// Each test takes its own copy and overwrites the fields it is about. The description carries bold
// and italic marks, so its printed text, "Built at Glisten for hire.", differs from its source.
SavedShipDesign fittedShip() {
    SavedShipDesign saved;
    saved.configurationName = "Broadsword";
    saved.shipName = "Harrier of Glisten";
    saved.typeLabel = "Mercenary Cruiser";
    saved.description = "Built at **Glisten** for *hire*.";
    saved.design = bench::heavyDesign();
    return saved;
}

QImage picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

// The size reads like "624 x 900", and the part after " x " is the height, here 900. Text without
// a number there gives 0, which fails a lower bound instead of passing it.
int heightOf(const PdfFacts& facts) {
    return facts.size.section(QStringLiteral(" x "), 1).toInt();
}

struct DatasheetFixture : ::testing::Test {
    TempFolder folder{"orv-ui-ship-sheet"};
    CapturedLog log;

    void SetUp() override { TextServices::setLocale("en_US"); }

    // Renders, writes and returns the path. Its checks are non-fatal because a function returning
    // a value can't use ASSERT: after a failed rendering an empty file is written and the caller
    // carries on. Within one test each call needs its own `name`, or it would write to the path of
    // an earlier PDF.
    std::filesystem::path pdfOf(const SavedShipDesign& saved, const std::vector<QImage>& images,
                                const std::string& name) {
        const auto bytes = renderShipDatasheetPDF(saved, images, log);
        // The newest log line explains a failed rendering. The empty case is handled apart because
        // `back()` on an empty list is undefined.
        EXPECT_TRUE(bytes.has_value()) << (log.lines().empty() ? std::string() : log.lines().back());
        const auto file = folder / (name + ".pdf");
        const Status written = ShipPDFDocument{bytes.value_or(QByteArray())}.write(file);
        EXPECT_TRUE(written.ok()) << written.error();
        return file;
    }
};

// The page laid out as the renderer lays it out.
QSize laidOut(ShipPDFPage& page) {
    // The size has to be settled first: the layout activated below distributes exactly this width
    // and height among the columns.
    const QSize size = onePagePdfSize(page);
    page.resize(size);
    page.layout()->activate();
    // Drawing sends the children the sizes their layouts waited for, as the PDF's drawing does.
    QImage dot(1, 1, QImage::Format_ARGB32);
    page.render(&dot);
    return size;
}

TEST_F(DatasheetFixture, ThePageHasItsColumnsAtTheirWidthsAndPicturesAtTheColumnsWidth) {
    SavedShipDesign saved = fittedShip();
    {
        ShipPDFPage page(saved, {});
        const QSize size = laidOut(page);
        // Without pictures the width is one text column between two margins: 32 + 560 + 32 = 624.
        // The 64 added to the height is the top and bottom margin together.
        EXPECT_EQ(size.width(), 624);
        EXPECT_EQ(size.height(), page.findChild<QWidget*>(QStringLiteral("textColumn"))->height() + 64);
        EXPECT_EQ(page.findChild<QWidget*>(QStringLiteral("pictureColumn")), nullptr);
        EXPECT_EQ(page.summaryPanel()->width(), 560);
    }
    {
        // The same picture twice, and one twice as tall as the column is wide: the picture column
        // is the taller one.
        const QImage wide = picture(1000, 500);
        ShipPDFPage page(saved, {wide, wide, picture(400, 1600)});
        const QSize size = laidOut(page);
        // Pictures add a 380 column and one more margin: 624 + 380 + 32 = 1036. Each picture keeps
        // its proportions at that width, so 1000 x 500 becomes 380 x 190 and 400 x 1600 becomes
        // 380 x 1520.
        EXPECT_EQ(size.width(), 1036);
        ASSERT_EQ(page.pictures().size(), 3u);
        EXPECT_EQ(page.pictures()[0]->size(), QSize(380, 190));
        EXPECT_EQ(page.pictures()[1]->size(), QSize(380, 190));
        EXPECT_EQ(page.pictures()[2]->size(), QSize(380, 1520));
        // `QRect::bottom()` is the last row inside the rectangle, one less than y + height, hence
        // the extra 1. A picture at 0 with height 190 has its bottom at 189; the next one at 210
        // gives 210 - 189 - 1 = 20.
        EXPECT_EQ(page.pictures()[1]->y() - page.pictures()[0]->geometry().bottom() - 1, 20);
        auto* left = page.findChild<QWidget*>(QStringLiteral("textColumn"));
        auto* right = page.findChild<QWidget*>(QStringLiteral("pictureColumn"));
        EXPECT_EQ(right->x(), 32 + 560 + 32);
        // The taller column decides the height. The pictures and their two gaps come to 1940, so
        // with the margins the page is 2004 high unless the text needs more.
        EXPECT_EQ(size.height(), std::max(left->height(), 190 + 20 + 190 + 20 + 1520) + 64);
    }
}

TEST_F(DatasheetFixture, TheHeaderNamesTheShipAndTheDescriptionShowsOnlyWhenThereIsOne) {
    struct Case {
        const char* name;
        std::string shipName;
        std::string configurationName;
        std::string description;
        const char* title;
        bool description_shown;
    };
    // Only an empty string counts as absent. A ship name of spaces doesn't fall back to the
    // configuration's name, and a description of one space still gets its label.
    const Case cases[] = {
        {"the ship's own name", "Harrier", "Broadsword", "", "Harrier", false},
        {"the configuration's without one", "", "Broadsword", "Fast.", "Broadsword", true},
        {"neither: an empty title", "", "", "", "", false},
        {"a name of spaces is a name", "   ", "Broadsword", " ", "   ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedShipDesign saved = fittedShip();
        saved.shipName = c.shipName;
        saved.configurationName = c.configurationName;
        saved.description = c.description;
        ShipPDFPage page(saved, {});
        laidOut(page);
        auto* title = page.findChild<QLabel*>(QStringLiteral("title"));
        auto* type = page.findChild<QLabel*>(QStringLiteral("typeLabel"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text().toStdString(), c.title);
        EXPECT_EQ(title->textFormat(), Qt::PlainText);
        EXPECT_EQ(type->text(), QStringLiteral("Mercenary Cruiser"));
        EXPECT_EQ(page.description() != nullptr, c.description_shown);
        // Whatever follows the header stands 14 points below it.
        const QWidget* next = page.description() ? static_cast<QWidget*>(page.description()) : page.summaryPanel();
        EXPECT_EQ(next->y() - type->geometry().bottom() - 1, 14);
    }
}

TEST_F(DatasheetFixture, ThePdfIsOnePageWithTheShipsTextsAndEmbeddedFonts) {
    const SavedShipDesign saved = fittedShip();
    // The expected total is worked out from the same design instead of being written down here, so
    // a change to the design's prices doesn't break the test.
    const ShipSummary summary(saved.design);
    const std::string total = summary.line("breakdown.total")->cost;
    // `rfind` at position 0 is a prefix test. It must hold before the search below, since an empty
    // total would be found in every text.
    ASSERT_EQ(total.rfind("MCr", 0), 0u) << total;

    const auto plain = pdfOf(saved, {}, "plain");
    const PdfFacts facts = pdfFactsOf(plain);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_TRUE(facts.size.startsWith(QStringLiteral("624 x "))) << facts.size.toStdString();
    {
        ShipPDFPage page(saved, {});
        EXPECT_EQ(facts.size, QStringLiteral("624 x %1").arg(onePagePdfSize(page).height()));
    }
    EXPECT_GE(facts.fontRows.size(), 2);
    EXPECT_TRUE(facts.unembedded.isEmpty()) << facts.unembedded.join(", ").toStdString();
    const QString text = poppler(QStringLiteral("pdftotext"), {}, plain);
    for (const std::string& expected : {std::string("Harrier of Glisten"), std::string("Mercenary Cruiser"),
                                        std::string("Built at Glisten for hire."), std::string("Total Monthly Costs"),
                                        total, std::string("Cost (MCr)")}) {
        EXPECT_TRUE(text.contains(QString::fromStdString(expected))) << expected << " missing from:\n"
                                                                     << text.toStdString();
    }

    const auto pictured = pdfOf(saved, {picture(1000, 500), picture(800, 800)}, "pictured");
    const PdfFacts withPictures = pdfFactsOf(pictured);
    EXPECT_EQ(withPictures.pages, 1);
    EXPECT_TRUE(withPictures.size.startsWith(QStringLiteral("1036 x "))) << withPictures.size.toStdString();
    const QStringList images = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list")}, pictured)
                                   .split('\n', Qt::SkipEmptyParts);
    // `pdfimages -list` prints two heading lines before its rows, so two pictures make at least
    // four lines. More are allowed because a mask is listed as a row of its own.
    EXPECT_GE(images.size(), 2 + 2) << "both pictures are on the page";
}

TEST_F(DatasheetFixture, TheDescriptionKeepsItsStylesItsTextAndOnlyTheLinksAReaderMayOpen) {
    SavedShipDesign saved = fittedShip();
    saved.description = "Plain words.";
    const PdfFacts plain = pdfFactsOf(pdfOf(saved, {}, "unstyled"));
    // Counts the font rows whose text mentions an italic or oblique face. The unstyled description
    // must give 0, so that a count above 0 later can only come from the emphasis.
    auto italic = [](const PdfFacts& facts) {
        return facts.fontRows.filter(QRegularExpression(QStringLiteral("Italic|Oblique"))).size();
    };
    EXPECT_EQ(italic(plain), 0);

    // Covers markup that must stay literal (an unclosed `**`, HTML tags, an entity) and three
    // links. All three keep their words in the text, but only the https one keeps its target.
    saved.description = "Built *for hire*, **unclosed and <b>tags</b> &amp; [home](https://example.org/ship) "
                        "[trap](javascript:alert(1)) [disk](file:///etc/passwd)";
    const auto file = pdfOf(saved, {}, "styled");
    EXPECT_GT(italic(pdfFactsOf(file)), 0) << "the emphasis is not printed in italic";
    // `pdftotext` breaks lines where the page wraps; `simplified()` turns each run of white space
    // into one space, so the sentence can be searched whole.
    const QString text = poppler(QStringLiteral("pdftotext"), {}, file).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Built for hire, **unclosed and <b>tags</b> &amp; home trap disk")))
        << text.toStdString();
    QFile pdf(QString::fromStdString(file.string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const std::string bytes = pdf.readAll().toStdString();
    // Finding this address also shows that link targets are readable in the raw bytes, which gives
    // the two absence checks below their meaning.
    EXPECT_NE(bytes.find("https://example.org/ship"), std::string::npos) << "the web link is gone";
    EXPECT_EQ(bytes.find("javascript"), std::string::npos);
    EXPECT_EQ(bytes.find("file:///etc/passwd"), std::string::npos);
}

TEST_F(DatasheetFixture, AVeryLongDescriptionMakesOneVeryTallPage) {
    SavedShipDesign saved = fittedShip();
    // The loop measures the whole description, so it starts from nothing. Lines are 25 to 28
    // characters long including the line break, and the loop stops after 1,111 of them, at 30,001
    // characters.
    saved.description.clear();
    // A log of short lines: 30,000 characters of them run past 14,400 points.
    for (int i = 1; saved.description.size() < 30'000; ++i)
        saved.description += "Overhauled at Regina, " + std::to_string(i) + ".\n";
    saved.description += "Last words.";
    const auto file = pdfOf(saved, {}, "long");
    const PdfFacts facts = pdfFactsOf(file);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_TRUE(facts.size.startsWith(QStringLiteral("624 x ")));
    EXPECT_GT(heightOf(facts), 14'400);
    const QString text = poppler(QStringLiteral("pdftotext"), {}, file).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Overhauled at Regina, 1. Overhauled at Regina, 2.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Last words."))) << "the end of the description is cut off";
    EXPECT_TRUE(text.contains(QStringLiteral("Total Monthly Costs"))) << "the summary is missing below it";
}

TEST_F(DatasheetFixture, ThePagePrintsLightWhileTheApplicationIsDark) {
    const SavedShipDesign saved = fittedShip();
    const QImage light = rasterisedPdf(pdfOf(saved, {}, "light"));
    // The palette belongs to the whole application, so the current one is kept to be put back.
    const QPalette desktop = QApplication::palette();
    QPalette dark(Qt::white, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(dark);
    const QImage shaded = rasterisedPdf(pdfOf(saved, {}, "dark"));
    // Restored before the assertions: a failing ASSERT leaves the test at once and would hand the
    // dark palette to the tests that follow.
    QApplication::setPalette(desktop);
    ASSERT_FALSE(light.isNull());
    ASSERT_EQ(light.size(), shaded.size());
    EXPECT_EQ(light, shaded) << "the dark palette reached the page";
    for (const QPoint corner : {QPoint(2, 2), QPoint(light.width() - 3, light.height() - 3)})
        EXPECT_EQ(shaded.pixelColor(corner), QColor(Qt::white));
    // Its text is dark: somewhere on the title's line a pixel is nearly black.
    bool darkInk = false;
    // Two blank pages would also be equal and white in the corners, so some ink has to be found.
    // `value()` is the largest of red, green and blue; below 60 all three are dark.
    for (int x = 32; x < 400 && !darkInk; ++x)
        for (int y = 32; y < 64 && !darkInk; ++y)
            darkInk = shaded.pixelColor(x, y).value() < 60;
    EXPECT_TRUE(darkInk);
}

TEST_F(DatasheetFixture, PicturesAreReadAtTheDetailThePageKeepsAndUnreadableOnesLeftOut) {
    ImageLoader loader(log);
    const auto photo = folder / "photo.png";
    const auto tall = folder / "tall.png";
    const auto broken = folder / "broken.png";
    ASSERT_TRUE(picture(3000, 1500).save(QString::fromStdString(photo.string())));
    ASSERT_TRUE(picture(100, 400).save(QString::fromStdString(tall.string())));
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the loader reads it.
    std::ofstream(broken) << "not a picture";
    const std::vector<QImage> pictures =
        loadShipDatasheetPictures(loader, {photo, broken, folder / "missing.png", tall, photo});
    // Five paths give three pictures: the broken and the missing file are dropped, the rest keep
    // their order, and the photo named twice is returned twice. 3000 x 1500 comes down to 760 x
    // 380, twice the 380 column.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].size(), QSize(760, 380)) << "decoded at twice the column's width";
    EXPECT_EQ(pictures[1].size(), QSize(100, 400)) << "a small picture is not blown up before drawing";
    EXPECT_EQ(pictures[2].size(), QSize(760, 380));
}

}  // namespace
}  // namespace orv
