/*
 * Draws a combo box whose current entry is elided in the middle, and shows that entry whole in a
 * tool tip when it was cut. Painting and the tool tip both ask the style for the edit field's
 * rectangle and run elidedText with the same font and mode, so they must stay in step for the tip
 * to match what is drawn.
 */
#include "ui/app/ElidingComboBox.h"

#include "ui/app/Elision.h"

#include <QEvent>
#include <QHelpEvent>
#include <QListView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace orv {

ElidingComboBox::ElidingComboBox(int typicalCharacters, QWidget* parent) : QComboBox(parent) {
    // With this policy the width hint comes from the minimum contents length set next, not from
    // the entries.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(typicalCharacters);
    setMaxVisibleItems(20);
    auto* list = new QListView(this);
    list->setUniformItemSizes(true);  // thousands of rows are not measured one by one
    list->setTextElideMode(Qt::ElideMiddle);
    setView(list);
    showElidedItemsInToolTips(list);
}

void ElidingComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        // What QComboBox itself draws when no entry is chosen.
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    // The frame and arrow come first; the label is a separate control element, so its text can be
    // shortened in between.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText = elidedText(option.currentText, fontMetrics(), text.width(), Qt::ElideMiddle);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool ElidingComboBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // The whole entry, only when it is drawn elided.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect text = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // The placeholder stands in for the entry here too, as it does in paintEvent.
        const QString shown = currentIndex() < 0 ? placeholderText() : currentText();
        if (elidedText(shown, fontMetrics(), text.width(), Qt::ElideMiddle) != shown)
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), displayedText(shown), this);
        else
            QToolTip::hideText();
        // The event ends here, also when the tip was hidden. A tool tip set on the widget itself
        // skips this branch and is handled by QComboBox.
        return true;
    }
    return QComboBox::event(event);
}

}  // namespace orv
