/*
 * Holds what the form's row widgets have in common and picks the class for each kind of row. A
 * widget is built from its first row, and from then on showRow brings it up to date by calling the
 * subclass's refresh and then setting visibility. After an input that didn't take, showCurrent
 * fetches the row from the form by key and goes down the same path, so there is one way to update
 * a row.
 */
#include "ui/ships/designer/DesignRowWidget.h"

#include "core/ships/designer/ShipDesignForm.h"
#include "ui/app/QtText.h"
#include "ui/app/RoundedBox.h"
#include "ui/ships/designer/DesignGroupRows.h"
#include "ui/ships/designer/DesignInputRows.h"
#include "ui/ships/designer/DesignPickerRow.h"
#include "ui/ships/designer/DesignTextRows.h"
#include "ui/systems/TextStyles.h"

#include <QHBoxLayout>
#include <QLabel>

namespace orv {

// The key is copied because the widget outlives the row it was built from. It also becomes the
// object name, by which Qt can find the widget.
DesignRowWidget::DesignRowWidget(const DesignRow& row, ShipDesignForm& form, QWidget* parent)
    : QWidget(parent), form_(form), key_(row.key) {
    setObjectName(toQString(row.key));
}

// Contents are refreshed before visibility, so a row that appears does so with its new texts.
// isHidden reports the widget's own flag, whereas isVisible would also be false inside a collapsed
// group. The two flags being equal means they disagree: hidden true with shown true calls for
// setHidden(false).
void DesignRowWidget::showRow(const DesignRow& row) {
    refresh(row);
    if (isHidden() == row.shown)
        setHidden(!row.shown);
}

// Call it at most once, from a constructor that installs no other layout, since a widget can have
// only one. The width is 420 + 10 = 430, and the insets of 5 on each side leave 420 for the
// contents.
QHBoxLayout* DesignRowWidget::makePanel() {
    panel_ = true;
    setFixedWidth(kDesignViewWidth + 10);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 2, 5, 2);
    return layout;
}

// The background goes first so that whatever is painted afterwards lies on top of it.
void DesignRowWidget::paintEvent(QPaintEvent* event) {
    if (panel_)
        paintRoundedBackground(this, ThemeColor::parameterBackground);
    QWidget::paintEvent(event);
}

// Looks the row up again, since no row is kept here. If the key is no longer in the form, the
// widget is left as it is.
void DesignRowWidget::showCurrent() {
    if (const DesignRow* row = form_.find(key_))
        showRow(*row);
}

// The widget is returned without a parent, and the caller has to place it in a layout that gives
// it one.
DesignRowWidget* makeDesignRowWidget(const DesignRow& row, ShipDesignForm& form) {
    switch (row.kind) {
        case DesignRowKind::title:
        case DesignRowKind::subtitle:
        case DesignRowKind::stepHeading:
        case DesignRowKind::subStepHeading:
        case DesignRowKind::note:
        case DesignRowKind::caption:
        case DesignRowKind::warning:
            return new DesignTextRow(row, form);
        case DesignRowKind::statCell:
            return new DesignStatCell(row, form);
        case DesignRowKind::decimal:
            return new DesignDecimalRow(row, form);
        case DesignRowKind::integer:
            return new DesignIntegerRow(row, form);
        case DesignRowKind::stepper:
            return new DesignStepperRow(row, form);
        case DesignRowKind::picker:
            return new DesignPickerRow(row, form);
        case DesignRowKind::toggle:
        case DesignRowKind::plainToggle:
            return new DesignToggleRow(row, form);
        case DesignRowKind::textField:
            return new DesignTextFieldRow(row, form);
        case DesignRowKind::button:
            return new DesignButtonRow(row, form);
        case DesignRowKind::block:
        case DesignRowKind::disclosure:
            return new DesignGroupRow(row, form);
    }
    // Reached only by a kind that no case names; it is shown as text so that the caller never gets
    // null.
    return new DesignTextRow(row, form);
}

// "Hull" becomes "Hull:", so callers pass the label without its colon.
QLabel* makeBoldLabel(const std::string& label, QWidget* parent) {
    auto* bold = new QLabel(toQString(label) + QStringLiteral(":"), parent);
    bold->setFont(textStyle::bold(bold->font()));
    return bold;
}

void makeSecondaryText(QLabel* label) {
    textStyle::makeSecondary(label);
}

void setLabelText(QLabel* label, const std::string& text) {
    const QString shown = toQString(text);
    if (label->text() != shown)
        label->setText(shown);
}

}  // namespace orv
