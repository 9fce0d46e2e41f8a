// The campaign rows' widgets: the bounded number field by keys, the note date fields, the
// months-owed badge and the bank transfer sheet.
#include "core/travellers/Traveller.h"
#include "core/universe/VelmariUniverse.h"
#include "core/util/TextServices.h"
#include "ui/app/WholeNumberField.h"
#include "ui/campaign/BankTransferSheet.h"
#include "ui/campaign/BoundedNumberField.h"
#include "ui/campaign/MonthsOwedBadge.h"
#include "ui/campaign/NoteDateFields.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace orv {
namespace {

// A window holding the field and a second widget to move the focus to.
struct FieldWindow {
    QWidget window;
    BoundedNumberField* field;
    // Like the field, it passes to the window when the layout takes it in.
    QLineEdit* other = new QLineEdit;
    std::vector<qint64> edits;

    FieldWindow(std::int64_t lower, std::int64_t upper, int digits, std::int64_t value) {
        field = new BoundedNumberField(QStringLiteral("Day:"), lower, upper, digits);
        // Set before the field has the focus, so the test starts from the padded text.
        field->setValue(value);
        auto* layout = new QHBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        // The handler keeps a pointer to this object, so a FieldWindow has to stay where it was
        // made.
        QObject::connect(field, &BoundedNumberField::valueEdited, [this](qint64 v) { edits.push_back(v); });
        window.show();
        window.activateWindow();
        field->lineEdit()->setFocus();
        QApplication::processEvents();
    }
    QString text() const { return field->lineEdit()->text(); }
};

// While the field has the focus it shows the digits as typed; Return or losing the focus writes
// the value out again, padded with zeros. The value itself stays within the bounds throughout.
TEST(BoundedNumberField, KeysTypedIntoTheField) {
    {
        SCOPED_TRACE("day typed 4, 0, 0");
        FieldWindow w(1, 365, 3, 12);
        EXPECT_EQ(w.text(), "012");
        w.field->lineEdit()->selectAll();
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(w.field->lineEdit(), "4");
        EXPECT_EQ(w.text(), "4");
        QTest::keyClicks(w.field->lineEdit(), "0");
        EXPECT_EQ(w.text(), "40");
        QTest::keyClicks(w.field->lineEdit(), "0");
        // 400 is above 365, so the text is replaced at once, without waiting for the focus to
        // leave.
        EXPECT_EQ(w.text(), "365");
        EXPECT_EQ(w.field->value(), 365);
    }
    {
        SCOPED_TRACE("hour 7 and Return");
        FieldWindow w(0, 23, 2, 14);
        // The selection makes the 7 replace the 14.
        w.field->lineEdit()->selectAll();
        QTest::keyClicks(w.field->lineEdit(), "7");
        QTest::keyClick(w.field->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(w.text(), "07");
        EXPECT_EQ(w.field->value(), 7);
    }
    {
        SCOPED_TRACE("day 0, then the focus leaves");
        FieldWindow w(1, 365, 3, 12);
        w.field->lineEdit()->selectAll();
        QTest::keyClicks(w.field->lineEdit(), "0a-");
        // The letter and the minus sign are refused. The 0 stays on view although the value is
        // already raised to the lower bound of 1.
        EXPECT_EQ(w.text(), "0");
        EXPECT_EQ(w.field->value(), 1);
        w.other->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(w.text(), "001");
        // Out of focus, a change from elsewhere shows at once.
        w.field->setValue(42);
        EXPECT_EQ(w.text(), "042");
    }
}

// The button is enabled when there is a campaign date and it differs from the draft's. Pressing it
// copies that date into the draft, which makes the two equal and disables it again.
TEST(NoteDateFields, TheCurrentDateButton) {
    QWidget window;
    auto* fields = new NoteDateFields(&window);
    NoteDraft draft;
    draft.year = 1105;
    draft.day = 12;
    draft.hour = 14;
    draft.minute = 30;
    // The fields keep the address and write through it, so the checks below read the change from
    // draft itself.
    fields->setDraft(&draft);
    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(fields->currentDateButton()->isEnabled());  // no campaign date
    UniverseDate date;
    date.year = 1105;
    date.day = 12;
    date.hour = 14;
    date.minute = 30;
    fields->setCampaignDate(date);
    EXPECT_FALSE(fields->currentDateButton()->isEnabled());  // the same date
    // A difference of one minute is enough.
    date.minute = 31;
    fields->setCampaignDate(date);
    ASSERT_TRUE(fields->currentDateButton()->isEnabled());
    QTest::mouseClick(fields->currentDateButton(), Qt::LeftButton);
    EXPECT_EQ(draft.minute, 31);
    EXPECT_EQ(fields->minuteField()->lineEdit()->text(), "31");
    EXPECT_FALSE(fields->currentDateButton()->isEnabled());
    EXPECT_EQ(fields->yearField()->lineEdit()->text(), "1105");
    // The day is padded to three digits, as in the number field on its own.
    EXPECT_EQ(fields->dayField()->lineEdit()->text(), "012");
}

TEST(MonthsOwedBadge, ShowsOnlyACount) {
    QWidget window;
    auto* badge = new MonthsOwedBadge(&window);
    // A child of a hidden window counts as not visible, so without this the checks for a hidden
    // badge would prove nothing.
    window.show();
    for (const std::int64_t none : {0, -3}) {
        badge->setCount(none);
        EXPECT_FALSE(badge->isVisible());
    }
    badge->setCount(12);
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->text(), QString::fromUtf8("\u00d712"));
}

// Holds one Traveller in a universe with no file behind it, so a transfer is checked in memory. In
// the tests it is declared before the sheet, which works on its universe, and so outlives it.
struct SheetFixture {
    std::shared_ptr<VelmariUniverse> universe = VelmariUniverse::make();
    Uuid id;
    explicit SheetFixture(std::int64_t cash, std::int64_t bank) {
        Traveller t;
        t.name = "Ysolde";
        t.cash = cash;
        t.bank = bank;
        id = t.id;
        universe->insert(std::move(t));
    }
    // Looked up anew at each call, so it shows the balances after a transfer.
    const Traveller& traveller() const { return *universe->find<Traveller>(id); }
};

TEST(BankTransferSheet, TransfersByKeyboard) {
    // The locale is shared by the whole process and decides the thousands separator in the
    // expected texts.
    TextServices::setLocale("en_US");
    SheetFixture f(1000, 5000);
    BankTransferSheet sheet(*f.universe, f.id);
    sheet.show();
    sheet.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(sheet.balancesLabel()->text(), "Cash: Cr1,000    Bank: Cr5,000");
    EXPECT_FALSE(sheet.transferButton()->isEnabled());
    sheet.amountField()->setFocus();
    sheet.amountField()->selectAll();
    // One more than the cash, the smallest amount that cannot be covered.
    QTest::keyClicks(sheet.amountField(), "1001");
    EXPECT_FALSE(sheet.transferButton()->isEnabled());
    EXPECT_TRUE(sheet.shortfallLabel()->isVisible());
    EXPECT_EQ(sheet.shortfallLabel()->text(), "Only Cr1,000 available.");
    // Turning the direction round keeps the amount and tests it against the bank instead: 1001
    // fits into 5000.
    QTest::mouseClick(sheet.directionButton(BankTransferForm::Direction::toCash), Qt::LeftButton);
    EXPECT_FALSE(sheet.shortfallLabel()->isVisible());
    ASSERT_TRUE(sheet.transferButton()->isEnabled());
    // The click may have moved the focus, and Return has to come from the amount field.
    sheet.amountField()->setFocus();
    QTest::keyClick(sheet.amountField(), Qt::Key_Return);  // Transfer is the default
    QApplication::processEvents();
    // 1000 + 1001 = 2001 in cash and 5000 - 1001 = 3999 in the bank. The amount then returns to 0,
    // which disables Transfer again.
    EXPECT_EQ(f.traveller().cash, 2001);
    EXPECT_EQ(f.traveller().bank, 3999);
    EXPECT_EQ(sheet.form().amount, 0);
    EXPECT_FALSE(sheet.transferButton()->isEnabled());
    EXPECT_TRUE(sheet.isVisible());  // stays open for another
    QTest::mouseClick(sheet.doneButton(), Qt::LeftButton);
    EXPECT_FALSE(sheet.isVisible());
}

// The locale changes the grouping of the number, 1.000 for 1,000, while the sentence stays in
// English.
TEST(BankTransferSheet, ShortfallInGerman) {
    TextServices::setLocale("de_DE");
    SheetFixture f(1000, 0);
    BankTransferSheet sheet(*f.universe, f.id);
    sheet.show();
    QApplication::processEvents();
    sheet.amountField()->setFocus();
    sheet.amountField()->selectAll();
    QTest::keyClicks(sheet.amountField(), "1001");
    EXPECT_EQ(sheet.shortfallLabel()->text(), "Only Cr1.000 available.");
    // Puts the locale back for the tests that run afterwards. The checks above do not return
    // early, so this line is reached even when one fails.
    TextServices::setLocale("en_US");
}

}  // namespace
}  // namespace orv
