/*
 * Lays out a fixed page of travel help in one column: a bold title, numbered steps, a divider and
 * a legend. All of it is built once in the constructor from the lists in cheatSheetSteps and
 * cheatSheetLegend, with no refresh and no signals. Two local helpers make the small symbol that
 * leads each row, and the row's text takes the remaining width.
 */
#include "ui/campaign/TravelCheatSheetView.h"

#include "core/campaign/screen/TravelBlock.h"
#include "ui/app/MarkdownText.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/campaign/ControlCaption.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace orv {
namespace {

constexpr int kNumberSpacing = 4;
constexpr int kNumberWidth = 6;

// The step's number on a rounded chip: the digit in a box of fixed width, so every chip is alike.
QLabel* numberChip(int number, QWidget* parent) {
    auto* chip = new QLabel(QString::number(number), parent);
    chip->setFont(captionFont(chip->font()));
    chip->setAlignment(Qt::AlignCenter);
    const QFontMetrics metrics(chip->font());
    // The width comes from a sample digit, not from the number shown, and is measured after the
    // caption font is set. A digit 7 wide gives max(6, 7) + 8 = 15; one narrower than 6 gives 14.
    chip->setFixedSize(std::max(kNumberWidth, metrics.horizontalAdvance(QStringLiteral("8"))) + 8, metrics.height() + 4);
    // The colours are written into the style sheet as text, so a chip keeps the theme colours of
    // the moment it was made.
    chip->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 3px; }")
                            .arg(Theme::color(ThemeColor::instructionNumber).name(),
                                 Theme::color(ThemeColor::cobalt).name()));
    return chip;
}

// The legend's symbol: a letter in a square, as the fuel buttons show it.
QLabel* letterSquare(std::string_view symbol, QWidget* parent) {
    // Only the first character is shown, in upper case; the symbol must not be empty, since front
    // needs a character.
    auto* square = new QLabel(QString(QChar(symbol.front())).toUpper(), parent);
    QFont f = square->font();
    f.setBold(true);
    square->setFont(f);
    square->setAlignment(Qt::AlignCenter);
    // Measured with the bold font, which must be set first. A font height of 16 gives a square of
    // 20.
    const int side = QFontMetrics(f).height() + 4;
    square->setFixedSize(side, side);
    square->setStyleSheet(QStringLiteral("QLabel { border: 1.5px solid palette(text); border-radius: 3px; }"));
    return square;
}

}  // namespace

TravelCheatSheetView::TravelCheatSheetView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("travelCheatSheet"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* title = new QLabel(toQString(kCheatSheetTitle), this);
    QFont headline = title->font();
    headline.setBold(true);
    title->setFont(headline);
    title->setWordWrap(true);
    column->addWidget(title);

    int number = 0;
    for (std::string_view step : cheatSheetSteps()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(kNumberSpacing);
        row->setContentsMargins(2, 0, 0, 0);
        // The number is raised before use, so the steps count from 1.
        row->addWidget(numberChip(++number, this), 0, Qt::AlignVCenter);
        auto* text = new MarkdownLabel(toQString(step), this);
        text->setFont(captionFont(text->font()));
        text->setMarkdown(toQString(step));
        // Keeps the step texts out of the Tab order and from taking focus on a click.
        text->setFocusPolicy(Qt::NoFocus);
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    for (const CheatSheetLegend& legend : cheatSheetLegend()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(kNumberSpacing - 2);
        row->addWidget(letterSquare(legend.symbol, this), 0, Qt::AlignVCenter);
        auto* text = new QLabel(toQString(legend.text), this);
        text->setFont(captionFont(text->font()));
        text->setWordWrap(true);
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    column->addStretch(1);
}

}  // namespace orv
