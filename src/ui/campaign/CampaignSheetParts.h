#pragma once
// Pieces the campaign sheets share: the sheet's heading, the line under a field (a hint, or an
// error in red), the universe picker, the Cancel/confirm button row and the sheet's size range.

// Qt first: moc cannot parse <compare> and <concepts> seen before Qt's own headers.
#include "ui/app/ElidingComboBox.h"
#include "ui/app/WrappingText.h"

#include "core/campaign/sheets/CampaignSheetText.h"

#include <QSize>

#include <string_view>

class QDialog;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;

namespace orv {

class UniverseManager;
class UniversePicker;

// The sheet's heading.
QLabel* makeSheetTitle(std::string_view text);

// The campaign sheets' frame: the margins, the heading with space around it, and a grid of
// groups, each a labelled field with its message or caption under it and space below.
class SheetGrid {
public:
    SheetGrid(QDialog* sheet, std::string_view title);
    void group(std::string_view label, QWidget* field, QWidget* under, Qt::Alignment align = {});
    // The sheet's column, for what follows the grid.
    QVBoxLayout* layout() const { return layout_; }

private:
    QVBoxLayout* layout_;
    QGridLayout* grid_;
    int row_ = 0;
};
// A label naming the field beside or under it.
QLabel* makeFieldLabel(std::string_view text);

// The line under a field. An empty message keeps its line, so the form does not jump.
class FieldMessageLabel : public WrappingText {
    Q_OBJECT
public:
    explicit FieldMessageLabel(QWidget* parent = nullptr);
    void showMessage(const FieldMessage& message);
    bool showsError() const { return error_; }

private:
    bool error_ = false;
};

// The universe picker: one row per listed universe, showing the picker's choice, or the id as
// placeholder text when no row has it. Follows the manager's list while it is open.
class UniversePickerBox : public ElidingComboBox {
    Q_OBJECT
public:
    UniversePickerBox(UniversePicker& picker, UniverseManager& manager, QWidget* parent = nullptr);
    // Shows the rows and the choice again.
    void refresh();

private:
    UniversePicker* picker_;
};

// "Cancel" and, right of it, the confirming button, the default one; Cancel (and Escape)
// rejects the dialog.
struct SheetButtons {
    QWidget* box;
    QPushButton* cancel;
    QPushButton* confirm;
};
SheetButtons makeSheetButtons(QDialog* sheet, std::string_view cancel, std::string_view confirm);

// Keeps the sheet between `minimum` and `maximum`, starting at `ideal`.
void sizeSheet(QDialog* sheet, QSize minimum, QSize ideal, QSize maximum);

}  // namespace orv
