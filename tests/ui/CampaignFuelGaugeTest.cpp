// The jump row's painted parts: the segmented gauge (dividers, fill, its eased change) and the
// fuel box, checked on their rendered pixels.

#include "core/campaign/screen/JumpFuel.h"
#include "ui/app/Theme.h"
#include "ui/campaign/FuelBoxView.h"
#include "ui/campaign/SegmentedGauge.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>
#include <cstdint>

namespace orv::test {
namespace {

const QColor kBlue(0, 0, 255);

QImage picture(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);  // no window background
    painter.end();
    return image;
}

QImage gaugePicture(double fill, std::int64_t segments) {
    SegmentedGauge gauge;
    gauge.set(kBlue, fill, segments);
    return picture(gauge);
}

// How much darker than the full fill a column of the middle row is, in blue levels.
int darkness(const QImage& image, int x) { return 255 - qBlue(image.pixel(x, 7)); }

TEST(SegmentedGauge, DividersSplitTheFullBarIntoEqualSegments) {
    // A divider is a one-point band of black at 30 %, so it takes 0.3 × 255 levels off the blue.
    constexpr double kDivider = 255 * 0.3;
    for (std::int64_t n : {1, 7, 41}) {
        SCOPED_TRACE(n);
        const QImage image = gaugePicture(1, n);
        int total = 0;
        for (int x = 1; x < 89; ++x)  // columns 0 and 89 carry the outline
            total += darkness(image, x);
        EXPECT_NEAR(total, (n - 1) * kDivider, 2.0 * static_cast<double>(n));
        for (std::int64_t i = 1; i < n; ++i) {
            const double lead = 90.0 * static_cast<double>(i) / static_cast<double>(n);
            EXPECT_GE(darkness(image, static_cast<int>(std::lround(lead))), kDivider / 2 - 1) << "divider " << i;
        }
    }
    // Between two dividers of seven segments the bar shows the plain fill.
    EXPECT_EQ(QColor(gaugePicture(1, 7).pixel(6, 7)), kBlue);

    // At the jump cap the dividers outnumber the points: the bar is tinted evenly, as dark as
    // one divider, not blackened by hundreds of overlapping ones.
    const QImage cap = gaugePicture(1, 1000);
    for (int x = 1; x < 89; ++x)
        EXPECT_NEAR(darkness(cap, x), kDivider, 2) << "column " << x;
}

TEST(SegmentedGauge, PartialFillIsTheRoundedShapeCutToItsWidth) {
    const QImage half = gaugePicture(0.5, 4);
    EXPECT_EQ(QColor(half.pixel(10, 7)), kBlue);
    const QColor track(half.pixel(56, 7));
    EXPECT_EQ(track.red(), track.green());
    EXPECT_GT(track.red(), 200);  // light grey, no fill
    // The fill's trailing end has rounded corners of its own: near the top it gives way to the
    // track while its middle still reaches the end.
    EXPECT_EQ(QColor(half.pixel(44, 7)), kBlue);
    EXPECT_GT(qRed(half.pixel(44, 1)), 0);
    // No fill, no dividers: an empty gauge is the same picture whatever its count.
    EXPECT_EQ(gaugePicture(0, 0), gaugePicture(0, 1));
}

TEST(SegmentedGauge, ANewCountEasesInOnScreenAndEndsOnTheExactPicture) {
    SegmentedGauge gauge;
    gauge.show();
    auto* animation = gauge.findChild<QVariantAnimation*>();
    ASSERT_NE(animation, nullptr);
    gauge.set(kBlue, 1, 2);
    animation->setCurrentTime(animation->duration());
    ASSERT_FALSE(gauge.animating());
    const QImage before = picture(gauge);
    ASSERT_EQ(before, gaugePicture(1, 2));

    gauge.set(kBlue, 0.5, 5);
    EXPECT_TRUE(gauge.animating());
    EXPECT_EQ(gauge.segments(), 5);  // the values are the new ones at once, only the picture moves
    EXPECT_EQ(gauge.fill(), 0.5);
    animation->setCurrentTime(animation->duration() / 2);
    const QImage halfway = picture(gauge);
    EXPECT_NE(halfway, before);
    EXPECT_NE(halfway, gaugePicture(0.5, 5));
    animation->setCurrentTime(animation->duration());
    EXPECT_FALSE(gauge.animating());
    EXPECT_EQ(picture(gauge), gaugePicture(0.5, 5));

    // A new colour alone (the warning turning on) is not a change of count: it shows at once.
    gauge.set(Qt::red, 0.5, 5);
    EXPECT_FALSE(gauge.animating());

    // Off screen there is nothing to ease.
    gauge.hide();
    gauge.set(kBlue, 1, 3);
    EXPECT_FALSE(gauge.animating());
    EXPECT_EQ(picture(gauge), gaugePicture(1, 3));
}

// The colour of the darkest pixel of one of the box's two lines.
QColor inkOfLine(const QImage& image, bool lower) {
    const int half = image.height() / 2;
    QColor darkest(Qt::white);
    for (int y = lower ? half : 3; y < (lower ? image.height() - 3 : half); ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            if (QColor(image.pixel(x, y)).lightness() < darkest.lightness())
                darkest = QColor(image.pixel(x, y));
    return darkest;
}

TEST(FuelBoxView, TwoCentredLinesInAThinRoundedOutline) {
    FuelBoxView box;
    box.set(FuelBox{"Fuel [44t + Drop 40/40t]", "42.00", false});
    EXPECT_EQ(box.capacityLine(), "Fuel [44t + Drop 40/40t]");
    EXPECT_EQ(box.fuelLine(), "42.00");
    const QFontMetrics metrics(box.font());
    EXPECT_GE(box.sizeHint().width(), metrics.horizontalAdvance(box.capacityLine()) + 4);
    EXPECT_GE(box.sizeHint().height(), 2 * metrics.height() + 4);
    box.resize(box.sizeHint());
    QImage image = picture(box);

    const QColor outline = Theme::color(ThemeColor::instructionNumber);
    const QColor edge(image.pixel(0, image.height() / 2));
    EXPECT_NEAR(edge.red(), outline.red(), 12);
    EXPECT_NEAR(edge.green(), outline.green(), 12);
    EXPECT_NEAR(edge.blue(), outline.blue(), 12);
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::white));  // the corner is rounded off

    const QColor upper = inkOfLine(image, false);
    EXPECT_LT(std::abs(upper.red() - upper.blue()), 12);  // grey secondary text
    EXPECT_GT(inkOfLine(image, true).blue(), inkOfLine(image, true).red());  // the slate "smallTitle"

    // Nothing aboard: the second line turns orange; a short text keeps the box's minimum width.
    box.set(FuelBox{"Fuel [0t]", "0.00", true});
    EXPECT_EQ(box.fuelLineColour(), Theme::orange());
    EXPECT_GE(box.sizeHint().width(), 64);
    box.resize(box.sizeHint());
    image = picture(box);
    EXPECT_GT(inkOfLine(image, true).red(), inkOfLine(image, true).blue() + 60);
}

}  // namespace
}  // namespace orv::test
