/*
 * Checks the ship summary as painted pixels, as cell rectangles and as text. Two tests drive a
 * ShipSummaryPanel: one renders it into an image and looks for ink, the other gives one panel
 * several designs in turn and compares it with freshly built summaries. The column test skips the
 * panel and asks ShipSummaryPainter for its breakdown cells directly. The number format comes from
 * the locale in TextServices, which outlives a single test, so the fixture resets it before and
 * after each one.
 */
#include "core/ships/ShipSummary.h"
#include "core/ships/model/ShipDesign.h"
#include "core/util/TextServices.h"
#include "ui/app/Theme.h"
#include "ui/ships/ShipSummaryPainter.h"
#include "ui/ships/ShipSummaryPanel.h"

#include "../bench/support/HeavyShipDesign.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orv {
namespace {

// The panel drawn at `width` into an image `extra` pixels taller than it says it needs, on white.
QImage drawn(ShipSummaryPanel& panel, int width, int extra = 0) {
    // The panel gets exactly the height it asks for, while the image may be taller. Anything
    // painted past that height lands in the extra rows, where a test can find it.
    const int height = panel.heightForWidth(width);
    panel.resize(width, height);
    QImage image(width, height + extra, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the ink checks compare against exactly this white.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Without the flag for the window background, the palette's background is not filled in and
    // blank areas stay white.
    panel.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    // Ended before the image is saved or returned, so that no painter is still active on it.
    painter.end();
    // ORV_TEST_SHOTS=<folder> keeps the drawings, to look at them.
    const QString shots = qEnvironmentVariable("ORV_TEST_SHOTS");
    if (!shots.isEmpty())
        image.save(QStringLiteral("%1/ship-summary-%2.png").arg(shots).arg(width));
    return image;
}

bool rowHasInk(const QImage& image, int y) {
    // Any pixel that is not pure white counts, so faint smoothed edges of letters are ink as well.
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) != QColor(Qt::white))
            return true;
    return false;
}

int orangePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == Theme::orange();
    return count;
}

// The design with every field set: its High Guard row has a long tons figure and a long cost.
ShipDesign everyFieldDesign() {
    const std::filesystem::path path = ORV_TESTS_DIR "/core/ships/fixtures/every-field.json";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed decode is reported and an empty design returned. The fatal ASSERT macros cannot be
    // used here, since they need a function that returns void.
    Result<ShipDesign> design = decodeShipDesign(text.str());
    EXPECT_TRUE(design.ok()) << path << ": " << design.error();
    return design.ok() ? design.value() : ShipDesign{};
}

// Resetting in TearDown also covers a test that stops at a failed assertion while the German
// locale is set.
struct PanelFixture : ::testing::Test {
    void SetUp() override { TextServices::setLocale("en_US"); }
    void TearDown() override { TextServices::setLocale("en_US"); }
};

TEST_F(PanelFixture, AFullyFittedDesignIsDrawnWhollyWithinItsHeightAtEveryWidth) {
    ShipSummaryPanel panel;
    QPalette light = panel.palette();
    // Black text shows on the white image even when the platform's palette is dark and would give
    // light text.
    light.setColor(QPalette::WindowText, Qt::black);
    panel.setPalette(light);
    panel.setDesign(bench::heavyDesign());
    int previous = 0;
    // Widths run from wide to narrow, so each height must exceed the one before; the first is
    // compared with 0.
    for (const int width : {600, 320, 220}) {
        SCOPED_TRACE(width);
        const int height = panel.heightForWidth(width);
        EXPECT_GT(height, previous) << "a narrower panel wraps into more height";
        previous = height;
        const QImage image = drawn(panel, width, 40);
        // What it draws ends where its height says: the last lines are there, nothing below.
        bool inkNearTheEnd = false;
        // With a height of 500, rows 488 to 499 must contain some ink and rows 500 to 539 none.
        // Together the two loops catch a height that is too large as well as one that is too
        // small.
        for (int y = height - 12; y < height; ++y)
            inkNearTheEnd = inkNearTheEnd || rowHasInk(image, y);
        EXPECT_TRUE(inkNearTheEnd) << "the height is more than what is drawn";
        for (int y = height; y < image.height(); ++y)
            ASSERT_FALSE(rowHasInk(image, y)) << "drawn below its height at " << y;
        EXPECT_GT(orangePixels(image), 0) << "the section headers' orange bars";
    }
}

TEST_F(PanelFixture, TheNumberColumnsKeepApartAndLinedUpAtEveryWidth) {
    const ShipDesign design = everyFieldDesign();
    struct Case {
        const char* locale;
        ShipSummaryFonts fonts;
        std::vector<int> widths;
    };
    // The designer's summary column at its narrowest and widest and between, the starships
    // screen's wider panel, and the datasheet's text column.
    const std::vector<int> screenWidths{240, 260, 280, 300, 320, 340, 360, 380, 600};
    const Case cases[] = {{"en_US", ShipSummaryFonts::screen(), screenWidths},
                          {"de_DE", ShipSummaryFonts::screen(), screenWidths},
                          {"en_US", ShipSummaryFonts::page(), {560}}};
    for (const Case& c : cases) {
        // Set before the summary is built, because its texts are formatted at that point and do
        // not follow a later change.
        TextServices::setLocale(c.locale);
        const ShipSummary summary(design);
        const ShipSummaryLine* highGuard = summary.line("breakdown.highGuard");
        ASSERT_TRUE(highGuard && highGuard->shown);
        // Guards the test itself: with short figures the columns would keep apart easily and the
        // checks below would prove little.
        ASSERT_GE(highGuard->tons.size(), 9u) << "the fixture no longer has a long figure: " << highGuard->tons;
        ASSERT_GE(highGuard->cost.size(), 10u) << highGuard->cost;
        const ShipSummaryPainter painter(summary, c.fonts, QApplication::palette());
        for (const int width : c.widths) {
            SCOPED_TRACE(::testing::Message() << c.locale << " at " << width);
            const std::vector<ShipSummaryCells> rows = painter.breakdownCells(width);
            // Also makes rows.front() valid, which the alignment checks use as their reference.
            ASSERT_GE(rows.size(), 14u);
            for (const ShipSummaryCells& row : rows) {
                SCOPED_TRACE(std::string(row.key));
                // Neighbouring cells need a gap of at least 4: a label ending at 150 allows the
                // tons to start at 154 or later.
                EXPECT_LE(row.label.right() + 4, row.tons.left()) << "the label runs into the tons";
                EXPECT_LE(row.tons.right() + 4, row.cost.left()) << "the tons run into the cost";
                EXPECT_LE(row.cost.right(), width);
                // Right edges are compared because the numbers are aligned there; their left edges
                // vary with the length of the figure.
                EXPECT_DOUBLE_EQ(row.tons.right(), rows.front().tons.right()) << "the tons are not lined up";
                EXPECT_DOUBLE_EQ(row.cost.right(), rows.front().cost.right()) << "the costs are not lined up";
            }
        }
    }
}

TEST_F(PanelFixture, ARefreshedDesignRedrawsInPlaceAndTellsItsHeight) {
    ShipSummaryPanel panel;
    ShipDesign design;
    panel.setDesign(design);
    const int plain = panel.heightForWidth(320);
    EXPECT_EQ(panel.summary().line("breakdown.total")->cost, ShipSummary(design).line("breakdown.total")->cost);

    // A jump drive the plant cannot also carry adds the jump configuration block.
    ShipDesign fitted = bench::heavyDesign();
    // The same panel goes from plain to fitted and back, so a height or block kept from the
    // previous design would show up in one of the comparisons.
    panel.setDesign(fitted);
    EXPECT_GT(panel.heightForWidth(320), plain);
    EXPECT_TRUE(panel.summary().blocks() == ShipSummary(fitted).blocks()) << "the refresh differs from a fresh build";
    panel.setDesign(design);
    EXPECT_EQ(panel.heightForWidth(320), plain) << "an old height was kept";

    // The screen reader hears the figures the panel shows.
    EXPECT_TRUE(panel.accessibleDescription().contains(
        QString::fromStdString(panel.summary().line("breakdown.total")->cost)));

    // A locale change reaches the texts with the next refresh.
    panel.setDesign(fitted);
    // The design is set again with the same value after the switch; even then the texts must be
    // formatted anew and not skipped as unchanged.
    const std::string english = panel.summary().line("breakdown.total")->cost;
    TextServices::setLocale("de_DE");
    panel.setDesign(fitted);
    EXPECT_NE(panel.summary().line("breakdown.total")->cost, english);
}

}  // namespace
}  // namespace orv
