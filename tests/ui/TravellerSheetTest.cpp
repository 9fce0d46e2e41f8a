/*
 * Checks the two forms of a Traveller's sheet: the stat block, whose cells open, close and step
 * current values, and the PDF page. The block tests work through HeldTraveller, whose binding
 * reads and writes a Traveller owned by the test; after changing it they call refresh() so that
 * the block reads it again. The PDF tests write into a temporary folder and examine the result
 * with Poppler: page count and size, fonts, text, pictures and rendered pixels.
 */
#include "ui/travellers/StatCharacteristicCell.h"
#include "ui/travellers/TravellerPDFPage.h"
#include "ui/travellers/TravellerStatBlock.h"

#include "support/Poppler.h"
#include "support/TempFolder.h"

#include "core/travellers/Traveller.h"
#include "core/travellers/TravellerPortraits.h"
#include "core/util/Log.h"
#include "ui/app/ImageLoader.h"
#include "ui/app/NumberStepper.h"
#include "ui/app/OnePagePdf.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <string>
#include <vector>

namespace orv {
namespace {

using orv::testing::pdfFactsOf;
using orv::testing::poppler;
using orv::testing::rasterisedPdf;
using orv::testing::TempFolder;

// DEX is the one characteristic set with a current value (8) that differs from its base (10), so
// by default it is the cell that opens. The level 0 skill adds nothing to the total ranks, and the
// notes carry emphasis marks.
Traveller sheetTraveller() {
    Traveller t;
    t.name = "Jamison";
    t.title = "Scout";
    t.str = 9;
    t.currentSTR = 9;
    t.dex = 10;
    t.currentDEX = 8;
    t.skills = {{Uuid::random(), "Pilot", "Spacecraft", 2, ""}, {Uuid::random(), "Admin", "", 0, ""}};
    t.notes = "Owes *Marc* a favour.";
    return t;
}

// A binding over a Traveller held by the test, counting its writes.
struct HeldTraveller {
    Traveller traveller = sheetTraveller();
    std::vector<std::pair<Characteristic, std::int64_t>> writes;
    TravellerBinding binding() {
        // The reader returns a copy on each call, and both functions capture `this`, so a
        // HeldTraveller must outlive the block using its binding. The tests declare it first for
        // that reason.
        return {[this] { return traveller; },
                [this](Characteristic c, std::int64_t v) {
                    // Logs the write before applying it, so a test can check how many writes were
                    // made and with which values.
                    writes.emplace_back(c, v);
                    setCurrentValue(traveller, c, v);
                    return true;
                }};
    }
};

TEST(TravellerStatBlockView, CellsOpenWhereTheValueDiffersAndTheStepperWritesOnlyTheStep) {
    HeldTraveller held;
    held.traveller.end = -1;  // no stepper below 0
    held.traveller.currentEND = 3;
    held.traveller.soc = 6;
    held.traveller.currentSOC = 9;  // above the base: shown as it is
    TravellerStatBlock block(held.binding(), true, SheetFonts::screen());
    block.show();
    std::vector<int> widths;
    for (Characteristic c : kAllCharacteristics)
        widths.push_back(block.cell(c)->isVisible() ? block.cell(c)->width() : 0);
    // An open cell is 135 wide and a closed one 70. Open are DEX (8 of 10), END (3 against -1) and
    // SOC (9 over 6).
    EXPECT_EQ(widths, (std::vector<int>{70, 135, 135, 70, 70, 135, 0})) << "PSI 0 is hidden";

    StatCharacteristicCell* dex = block.cell(Characteristic::dex);
    EXPECT_EQ(dex->currentText(), "8");
    // The modifier follows the current value, not the base: 8 gives 0, 9 gives +1 and 2 gives -2.
    EXPECT_EQ(dex->modifierText(), "0");
    ASSERT_NE(dex->stepper(), nullptr);
    EXPECT_EQ(block.cell(Characteristic::end)->stepper(), nullptr);
    EXPECT_EQ(block.cell(Characteristic::soc)->currentText(), "9");
    EXPECT_EQ(block.cell(Characteristic::soc)->stepper()->value(), 9) << "no value is clamped by showing it";
    EXPECT_TRUE(held.writes.empty());

    dex->stepper()->setFocus();
    QTest::keyClick(dex->stepper(), Qt::Key_Up);
    ASSERT_EQ(held.writes.size(), 1u);
    EXPECT_EQ(held.writes[0], std::make_pair(Characteristic::dex, std::int64_t{9}));
    block.refresh();
    EXPECT_EQ(dex->modifierText(), "+1");
    EXPECT_EQ(block.cell(Characteristic::dex), dex) << "the cells stay, and the keyboard with them";

    // SOC stands at 9 over a base of 6. One step down would be 8, still above the base, so 6 is
    // written.
    QTest::keyClick(block.cell(Characteristic::soc)->stepper(), Qt::Key_Down);
    EXPECT_EQ(held.writes.back(), std::make_pair(Characteristic::soc, std::int64_t{6})) << "a step from above lands at the base";

    // The code button closes and opens the column; a later change does not reset it.
    dex->codeButton()->click();
    EXPECT_FALSE(dex->isOpen());
    EXPECT_EQ(dex->width(), 70);
    // 2 still differs from the base of 10, which would open a newly built cell; the user's closing
    // wins over that.
    held.traveller.currentDEX = 2;
    block.refresh();
    EXPECT_FALSE(dex->isOpen());
    EXPECT_EQ(dex->modifierText(), "-2");
    QTest::keyClick(dex->codeButton(), Qt::Key_Space);
    EXPECT_TRUE(dex->isOpen());
    EXPECT_EQ(dex->width(), 135);

    // Sections follow the Traveller; the characteristics are built once.
    EXPECT_EQ(block.sectionTitles(), (QStringList{"Skills", "Notes"}));
    // Without cash there is no Finances section; with it the section takes its place between the
    // other two.
    held.traveller.cash = 100;
    block.refresh();
    EXPECT_EQ(block.sectionTitles(), (QStringList{"Skills", "Finances", "Notes"}));
}

TEST(TravellerStatBlockView, TheReadOnlyFormOpensNarrowerAndHasNoStepper) {
    HeldTraveller held;
    TravellerStatBlock block(held.binding(), false, SheetFonts::page());
    block.show();
    EXPECT_EQ(block.cell(Characteristic::dex)->width(), 100);
    EXPECT_EQ(block.cell(Characteristic::str)->width(), 70);
    EXPECT_EQ(block.cell(Characteristic::dex)->stepper(), nullptr);
}

struct SheetFixture : ::testing::Test {
    // Order matters here: the image loader is given the log and the portraits a path inside the
    // folder, so both must be built first and destroyed last.
    TempFolder folder{"orv-ui-sheet"};
    CapturedLog log;
    ImageLoader images{log};
    TravellerPortraits portraits{folder / "TravellerPortraits"};

    std::filesystem::path pdfOf(const Traveller& t, const std::string& name) {
        const auto file = folder / (name + ".pdf");
        const Status written = writeTravellerPdf(t, &images, portraits, file);
        EXPECT_TRUE(written.ok()) << written.error();
        return file;
    }
    // Takes the part after " x ", so "624 x 900" gives 900. Text that is not a whole number would
    // give 0.
    static int heightOf(const orv::testing::PdfFacts& facts) {
        return facts.size.section(QStringLiteral(" x "), 1).toInt();
    }
};

TEST_F(SheetFixture, TheSheetIsOnePage624WideWithItsTextsAsText) {
    Traveller t = sheetTraveller();
    QImage face(300, 200, QImage::Format_RGB32);
    face.fill(Qt::darkCyan);
    // QImage::save() does not create missing folders.
    std::filesystem::create_directories(portraits.folder());
    ASSERT_TRUE(face.save(QString::fromStdString((portraits.folder() / "FACE.png").string())));
    t.pictureName = "FACE.png";
    const auto file = pdfOf(t, "short");
    const auto facts = pdfFactsOf(file);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_TRUE(facts.size.startsWith(QStringLiteral("624 x "))) << facts.size.toStdString();
    EXPECT_TRUE(facts.unembedded.isEmpty()) << facts.unembedded.join(", ").toStdString();
    const QString text = poppler(QStringLiteral("pdftotext"), {}, file);
    // The UPP comes from the base values: STR 9, DEX 10 written as A, then four sevens. The ranks
    // add up to 2 + 0, and the asterisks of the notes do not reach the text.
    for (const char* expected : {"Jamison", "UPP 9A7777", "Pilot (Spacecraft) 2", "Characteristics", "TOTAL RANKS: 2 / 42",
                                 "DEX", "CUR", "Owes Marc a favour."}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " missing from:\n" << text.toStdString();
    }
    const QStringList pictures = poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list")}, file)
                                   .split('\n', Qt::SkipEmptyParts);
    // The listing starts with two header lines, so a third line means at least one picture.
    EXPECT_GE(pictures.size(), 3) << "the portrait is on the page";

    TravellerPDFPage page(t, &this->images, portraits);
    EXPECT_TRUE(page.showsPortrait());
    // A name leading out of the portraits folder gives a page without a portrait. It stays set, so
    // the taller pages below have none either.
    t.pictureName = "../FACE.png";
    TravellerPDFPage without(t, &this->images, portraits);
    EXPECT_FALSE(without.showsPortrait());

    // Longer notes make a taller page, still one; past 14,400 points it keeps its whole height.
    t.notes = std::string(4000, 'x') + " end of the notes";
    const auto tall = pdfFactsOf(pdfOf(t, "tall"));
    EXPECT_EQ(tall.pages, 1);
    EXPECT_GT(heightOf(tall), heightOf(facts));
    for (int i = 0; i < 900; ++i)
        t.skills.push_back({Uuid::random(), "Skill " + std::to_string(i), "", 1, ""});
    for (int i = 0; i < 900; ++i)
        t.equipment.push_back({Uuid::random(), "Item " + std::to_string(i), "an effect", i});
    const auto huge = pdfOf(t, "huge");
    const auto hugeFacts = pdfFactsOf(huge);
    EXPECT_EQ(hugeFacts.pages, 1);
    EXPECT_GT(heightOf(hugeFacts), 14400);
    EXPECT_TRUE(hugeFacts.size.startsWith(QStringLiteral("624 x ")));
    // The last item added is looked for, because a page cut short would lose its end first.
    EXPECT_TRUE(poppler(QStringLiteral("pdftotext"), {}, huge).contains(QStringLiteral("Item 899")))
        << "the end of a tall page is on it";
}

TEST_F(SheetFixture, TheSheetPrintsTheSameUnderADarkPalette) {
    const Traveller t = sheetTraveller();
    const QImage light = rasterisedPdf(pdfOf(t, "light"));
    const QPalette desktop = QApplication::palette();
    QPalette dark(Qt::white, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    QApplication::setPalette(dark);
    const QImage shaded = rasterisedPdf(pdfOf(t, "dark"));
    // Restored before the assertions, since a failing ASSERT leaves the test at once and would
    // pass the dark palette on to later tests.
    QApplication::setPalette(desktop);
    ASSERT_FALSE(light.isNull());
    ASSERT_EQ(light.size(), shaded.size());
    // On a mismatch both pictures are kept for inspection, copied out of the test's own folder
    // under fixed names that the next failing run overwrites.
    if (light != shaded) {
        light.save(QString::fromStdString((folder / "light.png").string()));
        shaded.save(QString::fromStdString((folder / "shaded.png").string()));
        std::filesystem::copy(folder / "light.png", "/tmp/trav-light.png", std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy(folder / "shaded.png", "/tmp/trav-shaded.png", std::filesystem::copy_options::overwrite_existing);
    }
    EXPECT_EQ(light, shaded);
    // Equal pictures could still both be dark; a white pixel near the corner rules that out.
    EXPECT_EQ(light.pixelColor(5, 5), QColor(Qt::white));
}

}  // namespace
}  // namespace orv
