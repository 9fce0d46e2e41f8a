/*
 * Builds the common pieces of the campaign sheets from plain Qt widgets, with texts passed in as
 * string views and shown as plain text in titles and labels. SheetGrid lays out the heading first
 * and then stacks groups downwards, counting grid rows as it goes. The universe box holds no
 * choice of its own: a user's pick goes to the UniversePicker, and refresh reads the result back
 * from it.
 */
#include "ui/campaign/CampaignSheetParts.h"

#include "core/campaign/sheets/UniversePicker.h"
#include "core/universe/UniverseManager.h"
#include "ui/app/QtText.h"
#include "ui/app/SignalBridge.h"
#include "ui/app/Theme.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

QLabel* makeSheetTitle(std::string_view text) {
    auto* title = new QLabel(toQString(text));
    QFont font = title->font();
    // Scales the default font, so a 10 point font gives a 16 point heading.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    title->setFont(font);
    title->setTextFormat(Qt::PlainText);
    return title;
}

SheetGrid::SheetGrid(QDialog* sheet, std::string_view title)
    : layout_(new QVBoxLayout(sheet)), grid_(new QGridLayout) {
    layout_->setContentsMargins(20, 20, 20, 20);
    layout_->addSpacing(4);
    layout_->addWidget(makeSheetTitle(title));
    layout_->addSpacing(12);
    grid_->setHorizontalSpacing(12);
    grid_->setVerticalSpacing(4);
    grid_->setColumnStretch(1, 1);
    layout_->addLayout(grid_);
}

// Each group takes three grid rows: the first uses 0 for label and field, 1 for the line under and
// 2 for the gap, and the next starts at 3. The label must be added before the field, whose call
// moves row_ on.
void SheetGrid::group(std::string_view label, QWidget* field, QWidget* under, Qt::Alignment align) {
    grid_->addWidget(makeFieldLabel(label), row_, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid_->addWidget(field, row_++, 1, align);
    grid_->addWidget(under, row_++, 1);
    grid_->setRowMinimumHeight(row_++, 12);  // the space below a group
}

QLabel* makeFieldLabel(std::string_view text) {
    auto* label = new QLabel(toQString(text));
    label->setTextFormat(Qt::PlainText);
    return label;
}

FieldMessageLabel::FieldMessageLabel(QWidget* parent) : WrappingText(parent) {
    // One line even while it is empty.
    setMinimumHeight(fontMetrics().height());
}

// An ordinary message passes an invalid QColor instead of a theme colour, which clears the red of
// an earlier error.
void FieldMessageLabel::showMessage(const FieldMessage& message) {
    error_ = message.error;
    setColor(message.error ? Theme::color(ThemeColor::errorText) : QColor());
    setText(toQString(message.text));
}

UniversePickerBox::UniversePickerBox(UniversePicker& picker, UniverseManager& manager, QWidget* parent)
    : ElidingComboBox(24, parent), picker_(&picker) {
    // The activated signal comes from the user's choice and not from setCurrentIndex, so refresh
    // cannot call back into here. Refreshing after choose makes the box show what the picker now
    // holds.
    connect(this, &QComboBox::activated, this, [this](int row) {
        if (row >= 0)
            picker_->choose(static_cast<std::size_t>(row));
        refresh();
    });
    connectSignal(this, manager.changed, [this](ManagerField field) {
        if (field == ManagerField::headers || field == ManagerField::current)
            refresh();
    });
    refresh();
}

// Compares ids and names with the picker's rows and refills the list only when something differs,
// so a mere change of choice leaves the items alone. The blocker keeps clear, addItem and
// setCurrentIndex from reporting index changes to listeners.
void UniversePickerBox::refresh() {
    const QSignalBlocker quiet(this);
    const auto& rows = picker_->rows();
    bool same = count() == static_cast<int>(rows.size());
    for (int i = 0; same && i < count(); ++i)
        same = itemData(i).toString() == toQString(rows[static_cast<std::size_t>(i)].id.toString()) &&
               itemText(i) == toQString(rows[static_cast<std::size_t>(i)].name);
    if (!same) {
        clear();
        for (const auto& header : rows)
            addItem(toQString(header.name), toQString(header.id.toString()));
    }
    const auto row = picker_->shownRow();
    setPlaceholderText(toQString(picker_->placeholderText()));
    // No shown row becomes index -1, the state in which a combo box displays its placeholder, so
    // the placeholder is set first.
    setCurrentIndex(row ? static_cast<int>(*row) : -1);
    update();
}

SheetButtons makeSheetButtons(QDialog* sheet, std::string_view cancel, std::string_view confirm) {
    // A row of our own rather than a button box: the box reorders the buttons and their tab
    // order by desktop, and it would take the default away from a button made before it joined
    // the sheet. Cancel stands left of the confirming button, which Return presses wherever the
    // keyboard is (Space presses the focused one).
    auto* row = new QWidget(sheet);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    auto* cancelButton = new QPushButton(toQString(cancel), row);
    auto* confirmButton = new QPushButton(toQString(confirm), row);
    layout->addWidget(cancelButton);
    layout->addWidget(confirmButton);
    // Inside a dialog an auto-default button takes over Return when it gains focus. Turning this
    // off for both keeps Return on the confirming button even while Cancel is focused.
    cancelButton->setAutoDefault(false);
    confirmButton->setAutoDefault(false);
    confirmButton->setDefault(true);
    QObject::connect(cancelButton, &QPushButton::clicked, sheet, &QDialog::reject);
    QWidget::setTabOrder(cancelButton, confirmButton);
    return {row, cancelButton, confirmButton};
}

void sizeSheet(QDialog* sheet, QSize minimum, QSize ideal, QSize maximum) {
    sheet->setMinimumSize(minimum);
    sheet->setMaximumSize(maximum);
    // The layout's needs can raise the ideal size, but the maximum has the last word: ideal
    // 400x300 with a hint of 450x280 and a maximum of 440x600 opens at 440x300.
    sheet->resize(ideal.expandedTo(sheet->minimumSizeHint()).boundedTo(maximum));
}

}  // namespace orv
