/*
 * Shows the form's read-only rows: headings, notes and warnings as one styled label, and
 * statistics as a title with a value. The kind of row fixes font, colour and margins at
 * construction, and refresh changes only the text. Most of the remaining code gives wrapped text
 * its full height at the form's width, with the size hints and the label's minimum height working
 * together.
 */
#include "ui/ships/designer/DesignTextRows.h"

#include "ui/app/ParameterView.h"
#include "ui/app/QtText.h"
#include "ui/app/Theme.h"
#include "ui/systems/TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orv {

// Sets up the common case first, a wrapping label in a row of fixed width, which the switch then
// adjusts for each kind.
DesignTextRow::DesignTextRow(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent), label_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    label_->setWordWrap(true);
    // Plain text keeps Qt from reading markup into a row's text, such as a name containing angle
    // brackets.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setFixedWidth(kDesignViewWidth);
    switch (row.kind) {
        case DesignRowKind::title:
            label_->setFont(Theme::titleFont(22));
            // A title stays on one line and may be wider than the form, so the fixed width set
            // above is lifted again. Turning wrapping off also sends it down the other branch of
            // the size methods below.
            label_->setWordWrap(false);
            setMinimumWidth(0);
            setMaximumWidth(QWIDGETSIZE_MAX);
            break;
        case DesignRowKind::subtitle:
            label_->setFont(textStyle::caption());
            makeSecondaryText(label_);
            layout->setContentsMargins(0, 0, 0, 4);
            break;
        case DesignRowKind::stepHeading:
            label_->setFont(textStyle::title(1.2));
            layout->setContentsMargins(0, 6, 0, 0);
            break;
        case DesignRowKind::subStepHeading:
            label_->setFont(textStyle::bold(label_->font()));
            layout->setContentsMargins(0, 4, 0, 0);
            break;
        case DesignRowKind::note:
            label_->setFont(textStyle::callout());
            makeSecondaryText(label_);
            break;
        case DesignRowKind::warning: {
            label_->setFont(textStyle::caption());
            QPalette palette = label_->palette();
            palette.setColor(QPalette::WindowText, Theme::color(ThemeColor::warning));
            label_->setPalette(palette);
            break;
        }
        // Captions end up here, along with any kind the cases above don't name.
        default:
            label_->setFont(textStyle::caption());
            makeSecondaryText(label_);
            break;
    }
}

// A wrapping row denies that its height depends on its width, so the column goes by sizeHint,
// which has already worked the height out for 420.
bool DesignTextRow::hasHeightForWidth() const {
    return !label_->wordWrap() && DesignRowWidget::hasHeightForWidth();
}

// Asks the layout and not the label, so the margins are counted: a step heading's height includes
// the 6 above it.
QSize DesignTextRow::sizeHint() const {
    if (!label_->wordWrap())
        return DesignRowWidget::sizeHint();
    return {kDesignViewWidth, layout()->totalHeightForWidth(kDesignViewWidth)};
}

// With the minimum equal to the hint, a tight column can't squeeze a wrapped row and cut off its
// last lines.
QSize DesignTextRow::minimumSizeHint() const {
    return label_->wordWrap() ? sizeHint() : DesignRowWidget::minimumSizeHint();
}

// The text has to be set before the height is measured, and the minimum is computed afresh each
// time so that a shorter text lets the row shrink again.
void DesignTextRow::refresh(const DesignRow& row) {
    // Titles and headings carry their text as the label, notes as the text.
    setLabelText(label_, row.label.empty() ? row.text : row.label);
    // The column lays rows out at their size hint, which a wrapping label gives for a wider line
    // than the row's: ask for the height of every line at the row's own width.
    if (label_->wordWrap())
        label_->setMinimumHeight(label_->heightForWidth(kDesignViewWidth));
}

// The title and value given here are only the first ones; refresh replaces both.
DesignStatCell::DesignStatCell(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : DesignRowWidget(row, form, parent),
      cell_(new ParameterView(toQString(row.label), toQString(row.text), kDesignViewWidth, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cell_);
}

void DesignStatCell::refresh(const DesignRow& row) {
    cell_->setTitle(toQString(row.label));
    cell_->setParameter(toQString(row.text));
}

}  // namespace orv
