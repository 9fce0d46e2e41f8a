/*
 * Measures and paints one ship's summary with the same ShipSummaryPainter::layOut call, given a
 * null painter to get the height and a real one to draw, so what is measured matches what is
 * painted. setDesign refreshes the summary and drops the cached height; Qt then asks
 * heightForWidth again and sends a paint event. A font change takes the same route.
 */
#include "ui/ships/ShipSummaryPanel.h"

#include "ui/app/QtText.h"
#include "ui/ships/ShipSummaryPainter.h"

#include <QEvent>
#include <QPainter>
#include <QStringList>

namespace orv {

namespace {

constexpr int kNarrowest = 220;
constexpr int kPreferredWidth = 320;

// What a screen reader says of the panel: its shown lines, label and figures.
QString spokenText(const ShipSummary& summary) {
    QStringList spoken;
    for (const ShipSummaryBlock& block : summary.blocks()) {
        if (!block.shown)
            continue;
        for (const ShipSummaryLine& line : block.lines) {
            if (!line.shown || line.role == ShipSummaryRole::divider)
                continue;
            // A line with text "Hull", tons "20" and the other figures empty is spoken as "Hull,
            // 20".
            std::string text = line.text;
            for (const std::string* part : {&line.detail, &line.tons, &line.cost, &line.value})
                if (!part->empty())
                    text += ", " + *part;
            spoken << toQString(text);
        }
    }
    return spoken.join(QStringLiteral("; "));
}

}  // namespace

// Width 0 means no printed width. The flag is set in the body because the constructor delegated to
// has just set it to false.
ShipSummaryPanel::ShipSummaryPanel(QWidget* parent) : ShipSummaryPanel(ShipSummaryFonts::screen(), 0, parent) {
    followsApplicationFont_ = true;
}

ShipSummaryPanel::ShipSummaryPanel(ShipSummaryFonts fonts, int printedWidth, QWidget* parent)
    : QWidget(parent), fonts_(std::move(fonts)), followsApplicationFont_(false), printedWidth_(printedWidth) {
    setObjectName(QStringLiteral("shipSummaryPanel"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(tr("Ship summary"));
}

void ShipSummaryPanel::setDesign(const ShipDesign& design) {
    summary_.refresh(design);
    setAccessibleDescription(spokenText(summary_));
    forgetLayout();
}

void ShipSummaryPanel::forgetLayout() {
    // No real width is -1, so the next heightForWidth measures again.
    heightWidth_ = -1;
    updateGeometry();
    update();
}

int ShipSummaryPanel::heightForWidth(int width) const {
    // The cache holds one width: asking for 320, 400 and 320 again measures three times.
    if (width != heightWidth_) {
        height_ = ShipSummaryPainter(summary_, fonts_, palette()).layOut(width, nullptr);
        heightWidth_ = width;
    }
    return height_;
}

QSize ShipSummaryPanel::sizeHint() const {
    const int width = printedWidth_ > 0 ? printedWidth_ : kPreferredWidth;
    return {width, heightForWidth(width)};
}

QSize ShipSummaryPanel::minimumSizeHint() const {
    // A printed panel may not shrink below its full size.
    return printedWidth_ > 0 ? sizeHint() : QSize(kNarrowest, 0);
}

void ShipSummaryPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    ShipSummaryPainter(summary_, fonts_, palette()).layOut(width(), &painter);
}

void ShipSummaryPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        // Fonts handed in by the caller stay as they are, but the layout is forgotten in both
        // cases.
        if (followsApplicationFont_)
            fonts_ = ShipSummaryFonts::screen();
        forgetLayout();
    }
}

}  // namespace orv
