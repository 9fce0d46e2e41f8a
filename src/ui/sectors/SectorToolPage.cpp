/*
 * Nests three layers: the screen's own layout holds a scroll area, the scroll area holds a page,
 * and the page holds a width-capped column between two stretches. The caller gets the column's
 * layout and adds its sections there.
 */
#include "ui/sectors/SectorToolPage.h"

#include "ui/app/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orv {

namespace {
constexpr int kFormWidth = 640;
}

QVBoxLayout* buildSectorToolPage(QWidget* screen) {
    Theme::fillBackground(screen, ThemeColor::sidebarBackground);

    auto* outer = new QVBoxLayout(screen);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(screen);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page follows the viewport's width, which gives the stretches beside the column something
    // to share.
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll);

    auto* page = new QWidget(scroll);
    page->setAutoFillBackground(false);
    auto* centring = new QHBoxLayout(page);
    auto* column = new QWidget(page);
    column->setMaximumWidth(kFormWidth);
    column->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The column takes nearly all the width up to its cap; the margins share what is left over.
    centring->addStretch(1);
    centring->addWidget(column, 100);
    centring->addStretch(1);
    auto* sections = new QVBoxLayout(column);
    scroll->setWidget(page);
    // The layout belongs to the column, so a caller can reach the column through parentWidget().
    return sections;
}

QColor sectorToolFailureColor() {
    return {0xB3, 0x26, 0x1E};
}

QColor sectorToolSuccessColor() {
    return {0x1E, 0x7D, 0x32};
}

QLabel* footnoteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    QFont font = label->font();
    // Scaled from the label's own size: 13 points become about 11.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

}  // namespace orv
