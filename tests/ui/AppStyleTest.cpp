/*
 * Checks AppStyle by what widgets look like once they are shown, not by asking the style. The
 * focus tests count highlight-coloured pixels along a control's edges, before and after a change
 * that should or should not add a ring, so only the difference matters. They need a window that
 * really becomes active, because the focus is moved with a genuine Tab key press. The menu test
 * measures an open popup against a one-entry menu and the screen.
 */
#include "ui/app/AppStyle.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace orv {
namespace {

// Pixels of the highlight colour in the outer band of a control, where the focus ring goes.
int ringPixels(QWidget* control) {
    const QImage image = control->grab().toImage();
    const QColor ring = control->palette().color(QPalette::Highlight);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool band = x < 3 || y < 3 || x >= image.width() - 3 || y >= image.height() - 3;
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are added up and may reach 59, so pixels blended
            // slightly by smoothing at the ring's edge still count.
            if (band &&
                qAbs(c.red() - ring.red()) + qAbs(c.green() - ring.green()) + qAbs(c.blue() - ring.blue()) <
                    60)
                ++count;
        }
    }
    return count;
}

TEST(AppStyle, EveryKindOfControlShowsAFocusRingOnceTheKeyboardMovesTheFocus) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
    };
    const Case cases[] = {
        {"push button", [] { return new QPushButton("Star Reference"); }},
        {"flat push button (a back button)",
         [] {
             auto* b = new QPushButton("Systems");
             b->setFlat(true);
             return b;
         }},
        {"checked segment",
         [] {
             auto* b = new QPushButton("Current universe");
             b->setCheckable(true);
             b->setChecked(true);
             return b;
         }},
        {"combo box",
         [] {
             auto* c = new QComboBox;
             c->addItem("Deneb");
             return c;
         }},
        {"slider", [] { return new QSlider(Qt::Horizontal); }},
        {"frameless field",
         [] {
             auto* e = new QLineEdit;
             e->setFrame(false);
             return e;
         }},
    };
    // setStyle() takes no ownership, so the style is declared before the page and outlives the
    // controls that paint with it.
    AppStyle style;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* before = new QLineEdit;
        QWidget* control = c.make();
        control->setStyle(&style);
        layout->addWidget(before);
        layout->addWidget(control);
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));

        control->setFocus(Qt::MouseFocusReason);
        // Qt sets this window attribute when the keyboard moves the focus. Clearing it makes the
        // first count a baseline that holds just the highlight the control shows anyway, such as a
        // checked segment's fill.
        page.setAttribute(Qt::WA_KeyboardFocusChange, false);
        const int byMouse = ringPixels(control);
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control);
        // The gain must exceed width plus height: for a 100 by 30 control more than 130 pixels,
        // while a one-pixel ring all round has 256. A line along one side is not enough.
        const int byKeyboard = ringPixels(control);
        // A ring all round: at least one line of the band's length.
        EXPECT_GT(byKeyboard - byMouse, control->width() + control->height()) << byMouse << " " << byKeyboard;
    }
}

TEST(AppStyle, TheFieldInsideASpinBoxLeavesTheFocusToItsOwner) {
    AppStyle style;
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* before = new QLineEdit;
    auto* spin = new QSpinBox;
    auto* field = spin->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setStyle(&style);
    layout->addWidget(before);
    layout->addWidget(spin);
    page.show();
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    before->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(field->hasFocus());
    // Same field, same focus, two styles: if AppStyle drew a ring here, this count would differ
    // from the one under the application's style.
    const int styled = ringPixels(field);
    field->setStyle(QApplication::style());
    EXPECT_EQ(styled, ringPixels(field));  // no second ring inside the spin box's own
}

// The subsector filter of a universe of 58,500 systems lists hundreds of subsectors.
TEST(AppStyle, AMenuTallerThanTheScreenScrollsInOneColumn) {
    AppStyle style;
    QMenu menu;
    menu.setStyle(&style);
    for (int i = 0; i < 800; ++i)
        menu.addAction(QStringLiteral("Subsector %1").arg(i));
    // One entry with a three-digit number gives the width of a single column; a second column
    // would add far more than the 40 pixels of slack.
    QMenu oneColumn;
    oneColumn.setStyle(&style);
    oneColumn.addAction(QStringLiteral("Subsector 799"));
    // popup() returns at once, unlike exec(), so the open menu can be measured.
    menu.popup(QPoint(0, 0));
    EXPECT_LE(menu.width(), oneColumn.sizeHint().width() + 40);
    EXPECT_LE(menu.height(), menu.screen()->availableGeometry().height());
    menu.hide();
}

}  // namespace
}  // namespace orv
